#pragma once

#include <glm/vec2.hpp>
#include <string_view>

namespace fw {

// How much room a label takes, without a font renderer: the advances of the desktop faces
// (Open Sans for plain text, Quicksand Bold for bold, DejaVu Sans where those are missing; the
// wider of the two for each character) for printable ASCII, in thousandths of the pixel size, and
// the same line breaks as the desktop's text painter (newlines, and the last space before the
// box's width; a word wider than the box stays whole). Deterministic, so a headless check
// agrees with itself on every machine and, to a pixel or two a line, with the window.
class TextMeasure {
  public:
    // Width and height in pixels of text laid out at pixelSize in a box maxWidth wide
    // (0: no wrapping).
    static glm::vec2 Measure(std::string_view text, float pixelSize, bool bold, float maxWidth);
    // The pen's advance for one character, in pixels.
    static float Advance(char32_t character, float pixelSize, bool bold);
    // The distance between two lines' tops, in pixels.
    static float LineSkip(float pixelSize);
};

}  // namespace fw
