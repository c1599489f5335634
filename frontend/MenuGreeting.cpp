/*
 * Picks one of two greetings on waking, then each frame fades it in step with the Image on its own
 * object.
 */
#include "frontend/MenuGreeting.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Services.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/StringData.h"

namespace fw {

void MenuGreeting::Awake() {
    const PreferenceStore* prefs = GetServices().prefs;
    if (!text || !prefs) {
        return;
    }
    const bool returning = prefs->HasKey(StringData::kOnBoardingStartButton);
    text->text = returning ? kReturning : kFirstTime;
}

void MenuGreeting::Start() {
    pill = Owner().GetComponent<Image>();
    pillAlpha = pill ? pill->color.a : 0.0f;
    textAlpha = text ? text->color.a : 0.0f;
}

void MenuGreeting::Update() {
    if (!text || !pill || pillAlpha <= 0.0f) {
        return;
    }
    // The pill's fade is taken as a share of its starting alpha: a pill that began at 0.8 and
    // stands at 0.4 gives the text half its own.
    text->color.a = textAlpha * std::clamp(pill->color.a / pillAlpha, 0.0f, 1.0f);
}

}  // namespace fw
