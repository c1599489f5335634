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

constexpr glm::ivec2 kScreen{128, 96};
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
    std::vector<std::uint8_t> Pixels() const { return window.ReadPixels(); }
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
        {"right of the screen", {128.0f, 10.0f, 5.0f, 10.0f}, none, false},
        {"below the screen", {10.0f, -30.0f, 5.0f, 29.5f}, none, false},
        {"above the screen", {10.0f, 96.0f, 5.0f, 10.0f}, none, false},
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

// A rounded card with a soft shadow: bands of one shade, darker inwards, around a card, and a
// strip across it.
void DrawCard(SpriteBatch& batch, glm::vec2 at, float radius, glm::vec2 size = {50.0f, 34.0f},
              float opacity = 0.9f) {
    const glm::vec4 card{at.x, at.y, size.x, size.y};
    const float band = 2.5f;
    batch.BeginCorners();
    for (int step = 3; step >= 1; --step) {
        const float grow = band * static_cast<float>(step);
        const glm::vec4 layer{card.x - grow, card.y - grow - 3.0f, card.z + 2.0f * grow,
                              card.w + 2.0f * grow};
        const glm::vec4 shade{0.1f, 0.2f, 0.3f, 0.2f * static_cast<float>(4 - step)};
        if (step == 1) {
            batch.RoundedRect(layer, radius + grow, shade);
        } else {
            batch.RoundedFrame(layer, radius + grow, band, shade);
        }
    }
    batch.EndCorners();
    batch.RoundedRect(card, radius, {0.9f, 0.8f, 0.3f, opacity});
    batch.Rect({at.x + 4.0f, at.y + 6.0f, size.x * 0.5f, 8.0f}, {0.2f, 0.6f, 0.9f, 0.5f});
}

// Corners cut into the atlas and opaque runs drawn without blending cover the same pixels in
// the same shades as the batch without these shortcuts.
TEST_F(SpriteBatchTest, ShortcutsDrawThePixelsOfThePlainWay) {
    const glm::vec2 small{50.0f, 34.0f};
    const glm::vec2 large{90.0f, 64.0f};
    const struct {
        glm::vec2 at;
        float radius;
        glm::vec2 size;
        float opacity;
    } cases[] = {
        {{20.0f, 18.0f}, 12.0f, small, 0.9f},   {{20.37f, 18.81f}, 12.0f, small, 0.9f},
        {{21.5f, 17.5f}, 9.3f, small, 0.9f},    {{19.93f, 18.06f}, 16.0f, small, 0.9f},
        {{20.25f, 19.75f}, 5.0f, small, 0.9f},  {{-30.6f, 18.2f}, 12.0f, small, 0.9f},
        {{20.37f, 18.81f}, 12.0f, large, 1.0f}, {{20.37f, 18.81f}, 12.0f, large, 0.9f},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> pictures[2];
        std::size_t sent[2] = {};
        for (const bool pieces : {false, true}) {
            Begin();
            batch->SetShortcuts(pieces);
            DrawCard(*batch, c.at, c.radius, c.size, c.opacity);
            batch->End();
            pictures[pieces] = Pixels();
            sent[pieces] = batch->FrameCounts().vertices;
        }
        int differing = 0;
        for (std::size_t i = 0; i < pictures[0].size(); ++i) {
            differing += pictures[0][i] != pictures[1][i] ? 1 : 0;
        }
        // A centre a rounding step from an edge may land on the other side of it.
        EXPECT_LE(differing, 1) << "at " << c.at.x << ", " << c.at.y << ", " << c.opacity;
        EXPECT_LT(sent[true] * 2, sent[false]) << "at " << c.at.x << ", " << c.at.y;
    }
}

TEST_F(SpriteBatchTest, ACornerFarLargerThanTheScreenIsDrawnAsItsTriangles) {
    Begin();
    // Its upper right corner, centred on the screen's lower left, covers the whole screen.
    batch->RoundedRect({-3.0e9f, -3.0e9f, 6.0e9f, 6.0e9f}, 3.0e9f, kRed);
    batch->End();
    EXPECT_EQ(RedAt(kScreen.x / 2, kScreen.y / 2), 255);
}

TEST_F(SpriteBatchTest, ASlidingCardKeepsItsCornersInTheAtlas) {
    // Each frame the card stands a little further on, as a panel sliding in does, and needs
    // pictures of its own: far more of them over the slide than the atlas holds at once.
    std::size_t firstSent = 0;
    for (int frame = 0; frame < 600; ++frame) {
        Begin();
        DrawCard(*batch, {20.0f + 0.013f * static_cast<float>(frame), 18.0f}, 12.0f);
        batch->End();
        firstSent = frame == 0 ? batch->FrameCounts().vertices : firstSent;
        ASSERT_EQ(batch->FrameCounts().vertices, firstSent) << "frame " << frame;
    }
}

}  // namespace
}  // namespace fw
