#pragma once

#include <cstdint>

namespace fw {

// A small generator of our own (SplitMix64), so a seed gives the same run on every build and
// library: what a random player or a store mutator did can be replayed from its seed alone.
class SeededRandom {
  public:
    explicit SeededRandom(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next();
    // A whole number in 0..count-1; 0 when count is 0.
    std::uint32_t Below(std::uint32_t count);
    // A whole number in low..high, both included.
    int Between(int low, int high);
    // A number in 0..1.
    float Unit();
    // True once in about count draws.
    bool OneIn(std::uint32_t count) { return Below(count) == 0; }

    // A seed of its own for each of several runs made from one seed.
    static std::uint64_t Mix(std::uint64_t seed, std::uint64_t salt);

  private:
    std::uint64_t state;
};

}  // namespace fw
