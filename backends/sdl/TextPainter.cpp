/*
 * Turns UTF-8 text into glyph quads in a sprite batch. Measure and Draw both decode the text and
 * run the same Layout, so a measured size matches what is drawn for the same width and style.
 * Layout leaves its result in the member lines, as index ranges into the decoded text; each run
 * replaces the last, so the ranges hold only for the string just laid out. Widths are sums of the
 * atlas's whole-pixel advances and kerning.
 */
#include "backends/sdl/TextPainter.h"

#include <cmath>

#include "backends/sdl/GlyphAtlas.h"
#include "backends/sdl/SpriteBatch.h"

namespace fw {

namespace {

// The leading one bits give the length: 110xxxxx starts two bytes, 1110xxxx three, 11110xxx four.
// Zero marks a byte that cannot start a sequence, such as a continuation byte.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if ((lead >> 5) == 0x6) {
        return 2;
    }
    if ((lead >> 4) == 0xE) {
        return 3;
    }
    return (lead >> 3) == 0x1E ? 4 : 0;
}

}  // namespace

std::u32string TextPainter::DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = SequenceLength(lead);
        bool valid = length > 0 && i + length <= text.size();
        // The mask keeps the lead byte's payload bits, five of them for length 2 (0x7F >> 2 is
        // 0x1F). So C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9.
        char32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3Fu);
        }
        // A broken byte shows as one replacement character and decoding goes on after it.
        out.push_back(valid ? code : U'\uFFFD');
        i += valid ? length : 1;
    }
    return out;
}

int TextPainter::Advance(const std::u32string& text, std::size_t begin, std::size_t end,
                         const Style& style) {
    int width = 0;
    for (std::size_t i = begin; i < end; ++i) {
        width += Step(text, begin, i, style);
    }
    return width;
}

// How far the pen moves for text[i] on a line starting at lineStart, kerning included.
int TextPainter::Step(const std::u32string& text, std::size_t lineStart, std::size_t i,
                      const Style& style) {
    const int kerning =
        i > lineStart ? atlas.Kerning(text[i - 1], text[i], style.pixelSize, style.bold) : 0;
    return kerning + atlas.Find(text[i], style.pixelSize, style.bold).advance;
}

// Breaks at newlines and, when wrapping, at the last space before the text would pass
// maxWidth; a word wider than the box stays whole and overflows. One pass over the text.
void TextPainter::Layout(const std::u32string& text, float maxWidth, const Style& style) {
    lines.clear();
    const bool wrap = style.wrap && maxWidth > 0.0f;
    std::size_t lineStart = 0;
    int width = 0;
    std::size_t lastSpace = std::u32string::npos;
    int widthToSpace = 0;
    // The index runs one past the last character so that the end closes the final line as a
    // newline would. Even empty text yields one line, which keeps lines.size() - 1 in the callers
    // from wrapping round.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == U'\n') {
            lines.push_back({lineStart, i, width});
            lineStart = i + 1;
            width = 0;
            lastSpace = std::u32string::npos;
            continue;
        }
        int step = Step(text, lineStart, i, style);
        if (wrap && text[i] != U' ' && lastSpace != std::u32string::npos &&
            static_cast<float>(width + step) > maxWidth) {
            lines.push_back({lineStart, lastSpace, widthToSpace});
            lineStart = lastSpace + 1;
            lastSpace = std::u32string::npos;
            // The characters after the space move to the new line, so their width is measured
            // afresh. The step is too, because text[i] loses its kerning if it now begins the
            // line.
            width = Advance(text, lineStart, i, style);
            step = Step(text, lineStart, i, style);
        }
        if (text[i] == U' ') {
            lastSpace = i;
            // Taken before the space's own step is added, so a line broken here is measured
            // without that space.
            widthToSpace = width;
        }
        width += step;
    }
}

glm::vec2 TextPainter::Measure(std::string_view utf8, float maxWidth, const Style& style) {
    Layout(DecodeUtf8(utf8), maxWidth, style);
    int width = 0;
    for (const Line& line : lines) {
        width = std::max(width, line.width);
    }
    const auto metrics = atlas.FontMetrics(style.pixelSize, style.bold);
    // The last line has no spacing after it: three lines of skip 20 at spacing 1.5 take 2 * 30 +
    // 20 = 80.
    const float height = static_cast<float>(metrics.lineSkip) * style.lineSpacing *
                             static_cast<float>(lines.size() - 1) +
                         static_cast<float>(metrics.lineSkip);
    return {static_cast<float>(width), height};
}

void TextPainter::Draw(std::string_view utf8, glm::vec4 rect, const Style& style) {
    if (style.color.a <= 0.0f || utf8.empty()) {
        return;
    }
    const std::u32string text = DecodeUtf8(utf8);
    Layout(text, rect.z, style);
    const auto metrics = atlas.FontMetrics(style.pixelSize, style.bold);
    const float step = static_cast<float>(metrics.lineSkip) * style.lineSpacing;
    const float blockHeight =
        step * static_cast<float>(lines.size() - 1) + static_cast<float>(metrics.lineSkip);
    const float top = rect.y + rect.w;
    // With y pointing up, lineTop is the first line's top edge and falls by step. For a rect 100
    // high and a block 40 high, Middle starts 30 below the top.
    float lineTop = style.vertical == Align::Start    ? top
                    : style.vertical == Align::Middle ? top - (rect.w - blockHeight) * 0.5f
                                                      : rect.y + blockHeight;
    for (const Line& line : lines) {
        const float slack = rect.z - static_cast<float>(line.width);
        float pen = style.horizontal == Align::Start    ? rect.x
                    : style.horizontal == Align::Middle ? rect.x + slack * 0.5f
                                                        : rect.x + slack;
        pen = std::round(pen);
        const float baseTop = std::round(lineTop);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (i > line.begin) {
                pen += static_cast<float>(
                    atlas.Kerning(text[i - 1], text[i], style.pixelSize, style.bold));
            }
            const GlyphAtlas::Glyph& g = atlas.Find(text[i], style.pixelSize, style.bold);
            if (g.size.x > 0) {
                const glm::vec2 size{g.size};
                // Glyph offsets count down from the line top, while the quad needs its bottom
                // edge: baseTop 100, offset 3 and height 10 give y = 87.
                const glm::vec4 quad{pen + static_cast<float>(g.offset.x),
                                     baseTop - static_cast<float>(g.offset.y) - size.y, size.x,
                                     size.y};
                batch.TexturedRect(quad, g.uvMin, g.uvMax, style.color);
            }
            pen += static_cast<float>(g.advance);
        }
        lineTop -= step;
    }
}

}  // namespace fw
