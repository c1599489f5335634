/*
 * Start hides all three buttons and schedules Activate under its registered name, which shows them
 * after `holdBack` seconds.
 */
#include "gameplay/ObjectiveCompletedPanel.h"

#include "platform/core/Services.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Hud.h"
#include "state/StringData.h"

namespace fw {

ObjectiveCompletedPanel::ObjectiveCompletedPanel() {
    Invokable("Activate", &ObjectiveCompletedPanel::Activate);
}

void ObjectiveCompletedPanel::Start() {
    Hud::Show(mainMenuButton, false);
    Hud::Show(continueButton, false);
    Hud::Show(farmChoresButton, false);
    Invoke("Activate", holdBack);
}

void ObjectiveCompletedPanel::Activate() {
    Hud::Show(mainMenuButton, true);
    Hud::Show(continueButton, true);
    // The key is looked up when the delay ends, so one written after Start still counts.
    const bool choreOpen =
        StringData::instance && GetServices().prefs->HasKey(StringData::instance->FC);
    Hud::Show(farmChoresButton, choreOpen);
}

}  // namespace fw
