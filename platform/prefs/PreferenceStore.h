#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace fw {

// Integer and float values under text keys. Reads of an absent key give 0. Every write is
// durable when the call returns.
class PreferenceStore {
  public:
    virtual ~PreferenceStore() = default;

    virtual std::int32_t GetInt(std::string_view key) const = 0;
    virtual float GetFloat(std::string_view key) const = 0;
    virtual void SetInt(std::string_view key, std::int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;

    // Recordings: strings of bytes under text keys, kept apart from the values (a play's best
    // run, for its ghost). Empty when absent; a write is as durable as any other. What the bytes
    // mean is the writer's business, so a reader checks them.
    virtual std::vector<std::uint8_t> GetRecording(std::string_view key) const = 0;
    virtual void SetRecording(std::string_view key, std::span<const std::uint8_t> bytes) = 0;

    // Adds to a stored integer, saturating at the 32-bit limits; returns the new value.
    std::int32_t AddInt(std::string_view key, std::int64_t amount);
    // The stored float when it is a number; nothing when the key is absent or holds a NULL, a
    // NaN or an infinity (left by a damaged or hand-edited store), so a reader takes its default.
    std::optional<float> GetFiniteFloat(std::string_view key) const;
};

}  // namespace fw
