/*
 * Polls the lever each frame and, while it is down, keeps a delayed call to HandAnimation pending;
 * a raised lever cancels that call and hides the hand. The lever is not looked at until the
 * onBoardingField preference exists.
 */
#include "gameplay/HandleAnimation.h"

#include "platform/core/GameObject.h"
#include "platform/core/Services.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Hud.h"
#include "state/StringData.h"

namespace fw {

namespace {
constexpr float kHandDelay = 3.0f;
}  // namespace

HandleAnimation::HandleAnimation() {
    Invokable("HandAnimation", &HandleAnimation::HandAnimation);
}

void HandleAnimation::Update() {
    if (GetServices().prefs->HasKey(StringData::instance->onBoardingField)) {
        if (Hud::Shown(leverDown)) {
            active = true;
        } else {
            active = false;
            // Calls made while the lever was down must not bring the hand back.
            CancelInvoke("HandAnimation");
            Hud::Show(hand, false);
        }
    }
    // Without the IsInvoking check every frame would queue another call.
    if (active && !IsInvoking("HandAnimation")) {
        Invoke("HandAnimation", kHandDelay);
    }
}

void HandleAnimation::HandAnimation() {
    Hud::Show(hand, true);
}

}  // namespace fw
