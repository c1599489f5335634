#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace fw {

// Makes the game's sounds in code: tones, sweeps and noise, shaped by an envelope and strung
// together. Every clip it makes is mono at kSampleRate.
class ClipSynth {
  public:
    enum class Wave { Sine, Square, Triangle, Saw };

    // Attack, decay and release in seconds; sustain is the level held between decay and release.
    struct Envelope {
        float attack = 0.01f;
        float decay = 0.0f;
        float sustain = 1.0f;
        float release = 0.05f;
    };

    static constexpr int kSampleRate = 22050;

    static AudioClipPtr Tone(std::string name, float frequency, float seconds,
                             Wave wave = Wave::Sine, float amplitude = 0.5f);
    // A sweep whose pitch moves linearly from fromFrequency to toFrequency.
    static AudioClipPtr Chirp(std::string name, float fromFrequency, float toFrequency,
                              float seconds, Wave wave = Wave::Sine, float amplitude = 0.5f);
    // White noise; the same seed gives the same clip.
    static AudioClipPtr Noise(std::string name, float seconds, float amplitude = 0.5f,
                              std::uint32_t seed = 1);
    // A copy of clip with the envelope applied over its length.
    static AudioClipPtr Shaped(const AudioClip& clip, Envelope envelope);
    // The parts one after the other. Throws std::invalid_argument when their rates differ.
    static AudioClipPtr Sequence(std::string name, const std::vector<AudioClipPtr>& parts);

  private:
    static float Oscillate(Wave wave, double phase);
    static std::size_t SampleCount(float seconds);
};

}  // namespace fw
