#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class GlyphAtlas;
class SpriteBatch;

// Lays out UTF-8 text in a rectangle (line breaks, word wrap, alignment) and emits its glyphs
// into a sprite batch, snapped to whole pixels so that text stays crisp.
class TextPainter {
  public:
    enum class Align { Start, Middle, End };
    struct Style {
        int pixelSize = 16;
        bool bold = false;
        glm::vec4 color{1.0f};
        Align horizontal = Align::Start;  // left, centre, right
        Align vertical = Align::Start;    // top, middle, bottom
        bool wrap = true;
        float lineSpacing = 1.0f;
    };

    TextPainter(GlyphAtlas& atlas, SpriteBatch& batch) : atlas(atlas), batch(batch) {}

    // rect is x, y, width, height in pixels, origin bottom-left.
    void Draw(std::string_view utf8, glm::vec4 rect, const Style& style);
    // Width and height the text takes when laid out in maxWidth (0: no wrapping).
    glm::vec2 Measure(std::string_view utf8, float maxWidth, const Style& style);

    static std::u32string DecodeUtf8(std::string_view text);

  private:
    struct Line {
        std::size_t begin;
        std::size_t end;
        int width;
    };

    void Layout(const std::u32string& text, float maxWidth, const Style& style);
    int Advance(const std::u32string& text, std::size_t begin, std::size_t end, const Style& style);
    int Step(const std::u32string& text, std::size_t lineStart, std::size_t i, const Style& style);

    GlyphAtlas& atlas;
    SpriteBatch& batch;
    std::vector<Line> lines;
};

}  // namespace fw
