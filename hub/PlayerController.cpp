/*
 * Each route call sets flags on the route animator, which moves the player object, and then has
 * Run switch the farmer model's own animator to running; the two animators are checked separately,
 * so either may be absent.
 */
#include "hub/PlayerController.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace fw {

void PlayerController::Start() {
    characterController = Owner().GetComponent<Collider>();
}

void PlayerController::GotoBank() {
    if (animator) {
        animator->SetBool("Idle", false);
        animator->SetBool("Bank", true);
    }
    Run();
}

void PlayerController::GotoFShop() {
    if (animator) {
        animator->SetBool("Idle", false);
        animator->SetBool("FShop", true);
    }
    Run();
}

void PlayerController::BanktoFShop() {
    if (animator) {
        // This route starts at the bank, so the flag GotoBank set is cleared.
        animator->SetBool("Bank", false);
        animator->SetBool("BankToFShop", true);
    }
    Run();
}

void PlayerController::Run() {
    if (farmerAnimator) {
        farmerAnimator->SetBool("Idle", false);
        farmerAnimator->SetBool("Run", true);
    }
}

}  // namespace fw
