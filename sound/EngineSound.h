#pragma once

#include <functional>

#include "platform/core/Behaviour.h"

namespace fw {

class AudioSource;
class SoundManager;
class VehicleController;

// The engine of the vehicle being driven: a looping rumble whose pitch and loudness follow the
// revs. The revs follow the speed, with a lift while the vehicle gathers speed, and ease towards
// it so that a jab of the pedal sounds like one. The engine runs while the vehicle can be
// driven; a frozen vehicle (before play, after it) lets it die away. Its loudness is a share of
// what the Sounds slider gives the engine, so the slider still rules it.
class EngineSound : public Behaviour {
  public:
    AudioSource* engine = nullptr;
    SoundManager* sound = nullptr;
    // The vehicle the player drives now, or none.
    std::function<VehicleController*()> driven;

    void Update() override;
    // 0 at idle, 1 at full speed.
    float Revs() const { return revs; }
    // 0 silent, 1 at full revs.
    float Loudness() const { return loudness; }

    static constexpr float kIdlePitch = 0.8f;
    static constexpr float kTopPitch = 2.0f;
    static constexpr float kIdleLoudness = 0.45f;
    // How much of the revs gathering speed adds, at the vehicle's full acceleration.
    static constexpr float kPullLift = 0.25f;
    // Per second: how quickly revs and loudness close on where they are heading.
    static constexpr float kRevEase = 6.0f;
    static constexpr float kFadeEase = 4.0f;
    static constexpr float kSilent = 0.01f;

  private:
    float TargetRevs(const VehicleController& vehicle, float dt);
    void Apply();

    float revs = 0.0f;
    float loudness = 0.0f;
    float lastSpeed = 0.0f;
};

}  // namespace fw
