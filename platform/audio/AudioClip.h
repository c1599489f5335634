#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace fw {

// A mono sound held in memory at a fixed sample rate, as 16-bit samples: half the room of
// floats, and finer than anything a speaker plays back. Clips are made once (see ClipSynth) and
// shared read-only by every source that plays them.
class AudioClip {
  public:
    // Takes samples in -1..1 (beyond is held at the ends), each rounded to the nearest step.
    // Throws std::invalid_argument for a sample rate that is not positive.
    AudioClip(std::string name, int sampleRate, const std::vector<float>& samples);

    const std::string& Name() const { return name; }
    int SampleRate() const { return sampleRate; }
    const std::vector<std::int16_t>& Pcm() const { return pcm; }
    std::size_t SampleCount() const { return pcm.size(); }
    // The samples back in -1..1, for measuring a clip.
    std::vector<float> Decoded() const;
    // Length in seconds.
    float Length() const { return static_cast<float>(pcm.size()) / static_cast<float>(sampleRate); }

    // Full scale: a sample of kFullScale plays as 1.
    static constexpr float kFullScale = 32767.0f;

  private:
    std::string name;
    int sampleRate;
    std::vector<std::int16_t> pcm;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace fw
