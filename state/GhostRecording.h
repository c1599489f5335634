#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <glm/vec3.hpp>

namespace fw {

// The path a play's vehicle drove: where it was, which way it faced and what its machine was
// doing, a few times a second of the play's own time. Kept as bytes in the store; bytes that
// are not a whole, sane recording read as none.
class GhostRecording {
  public:
    struct Sample {
        float time = 0.0f;  // seconds of play
        glm::vec3 position{0.0f};
        float heading = 0.0f;  // degrees about the vertical
        std::uint8_t state = 0;
    };
    static constexpr std::uint8_t kMachineWorking = 1;
    static constexpr float kInterval = 0.2f;  // five samples a second
    // An hour of play; a longer count can only be damage.
    static constexpr std::uint32_t kMostSamples = 18000;

    // Samples come in time order; one that would go back in time, or past the most, is left out.
    void Add(const Sample& sample);
    const std::vector<Sample>& Samples() const { return samples; }
    bool Empty() const { return samples.empty(); }
    float Duration() const { return samples.empty() ? 0.0f : samples.back().time; }

    // Where the vehicle was at time, between the two samples around it; the first or last
    // sample outside them.
    Sample At(float time) const;

    std::vector<std::uint8_t> Encode() const;
    static std::optional<GhostRecording> Decode(std::span<const std::uint8_t> bytes);

  private:
    std::vector<Sample> samples;
};

}  // namespace fw
