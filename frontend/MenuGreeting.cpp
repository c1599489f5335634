#include "frontend/MenuGreeting.h"

#include "platform/core/Services.h"
#include "platform/prefs/PreferenceStore.h"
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

}  // namespace fw
