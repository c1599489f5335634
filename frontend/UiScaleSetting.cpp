/*
 * Turns a stored or chosen percentage into the layout guide's scale and the lit state of the
 * choice buttons. Both ways in check the number against kChoices before they reach Apply, which
 * checks nothing itself.
 */
#include "frontend/UiScaleSetting.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/LayoutGuide.h"
#include "state/StringData.h"

namespace fw {

namespace {
bool IsChoice(int percent) {
    return std::find(UiScaleSetting::kChoices.begin(), UiScaleSetting::kChoices.end(), percent) !=
           UiScaleSetting::kChoices.end();
}
}  // namespace

void UiScaleSetting::Awake() {
    Apply(StoredPercent());
}

void UiScaleSetting::Start() {
    Apply(StoredPercent());
}

int UiScaleSetting::StoredPercent() const {
    const PreferenceStore* prefs = GetServices().prefs;
    // With no store the 0 is not a choice, so the next line falls back to the first entry.
    const int stored = prefs ? prefs->GetInt(StringData::kUiScale) : 0;
    return IsChoice(stored) ? stored : kChoices.front();
}

void UiScaleSetting::ChooseScale(int percent) {
    if (!IsChoice(percent)) {
        return;
    }
    if (PreferenceStore* prefs = GetServices().prefs) {
        prefs->SetInt(StringData::kUiScale, percent);
    }
    Apply(percent);
}

void UiScaleSetting::Apply(int percent) {
    if (LayoutGuide* guide = GetEngine().System<LayoutGuide>()) {
        // Divided as floats: 125 becomes 1.25, where whole numbers would give 1.
        guide->SetUiScale(static_cast<float>(percent) / 100.0f);
    }
    for (std::size_t i = 0; i < kChoices.size(); ++i) {
        if (choiceLit[i]) {
            choiceLit[i]->SetActive(kChoices[i] == percent);
        }
    }
}

}  // namespace fw
