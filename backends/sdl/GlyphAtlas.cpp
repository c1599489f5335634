/*
 * Draws characters on demand with SDL_ttf and keeps their alpha in one single-channel texture,
 * next to ready-made pictures called pieces. Find rasterises a glyph it does not have yet; Pack
 * trims it to its ink, reserves room on a shelf and uploads it through Store. Glyphs use the rows
 * above kSize and pieces the rows from kSize on, each with its own shelf. A full glyph half is
 * emptied on the spot by Reset, while pieces are dropped only in StartFrame. Load has to succeed
 * before Font can open a face.
 */
#include "backends/sdl/GlyphAtlas.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <glm/common.hpp>
#include <vector>

namespace fw {

namespace {
constexpr int kPadding = 1;
constexpr int kWhitePatch = 4;
// The pieces' half starts over at the next frame once this much of it is used.
constexpr float kPiecesFull = 0.75f;
}  // namespace

// Character, size and weight land in separate bits while size stays below 512: 'A' (65), 16, bold
// gives 66560 ^ 32 ^ 1 = 66593.
std::size_t GlyphAtlas::KeyHash::operator()(const GlyphKey& k) const {
    return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(std::get<0>(k)) << 10) ^
                                      (static_cast<std::uint64_t>(std::get<1>(k)) << 1) ^
                                      static_cast<std::uint64_t>(std::get<2>(k)));
}

std::size_t GlyphAtlas::PieceHash::operator()(const std::vector<std::int32_t>& key) const {
    std::size_t hash = key.size();
    for (const std::int32_t value : key) {
        hash ^= std::hash<std::int32_t>{}(value) + 0x9e3779b9u + (hash << 6) + (hash >> 2);
    }
    return hash;
}

GlyphAtlas::GlyphAtlas() {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Null data leaves the texels undefined, which is why Reset and the Store after it write zeros
    // over both halves.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kHeight, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    // Glyphs are drawn at their own pixel size, so nearest sampling keeps them sharp.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    Reset();
    const std::vector<std::uint8_t> blank(static_cast<std::size_t>(kSize) * kSize, 0);
    Store({0, kSize}, {kSize, kSize}, blank.data());
}

GlyphAtlas::~GlyphAtlas() {
    for (auto& entry : fonts) {
        TTF_CloseFont(entry.second);
    }
    for (auto& entry : fallbackFonts) {
        TTF_CloseFont(entry.second);
    }
    if (ttfStarted) {
        TTF_Quit();
    }
    glDeleteTextures(1, &texture);
}

bool GlyphAtlas::Load(const std::string& regularPath, const std::string& boldPath) {
    // Only checks that both files can be read; the faces are opened per size in Font. A failure
    // leaves the earlier paths in place.
    for (const std::string* path : {&regularPath, &boldPath}) {
        if (!std::ifstream(*path).good()) {
            error = "font not found: " + *path;
            return false;
        }
    }
    if (!ttfStarted) {
        if (TTF_Init() != 0) {
            error = std::string("SDL_ttf: ") + TTF_GetError();
            return false;
        }
        ttfStarted = true;
    }
    paths[0] = regularPath;
    paths[1] = boldPath;
    return true;
}

