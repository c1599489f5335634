/*
 * Tells the game controller that the field is entered, then switches its object off.
 */
#include "gameplay/finaltrig.h"

#include "gameplay/GameController.h"
#include "platform/core/GameObject.h"

namespace fw {

void finaltrig::OnTriggerEnter(Collider& /*other*/) {
    if (GameController::instance) {
        GameController::instance->FieldEnter();
    }
    Owner().SetActive(false);
}

}  // namespace fw
