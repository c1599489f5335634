#include "play/Autopilot.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/vehicle/VehicleController.h"
#include "play/HeadlessGame.h"

namespace fw {

namespace {
constexpr float kTurningMargin = 1.1f;  // inside this many turning radii: back up
constexpr float kBackUpUntil = 1.6f;    // back up until this many turning radii away
constexpr float kSharpTurn = 0.5f;      // steering beyond this slows the vehicle
constexpr float kTurnThrottle = 0.6f;
constexpr float kMinThrottle = 0.25f;
// Pushing forwards this long without moving, it has met a hedge or a wall: it backs away with
// the wheel the other way before trying again.
constexpr int kStuckFrames = 90;
constexpr int kBackOutFrames = 100;
constexpr float kStandingSpeed = 0.05f;
}  // namespace

Autopilot::Autopilot(VehicleController& vehicle) : vehicle(vehicle) {}

Autopilot::Autopilot(VehicleController& vehicle, DriverHands& hands)
    : vehicle(vehicle), hands(&hands) {}

Pedal Autopilot::PedalFor(const VehicleController& vehicle, float throttle) {
    const float speed = vehicle.Speed();
    if (throttle > 0.0f) {
        return speed < throttle * vehicle.maxForwardSpeed ? Pedal::Go : Pedal::None;
    }
    if (throttle < 0.0f) {
        // BRAKE slows a vehicle rolling forwards, then backs it up.
        return speed > throttle * vehicle.maxReverseSpeed ? Pedal::Brake : Pedal::None;
    }
    // Held at a standstill BRAKE would back up: from a crawl the vehicle rolls to a stop.
    if (speed > vehicle.reverseBelowSpeed) {
        return Pedal::Brake;
    }
    return speed < -vehicle.reverseBelowSpeed ? Pedal::Go : Pedal::None;
}

void Autopilot::Apply(float throttle, float steering) {
    if (hands) {
        hands->Drive(vehicle, PedalFor(vehicle, throttle), steering);
        return;
    }
    vehicle.SetInputs(throttle, 0.0f, steering);
}

void Autopilot::DriveTo(glm::vec3 point) {
    Follow({point});
}

void Autopilot::Follow(std::vector<glm::vec3> route) {
    points = std::move(route);
    next = 0;
    backingUp = false;
}

bool Autopilot::InsideTurningCircle(float right, float ahead) const {
    const float radius =
        vehicle.wheelBase / std::tan(glm::radians(std::max(vehicle.maxSteerAngle, 1.0f)));
    const float side = right >= 0.0f ? radius : -radius;
    const float fromCentre = std::hypot(right - side, ahead);
    return fromCentre < radius * (backingUp ? kBackUpUntil : kTurningMargin);
}

void Autopilot::Stop() {
    if (hands) {
        hands->Drive(vehicle, PedalFor(vehicle, 0.0f), 0.0f);
        return;
    }
    vehicle.SetInputs(0.0f, 1.0f, 0.0f);
}

void Autopilot::Steer() {
    const Transform& pose = vehicle.Owner().GetTransform();
    const glm::vec3 at = pose.Position();
    while (next < points.size()) {
        const glm::vec3 d = points[next] - at;
        if (std::hypot(d.x, d.z) > arriveRadius) {
            break;
        }
        ++next;
        backingUp = false;
    }
    if (Arrived()) {
        Stop();
        return;
    }
    if (backOutFrames > 0) {
        --backOutFrames;
        Apply(-1.0f, -lastSteering);
        return;
    }
    const glm::vec3 d = points[next] - at;
    const float right = glm::dot(d, pose.Right());
    const float ahead = glm::dot(d, pose.Forward());
    const float bearing = std::atan2(right, ahead);
    const float lock = glm::radians(std::max(vehicle.maxSteerAngle, 1.0f));
    float steering = std::clamp(bearing / lock, -1.0f, 1.0f);
    backingUp = InsideTurningCircle(right, ahead);
    if (backingUp) {
        // Backing up with the wheels turned away swings the nose towards the point.
        Apply(-1.0f, right >= 0.0f ? -1.0f : 1.0f);
        return;
    }
    float throttle = std::abs(steering) > kSharpTurn ? kTurnThrottle : 1.0f;
    if (next + 1 == points.size()) {
        const float distance = std::hypot(d.x, d.z);
        throttle = std::min(throttle, std::max(kMinThrottle, distance / slowRadius));
    }
    NoteProgress();
    lastSteering = steering;
    Apply(throttle, steering);
}

void Autopilot::NoteProgress() {
    if (!backsOutWhenStuck || vehicle.Frozen() || std::abs(vehicle.Speed()) > kStandingSpeed) {
        stuckFrames = 0;
        return;
    }
    if (++stuckFrames >= kStuckFrames) {
        stuckFrames = 0;
        backOutFrames = kBackOutFrames;
    }
}

bool Autopilot::Drive(HeadlessGame& game, float seconds, const std::function<bool()>& done) {
    const int frames = static_cast<int>(std::ceil(seconds / HeadlessGame::kDefaultDelta));
    for (int i = 0; i < frames; ++i) {
        if (Arrived() || (done && done())) {
            Stop();
            return true;
        }
        Steer();
        game.Step();
    }
    Stop();
    return Arrived() || (done && done());
}

}  // namespace fw
