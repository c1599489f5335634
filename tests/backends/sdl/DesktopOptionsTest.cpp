/*
 * Checks that window-size and safe-area texts are read strictly, with a refused text leaving the
 * caller's value as it was, and that a device turns its screen size and edge insets into a
 * rectangle.
 */
#include <gtest/gtest.h>

#include "backends/sdl/DesktopDevice.h"
#include "backends/sdl/DesktopRunner.h"

namespace fw {
namespace {

TEST(DesktopOptionsTest, WindowSizesAndSafeAreasParseOrAreRefused) {
    const struct {
        const char* text;
        bool ok;
        glm::ivec2 size;
    } sizes[] = {{"1280x720", true, {1280, 720}},
                 {"800x1600", true, {800, 1600}},
                 {"1280", false, {}},
                 {"0x720", false, {}},
                 {"12a0x720", false, {}},
                 {"1280x720x", false, {}},
                 {"-5x10", false, {}}};
    for (const auto& c : sizes) {
        // No row holds 7 by 7, so a refused text that still wrote a partial size, such as the 1280
        // of "1280", would show.
        glm::ivec2 size{7, 7};
        EXPECT_EQ(DesktopRunner::ParseWindowSize(c.text, size), c.ok) << c.text;
        EXPECT_EQ(size, c.ok ? c.size : glm::ivec2(7, 7)) << c.text;
    }
    // Zero is a valid inset, unlike a zero window side; an empty field is refused rather than read
    // as zero.
    const struct {
        const char* text;
        bool ok;
        glm::vec4 insets;
    } areas[] = {{"0,0,0,0", true, glm::vec4(0.0f)},
                 {"88,0,88,42", true, {88.0f, 0.0f, 88.0f, 42.0f}},
                 {"1,2,3", false, {}},
                 {"1,2,3,4,5", false, {}},
                 {"1,-2,3,4", false, {}},
                 {"1,,3,4", false, {}}};
    for (const auto& c : areas) {
        glm::vec4 insets{9.0f};
        EXPECT_EQ(DesktopRunner::ParseSafeArea(c.text, insets), c.ok) << c.text;
        EXPECT_EQ(insets, c.ok ? c.insets : glm::vec4(9.0f)) << c.text;
    }
}

TEST(DesktopOptionsTest, SafeAreaIsTheScreenLessTheCutOutsFromTheBottomLeft) {
    DesktopDevice device;
    device.SetScreenSize({2400, 1080});
    // The order is left, top, right, bottom: the origin is left 88 and bottom 42, the width loses
    // 88 + 60 and the height 10 + 42.
    device.SetSafeInsets({88.0f, 10.0f, 60.0f, 42.0f});
    EXPECT_EQ(device.SafeArea(), glm::vec4(88.0f, 42.0f, 2400.0f - 148.0f, 1080.0f - 52.0f));
    // The insets outlast the resize and now exceed the screen: 100 - 148 and 40 - 52 both clamp to
    // 0, while the origin stays put.
    device.SetScreenSize({100, 40});
    EXPECT_EQ(device.SafeArea(), glm::vec4(88.0f, 42.0f, 0.0f, 0.0f)) << "never negative";
}

}  // namespace
}  // namespace fw
