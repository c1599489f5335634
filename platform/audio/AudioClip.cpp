#include "platform/audio/AudioClip.h"

#include <stdexcept>

namespace fw {

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name(std::move(name)), sampleRate(sampleRate), samples(std::move(samples)) {
    if (sampleRate <= 0) {
        throw std::invalid_argument("AudioClip '" + this->name + "' needs a positive sample rate");
    }
}

}  // namespace fw
