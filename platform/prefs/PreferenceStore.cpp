/*
 * Builds a saturating add and a checked float read on top of the store's virtual calls.
 */
#include "platform/prefs/PreferenceStore.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fw {

std::int32_t PreferenceStore::AddInt(std::string_view key, std::int64_t amount) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    // Bounding the amount first keeps the 64-bit sum from overflowing: 5 plus the largest int64
    // becomes 5 + 4294967294, then 2147483647.
    const std::int64_t clampedAmount = std::clamp(amount, 2 * low, 2 * high);
    const auto sum = static_cast<std::int32_t>(std::clamp(GetInt(key) + clampedAmount, low, high));
    SetInt(key, sum);
    return sum;
}

std::optional<float> PreferenceStore::GetFiniteFloat(std::string_view key) const {
    // GetFloat alone could not tell an absent key from a stored 0.
    if (!HasKey(key)) {
        return std::nullopt;
    }
    const float value = GetFloat(key);
    return std::isfinite(value) ? std::optional<float>(value) : std::nullopt;
}

}  // namespace fw
