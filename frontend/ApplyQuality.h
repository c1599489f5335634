#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

class PreferenceStore;
class QualitySettings;

// Picks the graphics quality and frame rate from the device's memory, once per process, and
// lets the renderer adapt the quality from there; a level the player fixed in the settings
// replaces the memory's and is not adapted. The first copy survives every scene load; later
// copies remove themselves.
class ApplyQuality : public Behaviour {
  public:
    static inline ApplyQuality* instance = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ApplyGraphicsQuality();
    void ApplyTargetFrameRate();

    // The memory rule's level for a device.
    static int LevelForMemory(int megabytes);
    // The level the player fixed, or -1 when they left it to the game.
    static int FixedLevel(const PreferenceStore& prefs);
    // Play starts at the automatic level and adapts from there, unless the player fixed one.
    static void ApplyLevel(QualitySettings& quality, int automaticLevel,
                           const PreferenceStore& prefs);

    // The player's fixed level (0 to 2); absent when the game picks and adapts it.
    static constexpr const char* kFixedQualityKey = "FixedQuality";
    static constexpr int kLowMemoryMegabytes = 2200;
    // A device of exactly 4200 MB is counted with the middle band.
    static constexpr int kMiddleMemoryMegabytes = 4200;
    static constexpr int kLowFrameRate = 30;
    static constexpr int kHighFrameRate = 45;
};

}  // namespace fw
