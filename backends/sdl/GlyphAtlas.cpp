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
}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const GlyphKey& k) const {
    return std::hash<std::uint64_t>{}((static_cast<std::uint64_t>(std::get<0>(k)) << 10) ^
                                      (static_cast<std::uint64_t>(std::get<1>(k)) << 1) ^
                                      static_cast<std::uint64_t>(std::get<2>(k)));
}

GlyphAtlas::GlyphAtlas() {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kSize, kSize, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    // Glyphs are drawn at their own pixel size, so nearest sampling keeps them sharp.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    Reset();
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
    return glyphs.emplace(GlyphKey{character, size, bold}, Rasterise(character, size, bold))
        .first->second;
}

GlyphAtlas::Glyph GlyphAtlas::Rasterise(char32_t character, int size, bool bold) {
    Glyph glyph;
    TTF_Font* font = Font(size, bold);
    if (!font) {
        return glyph;
    }
    TTF_Font* source = TTF_GlyphIsProvided32(font, character) ? font : FallbackFont(size, bold);
    if (!source || !TTF_GlyphIsProvided32(source, character)) {
        return glyph;
    }
    int minX = 0;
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
    if (!Reserve(inked, at)) {
        Reset();
        if (!Reserve(inked, at)) {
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
    glyph.size = inked;
    glyph.offset = {cellLeft + low.x, low.y};
    glyph.uvMin = glm::vec2(at) / static_cast<float>(kSize);
    glyph.uvMax = glm::vec2(at + inked) / static_cast<float>(kSize);
}

bool GlyphAtlas::Reserve(glm::ivec2 size, glm::ivec2& at) {
    if (size.x + kPadding > kSize || size.y + kPadding > kSize) {
        return false;
    }
    if (cursor.x + size.x + kPadding > kSize) {
        cursor = {0, cursor.y + rowHeight};
        rowHeight = 0;
    }
    if (cursor.y + size.y + kPadding > kSize) {
        return false;
    }
    at = cursor;
    cursor.x += size.x + kPadding;
    rowHeight = std::max(rowHeight, size.y + kPadding);
    return true;
}

// Starts the atlas over when it is full: the glyphs in use this frame come back on demand.
void GlyphAtlas::Reset() {
    glyphs.clear();
    std::vector<std::uint8_t> blank(static_cast<std::size_t>(kSize) * kSize, 0);
    Store({0, 0}, {kSize, kSize}, blank.data());
    const std::vector<std::uint8_t> white(kWhitePatch * kWhitePatch, 255);
    Store({0, 0}, {kWhitePatch, kWhitePatch}, white.data());
    cursor = {kWhitePatch + kPadding, 0};
    rowHeight = kWhitePatch + kPadding;
}

void GlyphAtlas::Store(glm::ivec2 at, glm::ivec2 size, const std::uint8_t* alpha) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, size.x, size.y, GL_RED, GL_UNSIGNED_BYTE, alpha);
    uploadedTexels += static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
}

glm::vec2 GlyphAtlas::WhiteUv() const {
    return glm::vec2(kWhitePatch * 0.5f) / static_cast<float>(kSize);
}

}  // namespace fw
