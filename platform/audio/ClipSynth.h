#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace fw {

// Makes the game's sounds in code: tones, sweeps and noise, shaped by an envelope and strung
// together. It works on float samples, mono at kSampleRate, so a sound built in many steps
// is rounded once, when it is kept as a clip (Clip).
class ClipSynth {
  public:
    enum class Wave { Sine, Square, Triangle, Saw };
    using Samples = std::vector<float>;

    // Attack, decay and release in seconds; sustain is the level held between decay and release.
    struct Envelope {
        float attack = 0.01f;
        float decay = 0.0f;
        float sustain = 1.0f;
        float release = 0.05f;
    };

    static constexpr int kSampleRate = 22050;

    static Samples Tone(float frequency, float seconds, Wave wave = Wave::Sine,
                        float amplitude = 0.5f);
    // A sweep whose pitch moves linearly from fromFrequency to toFrequency.
    static Samples Chirp(float fromFrequency, float toFrequency, float seconds,
                         Wave wave = Wave::Sine, float amplitude = 0.5f);
    // White noise; the same seed gives the same samples.
    static Samples Noise(float seconds, float amplitude = 0.5f, std::uint32_t seed = 1);
    // The samples with the envelope applied over their length.
    static Samples Shaped(Samples samples, Envelope envelope);
    // The parts one after the other.
    static Samples Sequence(const std::vector<Samples>& parts);
    // The samples kept as a clip at kSampleRate.
    static AudioClipPtr Clip(std::string name, const Samples& samples);

  private:
    static float Oscillate(Wave wave, double phase);
    static std::size_t SampleCount(float seconds);
};

}  // namespace fw
