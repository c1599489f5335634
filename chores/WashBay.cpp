#include "chores/WashBay.h"

#include "gameplay/GameController.h"
#include "gameplay/Hud.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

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
