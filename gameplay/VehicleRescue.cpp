/*
 * Watches the driven vehicle for being stuck or tipped over, offers a reset and carries it out.
 * Start and the trigger contacts set lastPoint, where Reset puts the vehicle; Update measures
 * movement from standingAt and adds up the throttle time in standingFor. Both Update and Reset do
 * nothing unless the chase camera follows this vehicle and play is on.
 */
#include "gameplay/VehicleRescue.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "gameplay/CameraManager.h"
#include "gameplay/GameController.h"
#include "gameplay/GoalGuide.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/InputMap.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Hud.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/VehicleController.h"

namespace fw {

namespace {
constexpr float kThrottleHeld = 0.05f;
const char* const kMarkerName = "Marker";
const char* const kCheckpointTag = "CheckPoint";

// Ground distance only, so bouncing on the spot does not count as moving.
float Flat(glm::vec3 d) {
    return std::hypot(d.x, d.z);
}
}  // namespace

VehicleRescue* VehicleRescue::OfDriven() {
    const CameraManager* cameras = CameraManager::instance;
    GameObject* driven =
        cameras && cameras->chaseCameraScript ? cameras->chaseCameraScript->target : nullptr;
    return driven ? driven->GetComponent<VehicleRescue>() : nullptr;
}

void VehicleRescue::Start() {
    vehicle = Owner().GetComponent<VehicleController>();
    lastPoint = standingAt = GetTransform().Position();
}

// Route markers and field checkpoints lie on the way the play wants driven.
void VehicleRescue::OnTriggerEnter(Collider& other) {
    const GameObject& point = other.Owner();
    // Searching back from position 0 makes this a prefix test: "Marker12" passes, "RouteMarker"
    // does not.
    if (point.Name().rfind(kMarkerName, 0) == 0 || point.CompareTag(kCheckpointTag)) {
        lastPoint = point.GetTransform().Position();
    }
}

bool VehicleRescue::IsDriven() const {
    return OfDriven() == this && GameController::instance && GameController::instance->IsPlayOn();
}

bool VehicleRescue::Tipped() const {
    // The up axis's height is the cosine of the tilt, so the default 0.5 means leaning more than
    // 60 degrees.
    return GetTransform().Up().y < tippedUp;
}

// A pedal held, from the map (touch, keys, pad) or given to the vehicle directly; the brake
// counts, since at a standstill it backs up.
bool VehicleRescue::ThrottleHeld() const {
    const InputMap& actions = GetEngine().GetInput().Actions();
    return (vehicle && std::abs(vehicle->Throttle()) > kThrottleHeld) ||
           actions.Value(Action::Throttle) > kThrottleHeld ||
           actions.Value(Action::Brake) > kThrottleHeld;
}

bool VehicleRescue::Offered() const {
    return offer && offer->ActiveSelf();
}

void VehicleRescue::ShowOffer(bool shown) {
    if (offer && offer->ActiveSelf() != shown) {
        offer->SetActive(shown);
    }
}

void VehicleRescue::Update() {
    if (!IsDriven()) {
        return;
    }
    const glm::vec3 at = GetTransform().Position();
    // The anchor stays put until the limit is passed, so slow creeping adds up: two moves of 0.3 m
    // the same way make 0.6 m and end the wait.
    if (Flat(at - standingAt) > stuckDistance) {
        standingAt = at;
        standingFor = 0.0f;
        ShowOffer(false);
    }
    // Letting go of the pedals clears the time but leaves an offer already shown in place.
    standingFor = ThrottleHeld() ? standingFor + GetTime().DeltaTime() : 0.0f;
    if (standingFor >= stuckSeconds || Tipped()) {
        ShowOffer(true);
    }
}

void VehicleRescue::Reset() {
    // Behind a hint or the pause panel the play is frozen, and its vehicle stays where it is.
    if (!IsDriven() || GetTime().TimeScale() == 0.0f) {
        return;
    }
    Transform& pose = GetTransform();
    // The present heading stands when there is no goal or the goal is too close to give a
    // direction.
    float heading = std::atan2(pose.Forward().x, pose.Forward().z);
    const GoalGuide* guide = GoalGuide::instance;
    if (guide && guide->Current().kind != GoalKind::None) {
        const glm::vec3 way = guide->GoalPosition() - lastPoint;
        if (Flat(way) > stuckDistance) {
            // Measured from +z towards +x: a goal straight along +x gives 90 degrees.
            heading = std::atan2(way.x, way.z);
        }
    }
    pose.SetPosition(lastPoint);
    // Zero pitch and roll set a tipped vehicle upright.
    pose.SetEulerAngles({0.0f, glm::degrees(heading), 0.0f});
    standingAt = lastPoint;
    standingFor = 0.0f;
    ShowOffer(false);
}

}  // namespace fw
