/*
 * Checks which links the headless application opens, how it encodes form text and how the headless
 * device derives its safe area. Each link gets a fresh application, so its opened list and log
 * hold that link's outcome alone.
 */
#include <gtest/gtest.h>

#include "backends/headless/HeadlessApplication.h"
#include "backends/headless/HeadlessDevice.h"

namespace fw {
namespace {

TEST(Application, OpensOnlyWebAndMailLinks) {
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://furrowick.example/rate", true},
        {"HTTP://furrowick.example", true},
        {"mailto:support@furrowick.example?subject=Hi", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://market", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        HeadlessApplication app;
        EXPECT_EQ(app.OpenURL(c.url), c.opened);
        EXPECT_EQ(app.OpenedURLs().size(), c.opened ? 1u : 0u);
        EXPECT_EQ(app.Logged("refused"), !c.opened);
    }
}

TEST(Application, FormEncodesText) {
    EXPECT_EQ(Application::EscapeURL("Furrowick Feedback"), "Furrowick+Feedback");
    // The é is two bytes in UTF-8 and each is escaped by itself, hence %C3%A9.
    EXPECT_EQ(Application::EscapeURL("a&b=c/d?é"), "a%26b%3Dc%2Fd%3F%C3%A9");
    EXPECT_EQ(Application::EscapeURL("safe-_.*09AZaz"), "safe-_.*09AZaz");
}

TEST(Device, SafeAreaIsTheScreenLessItsCutOuts) {
    HeadlessDevice device;
    device.SetScreenSize({2400, 1080});
    device.SetSafeInsets({120, 0, 80, 40});
    // Width is 2400 - 120 - 80 = 2200 and height 1080 - 0 - 40 = 1040. The origin's y is the
    // fourth inset, 40, not the second.
    EXPECT_EQ(device.SafeArea(), glm::vec4(120, 40, 2200, 1040));
}

}  // namespace
}  // namespace fw
