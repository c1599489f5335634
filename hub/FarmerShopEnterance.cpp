/*
 * Entering the trigger stops the farmer's run pose, queues FShopEnter under the name registered in
 * the constructor and switches the door off; the delayed call then has the GameManager instance
 * open the shop panels.
 */
#include "hub/FarmerShopEnterance.h"

#include "hub/GameManager.h"
#include "hub/PlayerController.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"

namespace fw {

namespace {
constexpr float kHandOverDelay = 0.5f;
}  // namespace

FarmerShopEnterance::FarmerShopEnterance() {
    Invokable("FShopEnter", &FarmerShopEnterance::FShopEnter);
}

void FarmerShopEnterance::OnTriggerEnter(Collider& /*other*/) {
    if (playerController && playerController->farmerAnimator) {
        playerController->farmerAnimator->SetBool("Idle", true);
        playerController->farmerAnimator->SetBool("Run", false);
    }
    // Queued before the owner goes inactive, and it must still fire afterwards.
    Invoke("FShopEnter", kHandOverDelay);
    Owner().SetActive(false);
}

void FarmerShopEnterance::FShopEnter() {
    if (GameManager::instance) {
        GameManager::instance->FShopEnter();
    }
}

}  // namespace fw
