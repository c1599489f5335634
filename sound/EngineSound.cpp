/*
 * Turns the driven vehicle's speed into the pitch and volume of one looping source, frame by
 * frame. Update works out target revs and loudness, eases the kept values towards them, and Apply
 * writes the result to the source. With no vehicle, or a frozen one, both targets are zero and the
 * source stops once the fade is done.
 */
#include "sound/EngineSound.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/vehicle/VehicleController.h"
#include "sound/SoundManager.h"

namespace fw {

namespace {
// The share of the way from current to target covered in dt at the given rate.
float Ease(float current, float target, float rate, float dt) {
    // The share stays within 0..1 however long the frame, so a slow frame cannot overshoot the
    // target. At rate 6 and a 0.1 s frame it is 1 - e^-0.6, about 0.45.
    return current + (target - current) * (1.0f - std::exp(-rate * dt));
}
}  // namespace

void EngineSound::Update() {
    if (!engine) {
        return;
    }
    const float dt = GetTime().DeltaTime();
    VehicleController* vehicle = driven ? driven() : nullptr;
    const bool running = vehicle && !vehicle->Frozen();
    const float targetRevs = running ? TargetRevs(*vehicle, dt) : 0.0f;
    const float targetLoudness =
        running ? kIdleLoudness + (1.0f - kIdleLoudness) * targetRevs : 0.0f;
    revs = Ease(revs, targetRevs, kRevEase, dt);
    loudness = Ease(loudness, targetLoudness, running ? kRevEase : kFadeEase, dt);
    // Easing only approaches zero, so this threshold is what ends the fade.
    if (!running && loudness < kSilent) {
        loudness = 0.0f;
        engine->Stop();
        return;
    }
    if (!engine->IsPlaying() && !engine->IsPaused()) {
        engine->Play();
    }
    Apply();
}

float EngineSound::TargetRevs(const VehicleController& vehicle, float dt) {
    const float speed = std::abs(vehicle.Speed());
    const float top = std::max(vehicle.maxForwardSpeed, 0.1f);
    const float gathering = dt > 0.0f ? (speed - lastSpeed) / dt : 0.0f;
    lastSpeed = speed;
    const float pull = vehicle.acceleration > 0.0f
                           ? std::clamp(gathering / vehicle.acceleration, 0.0f, 1.0f)
                           : 0.0f;
    // Half speed at full acceleration gives 0.5 + 0.25 = 0.75.
    return std::clamp(speed / top + kPullLift * pull, 0.0f, 1.0f);
}

void EngineSound::Apply() {
    engine->SetPitch(kIdlePitch + (kTopPitch - kIdlePitch) * revs);
    const float full = sound ? sound->EffectVolume(*engine) : 1.0f;
    engine->SetVolume(full * loudness);
}

}  // namespace fw
