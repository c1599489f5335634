/*
 * Switches its own object off when something enters its trigger.
 */
#include "gameplay/fieldway.h"

#include "platform/core/GameObject.h"

namespace fw {

void fieldway::OnTriggerEnter(Collider& /*other*/) {
    Owner().SetActive(false);
}

}  // namespace fw
