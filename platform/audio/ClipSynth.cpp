/*
 * Builds sounds as plain vectors of float samples. Chirp and Noise generate them, Shaped and
 * Sequence turn samples into new samples, and Clip ends the chain by making the 16-bit clip. The
 * functions share no state, so the same arguments give the same sound and the steps can be
 * combined freely.
 */
#include "platform/audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fw {

ClipSynth::Samples ClipSynth::Tone(float frequency, float seconds, Wave wave, float amplitude) {
    return Chirp(frequency, frequency, seconds, wave, amplitude);
}

ClipSynth::Samples ClipSynth::Chirp(float fromFrequency, float toFrequency, float seconds,
                                    Wave wave, float amplitude) {
    const std::size_t count = SampleCount(seconds);
    Samples samples(count);
    // Accumulating the phase keeps the wave continuous while its pitch moves.
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        // Dividing by count - 1 makes the last sample reach toFrequency: five samples from 100 to
        // 300 use 100, 150, 200, 250 and 300. A single sample would divide by zero, so it stays at
        // the start.
        const double progress = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
        const double frequency = fromFrequency + (toFrequency - fromFrequency) * progress;
        samples[i] = amplitude * Oscillate(wave, phase);
        // What fmod gives, without its cost a sample: from 1 to 2 the subtraction is exact.
        phase += frequency / kSampleRate;
        if (phase >= 1.0 && phase < 2.0) {
            phase -= 1.0;
        } else if (std::abs(phase) >= 1.0) {
            phase = std::fmod(phase, 1.0);
        }
    }
    return samples;
}

ClipSynth::Samples ClipSynth::Noise(float seconds, float amplitude, std::uint32_t seed) {
    Samples samples(SampleCount(seconds));
    // Xorshift never leaves a state of 0, so seed 0 is replaced and gives the same noise as seed
    // 1.
    std::uint32_t state = seed ? seed : 1u;
    for (float& sample : samples) {
        // xorshift32: cheap, and the same on every platform.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Scales the 32-bit state to 0..1, then stretches it to -1..1 before the amplitude.
        sample = amplitude * (static_cast<float>(state) / 4294967295.0f * 2.0f - 1.0f);
    }
    return samples;
}

// Works on its own copy of the samples. An attack, decay or release of 0 never enters its branch,
// so none of the divisions is by zero.
ClipSynth::Samples ClipSynth::Shaped(Samples samples, Envelope envelope) {
    const auto rate = static_cast<float>(kSampleRate);
    const float length = static_cast<float>(samples.size()) / rate;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        float gain = envelope.sustain;
        if (t < envelope.attack) {
            gain = t / envelope.attack;
        } else if (t < envelope.attack + envelope.decay) {
            const float progress = (t - envelope.attack) / envelope.decay;
            // Falls from 1 to the sustain level: with a sustain of 0.4, halfway through the decay
            // the gain is 0.7.
            gain = 1.0f + (envelope.sustain - 1.0f) * progress;
        }
        const float untilEnd = length - t;
        // The release multiplies the gain reached so far, so a sound too short for its whole
        // attack still fades out. With a release of 0.05 s, the gain is a fifth at 0.01 s before
        // the end.
        if (untilEnd < envelope.release) {
            gain *= std::max(0.0f, untilEnd / envelope.release);
        }
        samples[i] *= gain;
    }
    return samples;
}

// Joins the parts without gap or crossfade, so a part that does not end near zero may click at the
// seam.
ClipSynth::Samples ClipSynth::Sequence(const std::vector<Samples>& parts) {
    Samples samples;
    for (const Samples& part : parts) {
        samples.insert(samples.end(), part.begin(), part.end());
    }
    return samples;
}

AudioClipPtr ClipSynth::Clip(std::string name, const Samples& samples) {
    return std::make_shared<const AudioClip>(std::move(name), kSampleRate, samples);
}

// One cycle spans phases 0 to 1, with results in -1..1. The triangle starts at -1, crosses 0 at
// 0.25 and peaks at 0.5.
float ClipSynth::Oscillate(Wave wave, double phase) {
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
        case Wave::Square:
            return phase < 0.5 ? 1.0f : -1.0f;
        case Wave::Triangle:
            return static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
        case Wave::Saw:
            return static_cast<float>(2.0 * phase - 1.0);
    }
    return 0.0f;
}

std::size_t ClipSynth::SampleCount(float seconds) {
    // Zero, negative and NaN lengths all fail the comparison and give no samples; 0.1 s gives
    // 2205.
    return seconds > 0.0f ? static_cast<std::size_t>(std::lround(seconds * kSampleRate)) : 0;
}

}  // namespace fw
