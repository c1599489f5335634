#pragma once

#include <map>
#include <string>
#include <variant>

#include "platform/prefs/PreferenceStore.h"

namespace fw {

// A store that lives as long as the object; for tests and for a store that could not be opened.
class MemoryPreferenceStore : public PreferenceStore {
  public:
    std::int32_t GetInt(std::string_view key) const override;
    float GetFloat(std::string_view key) const override;
    void SetInt(std::string_view key, std::int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    std::vector<std::uint8_t> GetRecording(std::string_view key) const override;
    void SetRecording(std::string_view key, std::span<const std::uint8_t> bytes) override;

    using Value = std::variant<std::int32_t, float>;
    const std::map<std::string, Value, std::less<>>& Values() const { return values; }

  private:
    std::map<std::string, Value, std::less<>> values;
    std::map<std::string, std::vector<std::uint8_t>, std::less<>> recordings;
};

}  // namespace fw
