#include "platform/ui/TextMeasure.h"

#include <algorithm>
#include <array>
#include <vector>

namespace fw {

namespace {

constexpr char32_t kFirst = 32;
constexpr int kCount = 95;
constexpr float kPerMille = 0.001f;
constexpr float kLineSkip = 1.362f;  // Open Sans, the tallest of the faces
// Characters outside the table (accents, symbols) are taken as wide as an 'M' of the face.
constexpr int kOtherRegular = 863;
constexpr int kOtherBold = 995;

// Advances of ' ' to '~', read from the faces at 1000 pixels: for each character the wider of
// the interface's face and DejaVu, which stands in for it where it is not installed.
constexpr std::array<short, kCount> kRegular = {
    318, 401, 460, 838, 636, 950, 780, 275, 390, 390, 552, 838, 318, 361,  318, 367, 636, 636, 636,
    636, 636, 636, 636, 636, 636, 636, 337, 337, 838, 838, 838, 531, 1000, 684, 686, 698, 770, 632,
    575, 775, 752, 295, 295, 656, 557, 903, 754, 787, 603, 787, 695, 635,  611, 732, 684, 989, 685,
    611, 685, 390, 367, 390, 838, 500, 577, 613, 635, 550, 635, 615, 352,  635, 634, 278, 278, 579,
    278, 974, 634, 612, 635, 635, 411, 521, 392, 634, 592, 818, 592, 592,  525, 636, 551, 636, 838};
constexpr std::array<short, kCount> kBold = {
    348,  456, 521, 838, 696, 1002, 872, 306,  457, 457, 523, 838, 380, 415,  380, 568,
    696,  696, 696, 696, 708, 696,  696, 696,  696, 696, 400, 400, 838, 838,  838, 580,
    1000, 774, 762, 734, 830, 683,  683, 821,  837, 372, 552, 775, 637, 995,  837, 850,
    733,  850, 770, 720, 682, 812,  774, 1103, 771, 724, 725, 457, 568, 457,  838, 704,
    500,  675, 716, 593, 716, 678,  435, 716,  712, 343, 343, 665, 343, 1042, 712, 687,
    716,  716, 493, 595, 478, 712,  652, 924,  645, 652, 582, 712, 365, 712,  838};

// One code point per character; a broken byte counts as one character.
std::vector<char32_t> Decode(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        char32_t code = lead < 0x80 ? lead : lead & (0x7Fu >> length);
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k) {
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3Fu);
        }
        out.push_back(code);
        i += length;
    }
    return out;
}

}  // namespace

float TextMeasure::Advance(char32_t character, float pixelSize, bool bold) {
    const bool inTable = character >= kFirst && character < kFirst + kCount;
    const int perMille = inTable ? (bold ? kBold : kRegular)[character - kFirst]
                                 : (bold ? kOtherBold : kOtherRegular);
    return static_cast<float>(perMille) * kPerMille * pixelSize;
}

float TextMeasure::LineSkip(float pixelSize) {
    return kLineSkip * pixelSize;
}

glm::vec2 TextMeasure::Measure(std::string_view utf8, float pixelSize, bool bold, float maxWidth) {
    const std::vector<char32_t> text = Decode(utf8);
    const bool wrap = maxWidth > 0.0f;
    int lines = 1;
    float widest = 0.0f;
    float width = 0.0f;
    float widthToSpace = 0.0f;
    bool spaceOnLine = false;
    for (const char32_t c : text) {
        if (c == U'\n') {
            widest = std::max(widest, width);
            width = 0.0f;
            spaceOnLine = false;
            ++lines;
            continue;
        }
        const float step = Advance(c, pixelSize, bold);
        if (wrap && c != U' ' && spaceOnLine && width + step > maxWidth) {
            // The line ends at its last space; the word in progress starts the next one.
            widest = std::max(widest, widthToSpace);
            width -= widthToSpace + Advance(U' ', pixelSize, bold);
            spaceOnLine = false;
            ++lines;
        }
        if (c == U' ') {
            spaceOnLine = true;
            widthToSpace = width;
        }
        width += step;
    }
    widest = std::max(widest, width);
    return {widest, LineSkip(pixelSize) * static_cast<float>(lines)};
}

}  // namespace fw
