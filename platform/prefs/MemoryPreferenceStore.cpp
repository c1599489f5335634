/*
 * Keeps numbers and recordings in two separate maps, so one key can name both without a clash.
 * Setting a number replaces what the key held, its type included: after SetFloat, GetInt on that
 * key gives 0. Lookups compare the string_view directly, through the maps' transparent ordering,
 * and only writes build a std::string.
 */
#include "platform/prefs/MemoryPreferenceStore.h"

namespace fw {

// A key read with the other type gives 0, as a platform store does.
std::int32_t MemoryPreferenceStore::GetInt(std::string_view key) const {
    const auto it = values.find(key);
    if (it == values.end()) {
        return 0;
    }
    const auto* value = std::get_if<std::int32_t>(&it->second);
    return value ? *value : 0;
}

float MemoryPreferenceStore::GetFloat(std::string_view key) const {
    const auto it = values.find(key);
    if (it == values.end()) {
        return 0.0f;
    }
    const auto* value = std::get_if<float>(&it->second);
    return value ? *value : 0.0f;
}

void MemoryPreferenceStore::SetInt(std::string_view key, std::int32_t value) {
    values.insert_or_assign(std::string(key), value);
}

void MemoryPreferenceStore::SetFloat(std::string_view key, float value) {
    values.insert_or_assign(std::string(key), value);
}

// Looks at numbers alone: a key that has just a recording gives false.
bool MemoryPreferenceStore::HasKey(std::string_view key) const {
    return values.contains(key);
}

// An absent key is left as it is, and a recording under the same key stays.
void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    const auto it = values.find(key);
    if (it != values.end()) {
        values.erase(it);
    }
}

std::vector<std::uint8_t> MemoryPreferenceStore::GetRecording(std::string_view key) const {
    const auto found = recordings.find(key);
    return found == recordings.end() ? std::vector<std::uint8_t>{} : found->second;
}

void MemoryPreferenceStore::SetRecording(std::string_view key,
                                         std::span<const std::uint8_t> bytes) {
    recordings.insert_or_assign(std::string(key),
                                std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

}  // namespace fw
