#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace fw {

// Glyphs rasterised by SDL2_ttf at the exact pixel size they are shown at, packed into one
// single-channel texture. The texture also holds a white patch so that plain rectangles and
// text share one texture and one draw call. Needs a current GL context.
class GlyphAtlas {
  public:
    struct Glyph {
        glm::vec2 uvMin{0.0f};
        glm::vec2 uvMax{0.0f};
        glm::ivec2 size{0};    // pixels
        glm::ivec2 offset{0};  // from the pen position and the top of the line, y down
        int advance = 0;
    };
    struct Metrics {
        int ascent = 0;
        int lineSkip = 0;
    };

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // Opens the regular and bold faces; false (with a reason in Error()) when either is missing.
    bool Load(const std::string& regularPath, const std::string& boldPath);
    const std::string& Error() const { return error; }

    // A character the font cannot draw comes back empty: no ink, no advance.
    const Glyph& Find(char32_t character, int pixelSize, bool bold);
    Metrics FontMetrics(int pixelSize, bool bold);
    int Kerning(char32_t previous, char32_t character, int pixelSize, bool bold);

    GLuint Texture() const { return texture; }
    // Texels sent to the GPU since the atlas was made, the blank start included.
    std::size_t UploadedTexels() const { return uploadedTexels; }
    glm::vec2 WhiteUv() const;

    static constexpr int kSize = 1024;
    static constexpr int kMinPixelSize = 4;
    static constexpr int kMaxPixelSize = 256;
    // The interface's two faces: a plain one for body text and a friendly rounded display face
    // for titles, buttons and big numbers (bold text). DejaVu stands in where they are missing.
    static constexpr const char* kBodyFont =
        "/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf";
    static constexpr const char* kDisplayFont =
        "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

  private:
    using GlyphKey = std::tuple<char32_t, int, bool>;
    struct KeyHash {
        std::size_t operator()(const GlyphKey& k) const;
    };

    TTF_Font* Font(int pixelSize, bool bold);
    TTF_Font* FallbackFont(int pixelSize, bool bold);
    Glyph Rasterise(char32_t character, int pixelSize, bool bold);
    void Pack(const SDL_Surface& cell, int cellLeft, Glyph& glyph);
    bool Reserve(glm::ivec2 size, glm::ivec2& at);
    void Reset();
    // Copies pixels into the texture; glyphs go to the GPU as they are made.
    void Store(glm::ivec2 at, glm::ivec2 size, const std::uint8_t* alpha);

    std::string error;
    std::string paths[2];
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    std::map<std::pair<int, bool>, TTF_Font*> fallbackFonts;
    std::unordered_map<GlyphKey, Glyph, KeyHash> glyphs;
    GLuint texture = 0;
    // Shelf packing: glyphs fill rows left to right; a row is as tall as its tallest glyph.
    glm::ivec2 cursor{0};
    int rowHeight = 0;
    bool ttfStarted = false;
    std::size_t uploadedTexels = 0;
};

}  // namespace fw
