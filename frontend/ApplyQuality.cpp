/*
 * Chooses a quality level at start and hands it to the renderer. Awake claims the persistent
 * instance; Start then sets the vertical sync count to 0 and derives a level from system memory.
 * ApplyLevel gives a stored player choice priority over that level.
 */
#include "frontend/ApplyQuality.h"

#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/QualitySettings.h"

namespace fw {

void ApplyQuality::Awake() {
    ClaimPersistentInstance(instance);
}

void ApplyQuality::Start() {
    ApplyTargetFrameRate();
    ApplyGraphicsQuality();
}

void ApplyQuality::OnDestroy() {
    // The destruction of a duplicate must not clear the pointer to the surviving copy.
    if (instance == this) {
        instance = nullptr;
    }
}

void ApplyQuality::ApplyGraphicsQuality() {
    auto* quality = GetEngine().System<QualitySettings>();
    const Device* device = GetServices().device;
    if (!quality || !device) {
        return;
    }
    const int level = LevelForMemory(device->SystemMemoryMegabytes());
    // The frame rate follows the memory level even under a fixed quality: 3000 MB gives Medium and
    // so 30, whatever the player chose.
    quality->SetTargetFrameRate(level == QualitySettings::High ? kHighFrameRate : kLowFrameRate);
    ApplyLevel(*quality, level, *GetServices().prefs);
}

void ApplyQuality::ApplyTargetFrameRate() {
    if (auto* quality = GetEngine().System<QualitySettings>()) {
        quality->SetVSyncCount(0);
    }
}

int ApplyQuality::LevelForMemory(int megabytes) {
    if (megabytes <= kLowMemoryMegabytes) {
        return QualitySettings::Low;
    }
    return megabytes <= kMiddleMemoryMegabytes ? QualitySettings::Medium : QualitySettings::High;
}

int ApplyQuality::FixedLevel(const PreferenceStore& prefs) {
    if (!prefs.HasKey(kFixedQualityKey)) {
        return -1;
    }
    const int level = prefs.GetInt(kFixedQualityKey);
    // A stored number outside the known levels counts as no choice.
    return level >= QualitySettings::Low && level <= QualitySettings::High ? level : -1;
}

void ApplyQuality::ApplyLevel(QualitySettings& quality, int automaticLevel,
                              const PreferenceStore& prefs) {
    const int fixed = FixedLevel(prefs);
    quality.SetQualityLevel(fixed >= 0 ? fixed : automaticLevel);
    quality.SetAdaptive(fixed < 0);
}

}  // namespace fw
