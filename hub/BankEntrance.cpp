/*
 * Entering the trigger puts the farmer in his idle pose, queues TakeLoan by its registered name
 * and switches the door's object off; TakeLoan then passes control to the GameManager instance.
 */
#include "hub/BankEntrance.h"

#include "hub/GameManager.h"
#include "hub/PlayerController.h"
#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"

namespace fw {

namespace {
constexpr float kHandOverDelay = 0.5f;
}  // namespace

BankEntrance::BankEntrance() {
    Invokable("TakeLoan", &BankEntrance::TakeLoan);
}

void BankEntrance::OnTriggerEnter(Collider& /*other*/) {
    if (playerController && playerController->farmerAnimator) {
        playerController->farmerAnimator->SetBool("Idle", true);
        playerController->farmerAnimator->SetBool("Run", false);
    }
    // The hand-over relies on this queued call still running once its owner is inactive.
    Invoke("TakeLoan", kHandOverDelay);
    Owner().SetActive(false);
}

void BankEntrance::TakeLoan() {
    if (GameManager::instance) {
        GameManager::instance->LoanReceived();
    }
}

}  // namespace fw
