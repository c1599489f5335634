/*
 * Checks where text wraps and how UTF-8 is decoded, with the regular and bold fonts loaded. SetUp
 * opens a window first, then loads the atlas and builds the batch and painter on it. The tests
 * compare sizes returned by Measure with one another, so they don't depend on the exact metrics of
 * the fonts.
 */
#include <gtest/gtest.h>

#include <memory>

#include "backends/sdl/DesktopWindow.h"
#include "backends/sdl/GlyphAtlas.h"
#include "backends/sdl/SpriteBatch.h"
#include "backends/sdl/TextPainter.h"
#include "support/ScreenEnvironment.h"

namespace fw {
namespace {

class TextPainterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FW_REQUIRE_SCREEN();
        ASSERT_EQ(window.Open("text", {64, 64}, false), DesktopWindow::Status::Ok);
        atlas = std::make_unique<GlyphAtlas>();
        ASSERT_TRUE(atlas->Load(GlyphAtlas::kRegularFont, GlyphAtlas::kBoldFont)) << atlas->Error();
        batch = std::make_unique<SpriteBatch>();
        painter = std::make_unique<TextPainter>(*atlas, *batch);
        lineSkip = static_cast<float>(atlas->FontMetrics(style.pixelSize, false).lineSkip);
    }
    float Width(const char* text) { return painter->Measure(text, 0.0f, style).x; }
    int Lines(const char* text, float maxWidth) {
        const float height = painter->Measure(text, maxWidth, style).y;
        // Rounds to the nearest count: a height of three lineSkips gives 2 + 1.5 = 3.5, cut to 3.
        return static_cast<int>((height - lineSkip) / lineSkip + 1.5f);
    }

    // Members are destroyed in reverse order, so the painter goes before the batch and atlas it
    // was built from, and the window goes last.
    DesktopWindow window;
    std::unique_ptr<GlyphAtlas> atlas;
    std::unique_ptr<SpriteBatch> batch;
    std::unique_ptr<TextPainter> painter;
    TextPainter::Style style;
    float lineSkip = 0.0f;
};

TEST_F(TextPainterTest, WrapsAtTheLastSpaceThatFitsAndKeepsLongWordsWhole) {
    const float twoWords = Width("one two");
    ASSERT_GT(twoWords, Width("one"));
    EXPECT_EQ(Lines("one two three", 0.0f), 1) << "no box, no wrapping";
    EXPECT_EQ(Lines("one two three", twoWords + 1.0f), 2);
    // The box's width is its widest line, "one two", without the space where the line broke.
    EXPECT_EQ(painter->Measure("one two three", twoWords + 1.0f, style).x, twoWords);
    EXPECT_EQ(Lines("one two three", Width("one") + 1.0f), 3);
    EXPECT_EQ(Lines("unbreakable", 10.0f), 1) << "a word wider than the box overflows";
    // The closing newline opens an empty third line.
    EXPECT_EQ(Lines("first\nsecond\n", 0.0f), 3);
    style.wrap = false;
    EXPECT_EQ(Lines("one two three", twoWords + 1.0f), 1);
}

TEST_F(TextPainterTest, DecodesUtf8AndMarksBrokenBytes) {
    EXPECT_EQ(TextPainter::DecodeUtf8("Fa\xC3\xA7\xE2\x82\xAC"), U"Fa\u00E7\u20AC");
    EXPECT_EQ(TextPainter::DecodeUtf8("\xF0\x9F\x9A\x9C!"), U"\U0001F69C!");
    EXPECT_EQ(TextPainter::DecodeUtf8("a\xC3"), U"a\uFFFD") << "cut short";
    EXPECT_EQ(TextPainter::DecodeUtf8("\x80z"), U"\uFFFDz") << "a stray continuation byte";
    EXPECT_GT(Width("\xC3\xA7"), 0.0f) << "accented letters have glyphs";
}

}  // namespace
}  // namespace fw
