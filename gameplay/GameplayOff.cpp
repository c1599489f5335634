/*
 * Whatever collider enters, this hides the gameplay panel, makes the tractor's body kinematic and
 * turns the vehicle sound off; each step is skipped when the object it needs is absent.
 */
#include "gameplay/GameplayOff.h"

#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Hud.h"
#include "sound/SoundManager.h"

namespace fw {

void GameplayOff::OnTriggerEnter(Collider& /*other*/) {
    GameController* game = GameController::instance;
    if (UIManager::instance) {
        Hud::Show(UIManager::instance->gameplayPanel, false);
    }
    if (game && game->tractorRb) {
        game->tractorRb->SetKinematic(true);
    }
    if (SoundManager::instance) {
        SoundManager::instance->VehicleSoundOff();
    }
}

}  // namespace fw
