#pragma once

#include <cstdint>

namespace fw {

// The frame clock, sampled once per frame. Scaled time is the real delta, capped, times the
// global time scale; unscaled time ignores the scale.
class Time {
  public:
    float DeltaTime() const { return deltaTime; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    double Now() const { return time; }
    double UnscaledNow() const { return unscaledTime; }
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale < 0.0f ? 0.0f : scale; }
    float FixedDeltaTime() const { return fixedDeltaTime; }
    float MaximumDeltaTime() const { return maximumDeltaTime; }
    std::uint64_t FrameCount() const { return frameCount; }

    // Starts a frame of the given real length.
    void Advance(float realDelta);

  private:
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.1f;
    std::uint64_t frameCount = 0;
};

}  // namespace fw
