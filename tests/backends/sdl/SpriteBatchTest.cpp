#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "backends/sdl/DesktopWindow.h"
#include "backends/sdl/GlyphAtlas.h"
#include "backends/sdl/SpriteBatch.h"
#include "support/ScreenEnvironment.h"

namespace fw {
namespace {

constexpr glm::ivec2 kScreen{64, 48};
constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};

class SpriteBatchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FW_REQUIRE_SCREEN();
        ASSERT_EQ(window.Open("sprites", kScreen, false), DesktopWindow::Status::Ok);
        atlas = std::make_unique<GlyphAtlas>();
        batch = std::make_unique<SpriteBatch>();
    }
    void Begin() {
        glViewport(0, 0, kScreen.x, kScreen.y);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        batch->Begin(kScreen, *atlas);
    }
    // The red of the pixel at x, y (from the bottom left).
    std::uint8_t RedAt(int x, int y) const {
        const std::vector<std::uint8_t> rgb = window.ReadPixels();
        const int row = kScreen.y - 1 - y;
        return rgb[static_cast<std::size_t>((row * kScreen.x + x) * 3)];
    }

    DesktopWindow window;
    std::unique_ptr<GlyphAtlas> atlas;
    std::unique_ptr<SpriteBatch> batch;
};

TEST_F(SpriteBatchTest, SendsOnlyWhatCanShowAndStillDrawsItsVisiblePart) {
    const std::optional<glm::vec4> none;
    const struct {
        const char* what;
        glm::vec4 rect;
        std::optional<glm::vec4> clip;
        bool sent;
    } cases[] = {
        {"left of the screen", {-20.0f, 10.0f, 20.0f, 10.0f}, none, false},
        {"right of the screen", {64.0f, 10.0f, 5.0f, 10.0f}, none, false},
        {"below the screen", {10.0f, -30.0f, 5.0f, 29.5f}, none, false},
        {"above the screen", {10.0f, 48.0f, 5.0f, 10.0f}, none, false},
        {"across the left edge", {-20.0f, 10.0f, 21.0f, 10.0f}, none, true},
        {"outside the clip",
         {2.0f, 2.0f, 10.0f, 10.0f},
         glm::vec4(20.5f, 0.0f, 10.0f, 48.0f),
         false},
        {"in the scissor's last whole pixel",
         {29.6f, 2.0f, 4.0f, 4.0f},
         glm::vec4(20.5f, 0.0f, 10.0f, 48.0f),
         true},
        {"just past the scissor",
         {30.0f, 2.0f, 4.0f, 4.0f},
         glm::vec4(20.5f, 0.0f, 10.0f, 48.0f),
         false},
    };
    for (const auto& c : cases) {
        Begin();
        batch->SetClip(c.clip);
        batch->Rect(c.rect, kRed);
        const glm::vec2 a{c.rect.x, c.rect.y};
        batch->Triangle(a, a + glm::vec2(c.rect.z, 0.0f), a + glm::vec2(0.0f, c.rect.w), kRed);
        batch->End();
        EXPECT_EQ(batch->FrameCounts().vertices, c.sent ? 9u : 0u) << c.what;
    }

    // A dim many times the screen blends each pixel once, and its edge across the screen stays.
    Begin();
    batch->Rect({-1000.0f, -1000.0f, 1010.25f, 3000.0f}, kRed);
    batch->End();
    EXPECT_DOUBLE_EQ(batch->FrameCounts().coveredPixels, 10.25 * kScreen.y);
    EXPECT_EQ(RedAt(0, 0), 255);
    EXPECT_EQ(RedAt(9, kScreen.y - 1), 255);
    EXPECT_EQ(RedAt(10, 20), 0);
}

}  // namespace
}  // namespace fw
