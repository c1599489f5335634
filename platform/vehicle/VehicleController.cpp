#include "platform/vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace fw {

namespace {

// Inputs this close to zero are noise from a worn stick, not a request to creep.
constexpr float kDeadZone = 0.05f;
// How far short of an obstacle a blocked vehicle stops.
constexpr float kSkin = 0.02f;
// The ground ray starts this far above the step height and looks this far below the origin.
constexpr float kProbeLift = 0.2f;
constexpr float kProbeDepth = 2.0f;
// Cruise control holds a speed a vehicle is really driving at, not a creep.
constexpr float kMinCruiseSpeed = 0.5f;

float Clean(float value, float low, float high) {
    const float clamped = std::clamp(value, low, high);
    return std::abs(clamped) < kDeadZone ? 0.0f : clamped;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

glm::vec3 ForwardOf(float heading) {
    return {std::sin(heading), 0.0f, std::cos(heading)};
}

glm::quat YawRotation(float heading) {
    return glm::angleAxis(heading, glm::vec3(0, 1, 0));
}

}  // namespace

void VehicleController::SetInputs(float throttle, float brake, float steering) {
    throttleInput = throttle;
    brakeInput = brake;
    steeringInput = steering;
}

void VehicleController::SetDriveEnabled(bool value) {
    driveEnabled = value;
    if (!value) {
        speed = 0.0f;
        cruising = false;
    }
}

void VehicleController::ToggleCruise() {
    if (cruising || Frozen() || speed < kMinCruiseSpeed) {
        cruising = false;
        return;
    }
    cruising = true;
    cruiseSpeed = speed;
}

void VehicleController::Awake() {
    body = Owner().GetComponent<Rigidbody>();
    if (!body) {
        body = &Owner().AddComponent<Rigidbody>();
    }
    speed = 0.0f;
    steerAngle = 0.0f;
    poseKnown = false;
    cruising = false;
}

void VehicleController::OnEnable() {
    if (auto* world = GetEngine().System<PhysicsWorld>()) {
        world->AddDriver(*this, *body);
    }
}

void VehicleController::OnDisable() {
    speed = 0.0f;
    cruising = false;
    if (auto* world = GetEngine().System<PhysicsWorld>()) {
        world->RemoveDriver(*this);
    }
}

void VehicleController::PhysicsStep(PhysicsWorld& world, float fixedDelta) {
    const Transform& transform = GetTransform();
    if (!poseKnown || transform.Position() != lastPosition ||
        transform.Rotation() != lastRotation) {
        AdoptPose();
    }
    if (Frozen()) {
        speed = 0.0f;
        cruising = false;
    }
    const Controls controls = ReadControls();
    UpdateSteering(controls.steering, fixedDelta);
    UpdateSpeed(controls.throttle, controls.brake, fixedDelta);
    if (speed == 0.0f && grounded) {
        return;  // parked: not even a rounding error moves it
    }
    Drive(world, fixedDelta);
}

bool VehicleController::Frozen() const {
    return !driveEnabled || (body && body->IsKinematic());
}

VehicleController::Controls VehicleController::ReadControls() const {
    if (Frozen()) {
        return {};
    }
    Controls controls{throttleInput, brakeInput, steeringInput};
    const InputMap& actions = GetEngine().GetInput().Actions();
    controls.throttle += actions.Value(Action::Throttle);
    controls.steering += actions.Value(Action::Steer);
    // One pedal brakes and, once the vehicle has all but stopped, backs it up.
    const float brakeOrReverse = actions.Value(Action::Brake);
    if (speed > reverseBelowSpeed) {
        controls.brake += brakeOrReverse;
    } else {
        controls.throttle -= brakeOrReverse;
    }
    return {Clean(controls.throttle, -1.0f, 1.0f), Clean(controls.brake, 0.0f, 1.0f),
            Clean(controls.steering, -1.0f, 1.0f)};
}

void VehicleController::UpdateSteering(float steering, float dt) {
    const float target = steering * maxSteerAngle;
    steerAngle = steerSpeed > 0.0f ? MoveTowards(steerAngle, target, steerSpeed * dt) : target;
}

void VehicleController::UpdateSpeed(float throttle, float brake, float dt) {
    float target = throttle >= 0.0f ? throttle * maxForwardSpeed : throttle * maxReverseSpeed;
    if (cruising && (brake > 0.0f || throttle < 0.0f)) {
        cruising = false;
    }
    if (cruising) {
        target = std::max(target, cruiseSpeed);
    }
    float rate = coastDeceleration;
    if (brake > 0.0f) {
        target = 0.0f;
        rate = std::max(coastDeceleration, brakeDeceleration * brake);
    } else if (speed * target < 0.0f) {
        target = 0.0f;  // the other way: come to a halt first
        rate = brakeDeceleration;
    } else if (std::abs(target) > std::abs(speed)) {
        rate = acceleration;
    }
    speed = MoveTowards(speed, target, rate * dt);
}

void VehicleController::AdoptPose() {
    // Placed by the scene or moved by the game: take up its position and heading from there.
    const Transform& transform = GetTransform();
    const glm::vec3 forward = transform.Forward();
    heading = std::atan2(forward.x, forward.z);
    lastPosition = transform.Position();
    lastRotation = transform.Rotation();
    poseKnown = true;
    grounded = false;
}

void VehicleController::Drive(PhysicsWorld& world, float dt) {
    const glm::vec3 from = lastPosition;
    const float yawRate =
        wheelBase > 0.0f ? speed * std::tan(glm::radians(steerAngle)) / wheelBase : 0.0f;
    const float toHeading = heading + yawRate * dt;
    // The rear axle runs along the heading; the origin sits midway between the axles.
    const float halfBase = 0.5f * std::max(wheelBase, 0.0f);
    const glm::vec3 rear = from - ForwardOf(heading) * halfBase +
                           ForwardOf(0.5f * (heading + toHeading)) * (speed * dt);
    const glm::vec3 to = rear + ForwardOf(toHeading) * halfBase;
    const float share = to == from ? 1.0f : Sweep(world, from, heading, to, toHeading);
    glm::vec3 position = from + (to - from) * share;
    heading += (toHeading - heading) * share;
    position.y = GroundHeight(world, position, position.y);
    grounded = true;
    world.MoveBody(*body, position, YawRotation(heading));
    lastPosition = GetTransform().Position();
    lastRotation = GetTransform().Rotation();
}

float VehicleController::Sweep(PhysicsWorld& world, glm::vec3 from, float fromHeading, glm::vec3 to,
                               float toHeading) {
    glm::vec3 low;
    glm::vec3 high;
    if (!world.SolidBounds(*body, low, high)) {
        return 1.0f;
    }
    low.y = std::max(low.y, stepHeight);
    if (high.y <= low.y) {
        return 1.0f;
    }
    // Looking a skin further keeps a vehicle that rests against an obstacle touching it.
    const float travel = glm::length(to - from);
    const glm::vec3 reach = to + (to - from) * (kSkin / travel);
    RaycastHit hit;
    if (!world.SweepForMover(*body, 0.5f * (low + high), 0.5f * (high - low), from,
                             YawRotation(fromHeading), reach, YawRotation(toHeading), hit)) {
        return 1.0f;
    }
    world.ReportBlockedMove(*body, *hit.collider, hit.point, ForwardOf(fromHeading) * speed);
    speed = 0.0f;
    cruising = false;  // a knock takes the foot off, as it would a driver's
    return std::clamp((hit.distance - kSkin) / travel, 0.0f, 1.0f);
}

float VehicleController::GroundHeight(PhysicsWorld& world, glm::vec3 position, float fallback) {
    const float lift = std::max(stepHeight, 0.0f) + kProbeLift;
    RaycastHit hit;
    if (!world.RaycastForMover(*body, position + glm::vec3(0.0f, lift, 0.0f),
                               glm::vec3(0.0f, -1.0f, 0.0f), lift + kProbeDepth, hit)) {
        return fallback;
    }
    return hit.point.y;
}

}  // namespace fw
