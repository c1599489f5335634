/*
 * Shows the next route marker on contact, then switches its own object off.
 */
#include "gameplay/checkpointfollower.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Hud.h"

namespace fw {

void checkpointfollower::OnTriggerEnter(Collider& /*other*/) {
    Hud::Show(Nextcheckpoint, true);
    Owner().SetActive(false);
}

}  // namespace fw
