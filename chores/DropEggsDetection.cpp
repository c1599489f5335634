/*
 * Starts a routine when the eggs hit an object with the ground tag; a second later it fails the
 * mission and hides the load.
 */
#include "chores/DropEggsDetection.h"

#include "gameplay/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"
#include "platform/ui/Hud.h"

namespace fw {

namespace {
constexpr float kFailureDelay = 1.0f;
const char* const kGroundTag = "Terrain";
}  // namespace

void DropEggsDetection::OnCollisionEnter(Collision& collision) {
    if (collision.tag == kGroundTag) {
        StartRoutine(MissionFailed());
    }
}

void DropEggsDetection::OnDisable() {
    // Cancels a failure still waiting, so a load disabled within that second reports nothing.
    StopAllRoutines();
}

Routine DropEggsDetection::MissionFailed() {
    co_await WaitForSeconds(kFailureDelay);
    if (GameController::instance) {
        GameController::instance->OnMissionFailed();
    }
    Hud::Show(eggsLoaded, false);
}

}  // namespace fw
