/*
 * Checks how screen size and cut-out insets combine into the safe area.
 */
#include <gtest/gtest.h>

#include "backends/sdl/DesktopDevice.h"

namespace fw {
namespace {

TEST(DesktopDeviceTest, SafeAreaIsTheScreenLessTheCutOutsFromTheBottomLeft) {
    DesktopDevice device;
    device.SetScreenSize({2400, 1080});
    device.SetSafeInsets({88.0f, 10.0f, 60.0f, 42.0f});
    // Width is 2400 - (88 + 60) = 2252, height 1080 - (10 + 42) = 1028.
    EXPECT_EQ(device.SafeArea(), glm::vec4(88.0f, 42.0f, 2400.0f - 148.0f, 1080.0f - 52.0f));
    device.SetScreenSize({100, 40});
    EXPECT_EQ(device.SafeArea(), glm::vec4(88.0f, 42.0f, 0.0f, 0.0f)) << "never negative";
}

}  // namespace
}  // namespace fw
