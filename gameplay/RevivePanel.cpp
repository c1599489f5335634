/*
 * Start hides both buttons and launches Activate, which shows them after the wait; OnDisable stops
 * a wait still running.
 */
#include "gameplay/RevivePanel.h"

#include "platform/ui/Hud.h"

namespace fw {

void RevivePanel::Start() {
    Hud::Show(noThankButton, false);
    Hud::Show(coinsButton, false);
    activating = StartRoutine(Activate());
}

void RevivePanel::OnDisable() {
    if (activating != 0) {
        StopRoutine(activating);
        activating = 0;
    }
}

Routine RevivePanel::Activate() {
    co_await WaitForSeconds(holdBack);
    // Cleared once the wait is over, so OnDisable has nothing left to stop.
    activating = 0;
    Hud::Show(noThankButton, true);
    Hud::Show(coinsButton, true);
}

}  // namespace fw
