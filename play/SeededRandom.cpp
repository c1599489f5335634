/*
 * Steps a 64-bit state and scrambles a copy for each draw; the other draws reshape one Next
 * result, so the order of calls decides the values.
 */
#include "play/SeededRandom.h"

namespace fw {

std::uint64_t SeededRandom::Next() {
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t SeededRandom::Below(std::uint32_t count) {
    return count == 0 ? 0 : static_cast<std::uint32_t>(Next() % count);
}

int SeededRandom::Between(int low, int high) {
    // Widened before subtracting, so the full int range cannot overflow; low must not exceed high.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

float SeededRandom::Unit() {
    return static_cast<float>(Next() >> 40) / static_cast<float>(1ull << 24);
}

std::uint64_t SeededRandom::Mix(std::uint64_t seed, std::uint64_t salt) {
    SeededRandom random(seed ^ (salt * 0xD1B54A32D192ED03ull));
    return random.Next();
}

}  // namespace fw
