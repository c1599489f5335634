#pragma once

#include <memory>
#include <string>
#include <vector>

namespace fw {

// A mono sound held in memory: float samples in -1..1 at a fixed sample rate. Clips are made
// once (see ClipSynth) and shared read-only by every source that plays them.
class AudioClip {
  public:
    // Throws std::invalid_argument for a sample rate that is not positive.
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);

    const std::string& Name() const { return name; }
    int SampleRate() const { return sampleRate; }
    const std::vector<float>& Samples() const { return samples; }
    // Length in seconds.
    float Length() const {
        return static_cast<float>(samples.size()) / static_cast<float>(sampleRate);
    }

  private:
    std::string name;
    int sampleRate;
    std::vector<float> samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace fw
