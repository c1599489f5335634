#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/render/AdaptiveQuality.h"

namespace fw {

class Engine;

// Graphics quality, vertical sync and target frame rate: read by the renderer and the frame loop.
// With adaptive quality on, the level is where play starts: the renderer reports how long each
// frame kept it busy, and the picture gives up, step by step, what the level costs (a smaller
// render scale, then the shadows, then antialiasing, then the far view) while frames miss the
// target, and takes it back when there is room again.
class QualitySettings : public EngineSystem {
  public:
    enum Level { Low = 0, Medium = 1, High = 2 };
    // What a step of adaptive quality gives up, in the order they go.
    enum class Saving {
        RenderScale85,
        RenderScale70,
        Shadows,
        Antialiasing,
        DrawDistance,
        RenderScale50,
        ShortestView
    };

    QualitySettings() { Adapt(); }
    explicit QualitySettings(Engine& /*engine*/) : QualitySettings() {}

    int QualityLevel() const { return level; }
    // Sets the level and starts adapting from its top.
    void SetQualityLevel(int value);
    static constexpr std::array<std::string_view, 3> kNames{"Low", "Medium", "High"};

    bool Adaptive() const { return adaptive; }
    void SetAdaptive(bool value);
    // One frame's busy time, from its start until its picture went to the screen, without the
    // wait that paces it, and its whole length, from its start to the next frame's. Counted
    // only when adapting to a target frame rate the loop paces to.
    void NoteFrame(double busySeconds, double frameSeconds);
    const AdaptiveQuality& Adaptation() const { return rule; }
    // What the level can give up, in order, and how many of those are given up now.
    const std::vector<Saving>& Savings() const { return savings; }
    int SavingsInForce() const { return adaptive ? rule.Step() : 0; }

    // The part of the screen's width and height the world is drawn at, before it is scaled up.
    float RenderScale() const;
    bool Shadows() const { return level >= Medium && !Gives(Saving::Shadows); }
    // Medium's map is drawn again whenever a vehicle moves: a smaller one keeps that cheap,
    // its edges still softened by the filtered comparison.
    int ShadowMapSize() const { return level >= High ? 2048 : 512; }
    // Depth comparisons per pixel that soften a shadow's edge.
    int ShadowTaps() const { return level >= High ? 4 : 1; }
    int MsaaSamples() const;
    // How far the world is drawn; giving up reach draws only as far as the level below.
    float DrawDistance() const;
    static constexpr std::array<float, 3> kDrawDistances{120.0f, 250.0f, 500.0f};

    int VSyncCount() const { return vSyncCount; }
    void SetVSyncCount(int value);
    // Frames per second the loop aims for; 0 or less means as fast as possible.
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int value);

  private:
    bool Gives(Saving saving) const;
    void Adapt();

    int level = Medium;
    int vSyncCount = 1;
    int targetFrameRate = 60;
    bool adaptive = false;
    std::vector<Saving> savings;
    AdaptiveQuality rule;
};

}  // namespace fw
