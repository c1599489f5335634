/*
 * Keeps three things in step: the renderer's target frame rate, the stored preference and the
 * dropdown's selection. Start restores the stored rate, or the default when none is stored, and
 * only then listens to the dropdown. A change looks up the selected text in a fixed table, sets
 * the matching rate and stores it.
 */
#include "frontend/FrameRateSettings.h"

#include <array>
#include <string>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/Dropdown.h"

namespace fw {

namespace {
constexpr const char* kFrameRateKey = "frameRateSettings";

struct Choice {
    std::string_view text;
    int framesPerSecond;
};
// The order must match the dropdown's options, since CheckFrameratePrefs uses an index here as the
// option index; the texts must match too, because SetFrameRate searches by them.
constexpr std::array<Choice, 3> kChoices{{{"Low", 40}, {"Medium", 50}, {"High", 60}}};
}  // namespace

void FrameRateSettings::Start() {
    CheckFrameratePrefs();
}

void FrameRateSettings::CheckFrameratePrefs() {
    auto* quality = GetEngine().System<QualitySettings>();
    PreferenceStore& prefs = *GetServices().prefs;
    if (prefs.HasKey(kFrameRateKey)) {
        const int stored = prefs.GetInt(kFrameRateKey);
        if (quality) {
            quality->SetTargetFrameRate(stored);
        }
        // A stored rate outside the table, such as 45, is still set above but leaves the selection
        // alone.
        for (std::size_t i = 0; i < kChoices.size(); ++i) {
            if (kChoices[i].framesPerSecond == stored && frameRateDropDown) {
                frameRateDropDown->SetValueWithoutNotify(static_cast<int>(i));
            }
        }
    } else {
        // The default of 40 is applied without being stored; it belongs to option 0, "Low".
        if (quality) {
            quality->SetVSyncCount(0);
            quality->SetTargetFrameRate(kDefaultFrameRate);
        }
        if (frameRateDropDown) {
            frameRateDropDown->SetValueWithoutNotify(0);
        }
    }
    if (frameRateDropDown) {
        frameRateDropDown->onValueChanged.AddListener(
            [this](int /*index*/) { SetFrameRate(frameRateDropDown); });
    }
}

void FrameRateSettings::SetFrameRate(Dropdown* /*changed*/) {
    if (!frameRateDropDown || frameRateDropDown->options.empty()) {
        return;
    }
    const std::string& text =
        frameRateDropDown->options[static_cast<std::size_t>(frameRateDropDown->Value())];
    for (const Choice& choice : kChoices) {
        if (choice.text != text) {
            continue;
        }
        auto* quality = GetEngine().System<QualitySettings>();
        if (!quality) {
            return;
        }
        quality->SetVSyncCount(0);
        quality->SetTargetFrameRate(choice.framesPerSecond);
        GetEngine().Log("Frame rate is " + std::to_string(quality->TargetFrameRate()));
        FrameRateApply();
        return;
    }
}

// Stores what the renderer reports, so SetFrameRate has to set the target first.
void FrameRateSettings::FrameRateApply() {
    if (const auto* quality = GetEngine().System<QualitySettings>()) {
        GetServices().prefs->SetInt(kFrameRateKey, quality->TargetFrameRate());
    }
}

}  // namespace fw
