/*
 * Asks the game controller for the machine help on contact, then switches its own object off.
 */
#include "gameplay/TriggerMachine.h"

#include "gameplay/GameController.h"
#include "platform/core/GameObject.h"

namespace fw {

void TriggerMachine::OnTriggerEnter(Collider& /*other*/) {
    if (GameController::instance) {
        GameController::instance->AttachMachineHelp();
    }
    Owner().SetActive(false);
}

}  // namespace fw
