/*
 * The constructor binds the method to a name, by which Start schedules it once to show the hand
 * five seconds later.
 */
#include "gameplay/GetOffAnimation.h"

#include "platform/ui/Hud.h"

namespace fw {

namespace {
constexpr float kHandDelay = 5.0f;
}  // namespace

GetOffAnimation::GetOffAnimation() {
    Invokable("HandAnimation", &GetOffAnimation::HandAnimation);
}

void GetOffAnimation::Start() {
    Invoke("HandAnimation", kHandDelay);
}

void GetOffAnimation::HandAnimation() {
    Hud::Show(hand, true);
}

}  // namespace fw
