/*
 * Keeps timed samples of position, heading and state, gives back a blended sample for a moment in
 * between, and packs the whole to bytes and back. At searches by halves, so it needs times that
 * never fall; Add and Decode each refuse samples that would break this order.
 */
#include "state/GhostRecording.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include <glm/common.hpp>

namespace fw {

namespace {
constexpr std::array<std::uint8_t, 4> kMagic{'F', 'W', 'G', '1'};
constexpr std::size_t kHeader = kMagic.size() + sizeof(std::uint32_t);
constexpr std::size_t kFloats = 5;  // time, x, y, z, heading
// The extra byte is the state. Encode and Decode must agree on this size and on the order of the
// floats.
constexpr std::size_t kSampleBytes = kFloats * sizeof(float) + 1;

void Put(std::vector<std::uint8_t>& out, const void* value, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(value);
    out.insert(out.end(), bytes, bytes + size);
}

template <typename T>
T Take(std::span<const std::uint8_t> bytes, std::size_t at) {
    T value;
    // Copied bytewise because samples start at offsets not aligned for a float. The caller must
    // have checked that enough bytes are there.
    std::memcpy(&value, bytes.data() + at, sizeof(T));
    return value;
}

// The turn from one heading to another the short way round, in degrees.
float Turn(float from, float to) {
    // The result lies within -180..180: from 350 to 10 it is 20, not -340.
    return std::remainder(to - from, 360.0f);
}
}  // namespace

void GhostRecording::Add(const Sample& sample) {
    // Equal times are accepted; an earlier time, or a sample beyond the limit, is dropped
    // silently.
    if (samples.size() >= kMostSamples || (!samples.empty() && sample.time < samples.back().time)) {
        return;
    }
    samples.push_back(sample);
}

GhostRecording::Sample GhostRecording::At(float time) const {
    if (samples.empty()) {
        return {};
    }
    // Finds the first sample strictly later than time, so of several with equal times the last one
    // starts the blend.
    const auto after = std::upper_bound(samples.begin(), samples.end(), time,
                                        [](float t, const Sample& s) { return t < s.time; });
    if (after == samples.begin()) {
        return samples.front();
    }
    if (after == samples.end()) {
        return samples.back();
    }
    const Sample& a = *(after - 1);
    const Sample& b = *after;
    const float span = b.time - a.time;
    const float share = span > 0.0f ? (time - a.time) / span : 0.0f;
    // The state cannot be blended, so it holds until the next sample. The heading may leave
    // 0..360: three quarters of the way from 350 to 10 it is 365.
    return {time, glm::mix(a.position, b.position, share),
            a.heading + Turn(a.heading, b.heading) * share, a.state};
}

// The machine's floats in its own byte order: a recording is read back on the device that
// made it.
std::vector<std::uint8_t> GhostRecording::Encode() const {
    std::vector<std::uint8_t> out;
    out.reserve(kHeader + samples.size() * kSampleBytes);
    Put(out, kMagic.data(), kMagic.size());
    const auto count = static_cast<std::uint32_t>(samples.size());
    Put(out, &count, sizeof count);
    for (const Sample& s : samples) {
        const std::array<float, kFloats> floats{s.time, s.position.x, s.position.y, s.position.z,
                                                s.heading};
        Put(out, floats.data(), sizeof floats);
        out.push_back(s.state);
    }
    return out;
}

std::optional<GhostRecording> GhostRecording::Decode(std::span<const std::uint8_t> bytes) {
    // The length is tested first, since the comparison reads the magic's bytes unchecked.
    if (bytes.size() < kHeader || !std::equal(kMagic.begin(), kMagic.end(), bytes.begin())) {
        return std::nullopt;
    }
    const auto count = Take<std::uint32_t>(bytes, kMagic.size());
    // The exact size match keeps every read in the loop within the data. An empty recording can be
    // encoded but is refused here.
    if (count == 0 || count > kMostSamples || bytes.size() != kHeader + count * kSampleBytes) {
        return std::nullopt;
    }
    GhostRecording recording;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = kHeader + i * kSampleBytes;
        const auto floats = Take<std::array<float, kFloats>>(bytes, at);
        // Must come before the order check: comparisons with NaN are false, so a NaN time would
        // pass it.
        if (!std::all_of(floats.begin(), floats.end(), [](float f) { return std::isfinite(f); })) {
            return std::nullopt;
        }
        const Sample sample{floats[0],
                            {floats[1], floats[2], floats[3]},
                            floats[4],
                            bytes[at + kFloats * sizeof(float)]};
        if (!recording.samples.empty() && sample.time < recording.samples.back().time) {
            return std::nullopt;
        }
        recording.samples.push_back(sample);
    }
    return recording;
}

}  // namespace fw
