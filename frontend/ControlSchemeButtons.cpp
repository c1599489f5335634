/*
 * Shows one form of each button and hides the other: for scheme 2, button1_Deactive and button2
 * appear while button1 and button2_Deactive disappear.
 */
#include "frontend/ControlSchemeButtons.h"

#include "platform/ui/Hud.h"

namespace fw {

void ControlSchemeButtons::Show(int controlNumber) const {
    if (controlNumber != kWheel && controlNumber != kButtons) {
        return;
    }
    const bool second = controlNumber == kButtons;
    Hud::Show(button1, !second);
    Hud::Show(button1_Deactive, second);
    Hud::Show(button2, second);
    Hud::Show(button2_Deactive, !second);
}

}  // namespace fw
