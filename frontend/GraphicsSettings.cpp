/*
 * Links a dropdown to the stored quality level and reapplies the quality as soon as the player
 * changes it.
 */
#include "frontend/GraphicsSettings.h"

#include "frontend/ApplyQuality.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/Dropdown.h"

namespace fw {

void GraphicsSettings::Start() {
    if (!qualityDropDown) {
        return;
    }
    const int fixed = ApplyQuality::FixedLevel(*GetServices().prefs);
    // Options sit one above the levels, with "Auto" at 0: no fixed level (-1) gives 0, and level 2
    // gives 3.
    qualityDropDown->SetValueWithoutNotify(fixed + 1);
    qualityDropDown->onValueChanged.AddListener([this](int /*index*/) { ApplyChoice(); });
}

void GraphicsSettings::ApplyChoice() {
    PreferenceStore& prefs = *GetServices().prefs;
    const int level = qualityDropDown ? qualityDropDown->Value() - 1 : -1;
    // The store must be updated before ApplyLevel runs, which reads the fixed level back from it.
    if (level < 0) {
        prefs.DeleteKey(ApplyQuality::kFixedQualityKey);
    } else {
        prefs.SetInt(ApplyQuality::kFixedQualityKey, level);
    }
    auto* quality = GetEngine().System<QualitySettings>();
    const Device* device = GetServices().device;
    if (quality && device) {
        ApplyQuality::ApplyLevel(
            *quality, ApplyQuality::LevelForMemory(device->SystemMemoryMegabytes()), prefs);
    }
}

}  // namespace fw
