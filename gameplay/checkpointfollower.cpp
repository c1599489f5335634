#include "gameplay/checkpointfollower.h"

#include "gameplay/Hud.h"
#include "platform/core/GameObject.h"

namespace fw {

void checkpointfollower::OnTriggerEnter(Collider& /*other*/) {
    Hud::Show(Nextcheckpoint, true);
    Owner().SetActive(false);
}

}  // namespace fw
