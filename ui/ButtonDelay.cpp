/*
 * Hides the assigned button at Start and shows it again after kDelay scaled seconds.
 */
#include "ui/ButtonDelay.h"

#include "platform/core/GameObject.h"

namespace fw {

void ButtonDelay::Start() {
    if (button) {
        StartRoutine(Reveal());
    }
}

Routine ButtonDelay::Reveal() {
    button->SetActive(false);
    co_await WaitForSeconds(kDelay);
    button->SetActive(true);
}

}  // namespace fw
