/*
 * Runs every phone profile against displays smaller and larger than a phone, and against none at
 * all. The window's width over the phone's own gives one scale, and height, density and left inset
 * must all follow it. A second test compares the insets of a notched phone with those of one that
 * only has rounded corners.
 */
#include <gtest/gtest.h>

#include "platform/device/PhoneProfile.h"

namespace fw {
namespace {

TEST(PhoneProfileTest, EveryPhoneShrinksToFitTheDisplayKeepingItsShapeAndDensity) {
    const struct {
        std::optional<glm::ivec2> display;
        const char* what;
    } displays[] = {
        {glm::ivec2(2400, 1080), "the virtual display"},
        {glm::ivec2(1366, 768), "a laptop"},
        {glm::ivec2(8000, 4000), "a display larger than every phone"},
        {std::nullopt, "no display to measure"},
    };
    for (const PhoneProfile& phone : PhoneProfile::All()) {
        // Comparing addresses shows that the lookup returns the table's own entry; two phones
        // sharing a name would fail here.
        ASSERT_EQ(PhoneProfile::Named(phone.name), &phone);
        EXPECT_GT(phone.memoryMegabytes, 0) << phone.name;
        for (const auto& d : displays) {
            SCOPED_TRACE(std::string(phone.name) + " on " + d.what);
            const PhoneProfile::Fitted fitted = phone.FitInto(d.display);
            // Without a display only this limit is skipped; the window must still be no wider than
            // the phone and keep its proportions.
            if (d.display) {
                EXPECT_LE(fitted.window.x, d.display->x);
                EXPECT_LE(fitted.window.y, d.display->y);
            }
            EXPECT_LE(fitted.window.x, phone.screen.x) << "never larger than the phone";
            const float scale =
                static_cast<float>(fitted.window.x) / static_cast<float>(phone.screen.x);
            EXPECT_NEAR(static_cast<float>(fitted.window.y) / static_cast<float>(phone.screen.y),
                        scale, 0.01f)
                << "the shape is kept";
            EXPECT_NEAR(fitted.dpi / phone.dpi, scale, 0.01f) << "a control covers as much";
            EXPECT_NEAR(fitted.insets.x, phone.SafeInsets().x * scale, 1.0f);
        }
    }
    EXPECT_EQ(PhoneProfile::Named("list"), nullptr);
}

TEST(PhoneProfileTest, TheNotchCutsItsSideAndRoundedCornersCutBoth) {
    // An unknown name gives null, so both names used in this test have to stay in the table.
    const PhoneProfile& notched = *PhoneProfile::Named("midrange");
    EXPECT_EQ(notched.SafeInsets().x, notched.notchDepth);
    EXPECT_LT(notched.SafeInsets().z, notched.notchDepth);
    EXPECT_EQ(notched.SafeInsets().w, notched.gestureBar);
    const glm::vec4 rounded = PhoneProfile::Named("rounded")->SafeInsets();
    EXPECT_GT(rounded.x, 0.0f);
    EXPECT_EQ(rounded.x, rounded.z) << "no notch: both corners alike";
}

}  // namespace
}  // namespace fw
