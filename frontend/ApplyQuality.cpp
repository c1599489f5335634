#include "frontend/ApplyQuality.h"

#include "platform/core/Engine.h"
#include "platform/device/Device.h"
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
    // The memory's level is where play starts; the renderer adapts from there.
    quality->SetAdaptive(true);
    const int memory = device->SystemMemoryMegabytes();
    if (memory <= kLowMemoryMegabytes) {
        quality->SetQualityLevel(QualitySettings::Low);
        quality->SetTargetFrameRate(kLowFrameRate);
        return;
    }
    if (memory <= kMiddleMemoryMegabytes) {
        quality->SetQualityLevel(QualitySettings::Medium);
        quality->SetTargetFrameRate(kLowFrameRate);
        return;
    }
    quality->SetQualityLevel(QualitySettings::High);
    quality->SetTargetFrameRate(kHighFrameRate);
}

void ApplyQuality::ApplyTargetFrameRate() {
    if (auto* quality = GetEngine().System<QualitySettings>()) {
        quality->SetVSyncCount(0);
    }
}

}  // namespace fw
