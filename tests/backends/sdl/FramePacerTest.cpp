#include "backends/sdl/FramePacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace fw {
namespace {

constexpr std::uint64_t kLength = 25;

// One frame: the ticks its work took, how late the wait for its end woke, and the wait the
// pacer should ask for.
struct Frame {
    std::uint64_t busy;
    std::uint64_t late;
    std::uint64_t wait;
};

// Frames that fit wait out their length; what one loses, late or woken late, the next ones
// make up; a frame a whole length late is not made up, so the ones after it are not hurried.
TEST(FramePacerTest, KeepsTheBeatAndMakesUpWhatAFrameLost) {
    struct Case {
        std::string name;
        std::vector<Frame> frames;
    };
    const std::vector<Case> cases = {
        {"frames that fit", {{10, 0, 25}, {10, 0, 15}, {20, 0, 5}}},
        {"woken late", {{10, 0, 25}, {10, 4, 15}, {10, 0, 11}}},
        {"one frame past its end", {{10, 0, 25}, {30, 0, 0}, {10, 0, 10}, {10, 0, 15}}},
        {"late frames in a row", {{10, 0, 25}, {30, 0, 0}, {30, 0, 0}, {10, 0, 5}}},
        {"a whole frame late", {{10, 0, 25}, {60, 0, 0}, {10, 0, 15}}},
    };
    for (const Case& c : cases) {
        FramePacer pacer;
        std::uint64_t now = 1000;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            const Frame& frame = c.frames[i];
            now += frame.busy;
            const std::uint64_t wait = pacer.WaitAt(now, kLength);
            EXPECT_EQ(wait, frame.wait) << c.name << ", frame " << i;
            now += wait + frame.late;
        }
    }
}

}  // namespace
}  // namespace fw
