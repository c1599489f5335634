#pragma once

#include <array>
#include <string_view>

#include "platform/core/EngineSystem.h"

namespace fw {

class Engine;

// Graphics quality, vertical sync and target frame rate: read by the renderer and the frame loop.
class QualitySettings : public EngineSystem {
  public:
    enum Level { Low = 0, Medium = 1, High = 2 };

    explicit QualitySettings(Engine& /*engine*/) {}

    int QualityLevel() const { return level; }
    void SetQualityLevel(int value);
    static constexpr std::array<std::string_view, 3> kNames{"Low", "Medium", "High"};

    bool Shadows() const { return level >= High; }
    int MsaaSamples() const { return level == Low ? 0 : (level == Medium ? 2 : 4); }
    float DrawDistance() const {
        return level == Low ? 120.0f : (level == Medium ? 250.0f : 500.0f);
    }

    int VSyncCount() const { return vSyncCount; }
    void SetVSyncCount(int value) { vSyncCount = value < 0 ? 0 : value; }
    // Frames per second the loop aims for; 0 or less means as fast as possible.
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int value) { targetFrameRate = value; }

  private:
    int level = Medium;
    int vSyncCount = 1;
    int targetFrameRate = 60;
};

}  // namespace fw
