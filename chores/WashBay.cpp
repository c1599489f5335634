/*
 * Only the configured vehicle starts the switch to washing, and while the wash controls are
 * showing a further entry into the trigger is ignored.
 */
#include "chores/WashBay.h"

#include "gameplay/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Hud.h"

namespace fw {

void WashBay::OnTriggerEnter(Collider& other) {
    if (&other.Owner() != vehicle || Hud::Shown(washControls)) {
        return;
    }
    if (GameController::instance) {
        GameController::instance->GamePlayOff();
    }
    Hud::Show(washControls, true);
}

}  // namespace fw
