#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace fw {

// Glyphs rasterised by SDL2_ttf at the exact pixel size they are shown at, packed into one
// single-channel texture. The texture also holds a white patch so that plain rectangles and
// text share one texture and one draw call, and, in its lower half, pieces: coverage pictures
// the sprite batch cuts from its own triangles (a rounded corner and its shadow), so that a
// corner of many thin triangles is drawn as one square. Needs a current GL context.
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

    // A piece stored under key, the whole of what its picture depends on; null when there is
    // none.
    const Glyph* FindPiece(const std::vector<std::int32_t>& key) const;
    // Stores a piece of size pixels, rows top first; null when the pieces' half has no room
    // left this frame.
    const Glyph* AddPiece(std::vector<std::int32_t> key, glm::ivec2 size,
                          const std::uint8_t* alpha);
    // Before each frame: starts the pieces' half over once most of it is used, never during a
    // frame, whose quads may already point into it.
    void StartFrame();

    GLuint Texture() const { return texture; }
    // Texels sent to the GPU since the atlas was made, the blank start included.
    std::size_t UploadedTexels() const { return uploadedTexels; }
    glm::vec2 WhiteUv() const;

    static constexpr int kSize = 1024;  // the width, and the height of the glyphs' half
    static constexpr int kHeight = 2 * kSize;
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
    struct PieceHash {
        std::size_t operator()(const std::vector<std::int32_t>& key) const;
    };
    // Shelf packing: pictures fill rows left to right; a row is as tall as its tallest one.
    struct Shelf {
        glm::ivec2 cursor{0};
        int rowHeight = 0;
        int top = 0;
        int bottom = 0;
        bool Reserve(glm::ivec2 size, glm::ivec2& at);
    };

    TTF_Font* Font(int pixelSize, bool bold);
    TTF_Font* FallbackFont(int pixelSize, bool bold);
    Glyph Rasterise(char32_t character, int pixelSize, bool bold);
    void Pack(const SDL_Surface& cell, int cellLeft, Glyph& glyph);
    void Reset();
    static void Place(Glyph& glyph, glm::ivec2 at, glm::ivec2 size);
    // Copies pixels into the texture; glyphs go to the GPU as they are made.
    void Store(glm::ivec2 at, glm::ivec2 size, const std::uint8_t* alpha);

    std::string error;
    std::string paths[2];
    std::map<std::pair<int, bool>, TTF_Font*> fonts;
    std::map<std::pair<int, bool>, TTF_Font*> fallbackFonts;
    std::unordered_map<GlyphKey, Glyph, KeyHash> glyphs;
    std::unordered_map<std::vector<std::int32_t>, Glyph, PieceHash> pieces;
    GLuint texture = 0;
    Shelf glyphShelf{{0, 0}, 0, 0, kSize};
    Shelf pieceShelf{{0, kSize}, 0, kSize, kHeight};
    bool ttfStarted = false;
    std::size_t uploadedTexels = 0;
};

}  // namespace fw
