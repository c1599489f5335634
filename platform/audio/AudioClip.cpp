#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace fw {

AudioClip::AudioClip(std::string name, int sampleRate, const std::vector<float>& samples)
    : name(std::move(name)), sampleRate(sampleRate) {
    if (sampleRate <= 0) {
        throw std::invalid_argument("AudioClip '" + this->name + "' needs a positive sample rate");
    }
    pcm.reserve(samples.size());
    for (const float sample : samples) {
        // A sample that is not a number is silence rather than whatever the rounding makes of it.
        const float held = std::isnan(sample) ? 0.0f : std::clamp(sample, -1.0f, 1.0f);
        pcm.push_back(static_cast<std::int16_t>(std::lrint(held * kFullScale)));
    }
}

std::vector<float> AudioClip::Decoded() const {
    std::vector<float> samples;
    samples.reserve(pcm.size());
    for (const std::int16_t sample : pcm) {
        samples.push_back(static_cast<float>(sample) / kFullScale);
    }
    return samples;
}

}  // namespace fw