TTF_Font* GlyphAtlas::Font(int pixelSize, bool bold) {
    const int size = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    const auto key = std::make_pair(size, bold);
    if (const auto it = fonts.find(key); it != fonts.end()) {
        return it->second;
    }
    TTF_Font* font = ttfStarted ? TTF_OpenFont(paths[bold ? 1 : 0].c_str(), size) : nullptr;
    if (font) {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    // A null is stored as well, so a face that fails to open is not tried again at that size and
    // weight.
    fonts[key] = font;
    return font;
}

// DejaVu covers the symbols the interface's faces lack (the stars of a play's record).
TTF_Font* GlyphAtlas::FallbackFont(int pixelSize, bool bold) {
    const auto key = std::make_pair(pixelSize, bold);
    if (const auto it = fallbackFonts.find(key); it != fallbackFonts.end()) {
        return it->second;
    }
    TTF_Font* font =
        ttfStarted ? TTF_OpenFont(bold ? kBoldFont : kRegularFont, pixelSize) : nullptr;
    if (font) {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    fallbackFonts[key] = font;
    return font;
}

GlyphAtlas::Metrics GlyphAtlas::FontMetrics(int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    if (!font) {
        return {pixelSize, pixelSize};
    }
    return {TTF_FontAscent(font), TTF_FontLineSkip(font)};
}

int GlyphAtlas::Kerning(char32_t previous, char32_t character, int pixelSize, bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    return font ? TTF_GetFontKerningSizeGlyphs32(font, previous, character) : 0;
}

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t character, int pixelSize, bool bold) {
    const int size = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    if (const auto it = glyphs.find({character, size, bold}); it != glyphs.end()) {
        return it->second;
    }
    // Rasterise runs before the insertion and may empty the map through Reset, so a reference from
    // an earlier Find can be relied on only until the next miss.
    return glyphs.emplace(GlyphKey{character, size, bold}, Rasterise(character, size, bold))
        .first->second;
}

GlyphAtlas::Glyph GlyphAtlas::Rasterise(char32_t character, int size, bool bold) {
    Glyph glyph;
    TTF_Font* font = Font(size, bold);
    if (!font) {
        return glyph;
    }
    // The fallback is opened only when the main face lacks the character; if neither has it, Find
    // caches the empty glyph.
    TTF_Font* source = TTF_GlyphIsProvided32(font, character) ? font : FallbackFont(size, bold);
    if (!source || !TTF_GlyphIsProvided32(source, character)) {
        return glyph;
    }
    int minX = 0;
    // The advance is taken before drawing, so a space, which leaves no ink to pack, still moves
    // the pen.
    TTF_GlyphMetrics32(source, character, &minX, nullptr, nullptr, nullptr, &glyph.advance);
    SDL_Surface* rendered =
        TTF_RenderGlyph32_Blended(source, character, SDL_Color{255, 255, 255, 255});
    SDL_Surface* cell =
        rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    SDL_FreeSurface(rendered);
    if (cell) {
        // The rendered cell is a line tall and starts at the pen, or left of it for glyphs that
        // overhang it.
        Pack(*cell, std::min(minX, 0), glyph);
        SDL_FreeSurface(cell);
        // A fallback's cell starts at its own line top: sit it on the face's baseline.
        glyph.offset.y += TTF_FontAscent(font) - TTF_FontAscent(source);
    }
    return glyph;
}

// Copies the inked part of a rendered cell into the atlas.
void GlyphAtlas::Pack(const SDL_Surface& cell, int cellLeft, Glyph& glyph) {
    const auto alphaAt = [&](int x, int y) {
        const auto* row = static_cast<const std::uint8_t*>(cell.pixels) + y * cell.pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
    };
    // Starting low past the cell and high at -1 lets the first inked pixel set both; high.x still
    // at -1 means no ink.
    glm::ivec2 low{cell.w, cell.h};
    glm::ivec2 high{-1, -1};
    for (int y = 0; y < cell.h; ++y) {
        for (int x = 0; x < cell.w; ++x) {
            if (alphaAt(x, y) != 0) {
                low = glm::min(low, glm::ivec2(x, y));
                high = glm::max(high, glm::ivec2(x, y));
            }
        }
    }
    if (high.x < 0) {
        return;  // nothing inked: a space
    }
    const glm::ivec2 inked = high - low + 1;
    glm::ivec2 at{0};
    // A full shelf empties the glyph half and tries once more, so a second refusal can only be due
    // to size.
    if (!glyphShelf.Reserve(inked, at)) {
        Reset();
        if (!glyphShelf.Reserve(inked, at)) {
            return;  // bigger than the whole atlas
        }
    }
    std::vector<std::uint8_t> alpha(static_cast<std::size_t>(inked.x * inked.y));
    for (int y = 0; y < inked.y; ++y) {
        for (int x = 0; x < inked.x; ++x) {
            alpha[static_cast<std::size_t>(y * inked.x + x)] = alphaAt(low.x + x, low.y + y);
        }
    }
    Store(at, inked, alpha.data());
    Place(glyph, at, inked);
    // Offsets run from the pen and the cell's top: cellLeft -2 with ink from column 3 puts the
    // picture at x 1.
    glyph.offset = {cellLeft + low.x, low.y};
}

void GlyphAtlas::Place(Glyph& glyph, glm::ivec2 at, glm::ivec2 size) {
    const glm::vec2 texture{kSize, kHeight};
    glyph.size = size;
    glyph.uvMin = glm::vec2(at) / texture;
    glyph.uvMax = glm::vec2(at + size) / texture;
}

bool GlyphAtlas::Shelf::Reserve(glm::ivec2 size, glm::ivec2& at) {
    if (size.x + kPadding > kSize || size.y + kPadding > bottom - top) {
        return false;
    }
    // Rows fill left to right. A 10 by 12 picture moves the cursor 11 and makes the row at least
    // 13 tall, the extra texel keeping neighbours apart.
    if (cursor.x + size.x + kPadding > kSize) {
        cursor = {0, cursor.y + rowHeight};
        rowHeight = 0;
    }
    if (cursor.y + size.y + kPadding > bottom) {
        return false;
    }
    at = cursor;
    cursor.x += size.x + kPadding;
    rowHeight = std::max(rowHeight, size.y + kPadding);
    return true;
}

const GlyphAtlas::Glyph* GlyphAtlas::FindPiece(const std::vector<std::int32_t>& key) const {
    const auto it = pieces.find(key);
    return it == pieces.end() ? nullptr : &it->second;
}

const GlyphAtlas::Glyph* GlyphAtlas::AddPiece(std::vector<std::int32_t> key, glm::ivec2 size,
                                              const std::uint8_t* alpha) {
    glm::ivec2 at{0};
    // Unlike in Pack, a full shelf is not emptied here: pieces already handed out this frame stay
    // valid, and StartFrame makes the room.
    if (!pieceShelf.Reserve(size, at)) {
        return nullptr;
    }
    Store(at, size, alpha);
    Glyph piece;
    Place(piece, at, size);
    return &pieces.emplace(std::move(key), piece).first->second;
}

void GlyphAtlas::StartFrame() {
    // Share of the half taken, open row included: were kSize 1000, a cursor.y of 1700 and a row
    // height of 50 give 0.75, which starts over.
    const float used = static_cast<float>(pieceShelf.cursor.y + pieceShelf.rowHeight - kSize) /
                       static_cast<float>(kSize);
    if (used < kPiecesFull) {
        return;
    }
    // The old pictures stay in the texture until overwritten: nothing samples them any more.
    pieces.clear();
    pieceShelf = {{0, kSize}, 0, kSize, kHeight};
}

// Starts the atlas over when it is full: the glyphs in use this frame come back on demand.
void GlyphAtlas::Reset() {
    glyphs.clear();
    std::vector<std::uint8_t> blank(static_cast<std::size_t>(kSize) * kSize, 0);
    Store({0, 0}, {kSize, kSize}, blank.data());
    const std::vector<std::uint8_t> white(kWhitePatch * kWhitePatch, 255);
    Store({0, 0}, {kWhitePatch, kWhitePatch}, white.data());
    // The first row starts 5 texels in and 5 tall, so neither it nor the rows below can overwrite
    // the 4 by 4 white patch.
    glyphShelf = {{kWhitePatch + kPadding, 0}, kWhitePatch + kPadding, 0, kSize};
}

void GlyphAtlas::Store(glm::ivec2 at, glm::ivec2 size, const std::uint8_t* alpha) {
    glBindTexture(GL_TEXTURE_2D, texture);
    // Rows are tightly packed bytes; the default alignment of 4 would misread widths that are not
    // a multiple of 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE, alpha);
    uploadedTexels += static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
}

glm::vec2 GlyphAtlas::WhiteUv() const {
    // The middle of the patch, texel position (2, 2), has white on all sides, so sampling there
    // reads full alpha.
    return glm::vec2(kWhitePatch * 0.5f) / glm::vec2(kSize, kHeight);
}

}  // namespace fw
