#pragma once

#include <epoxy/gl.h>

#include <array>
#include <cstdint>
#include <glm/ext/vector_int2_sized.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <vector>

#include "backends/sdl/GlProgram.h"
#include "backends/sdl/StreamBuffer.h"

namespace fw {

class GlyphAtlas;

// Collects screen-space triangles (UI, text, overlays) and draws them in as few calls as
// possible: one per clip rectangle and run of opaque plain colour, which needs no blending.
// Coordinates are pixels with the origin at the bottom-left. Everything samples one texture (the
// glyph atlas); solid shapes use its white patch.
class SpriteBatch {
  public:
    struct Vertex {
        glm::vec2 position;
        glm::vec2 uv;
        std::uint32_t color;  // RGBA, 8 bits each
    };
    // What the frame since Begin asked of the GL: draw calls, vertices sent and the pixels its
    // triangles cover (each one blended, overlaps counted as often as they are drawn).
    struct Counts {
        std::size_t draws = 0;
        std::size_t vertices = 0;
        double coveredPixels = 0.0;
    };

    SpriteBatch();
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    const std::string& Error() const {
        return program.Error().empty() ? solidProgram.Error() : program.Error();
    }

    void Begin(glm::ivec2 screen, GlyphAtlas& atlas);
    void End();

    // Restricts what follows to a rectangle (x, y, width, height); nullopt lifts the limit.
    void SetClip(std::optional<glm::vec4> rect);

    void Rect(glm::vec4 rect, glm::vec4 color);
    void TexturedRect(glm::vec4 rect, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color);
    void Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec4 color);
    // A filled pie slice of an ellipse inside rect, from startTurns, sweeping `turns` of a full
    // circle counter-clockwise (negative sweeps clockwise).
    void Pie(glm::vec4 rect, float startTurns, float turns, glm::vec4 color);
    // A rectangle with rounded corners of the given radius.
    void RoundedRect(glm::vec4 rect, float radius, glm::vec4 color);
    // A rounded rectangle with a hole through the run of its straight sides, for what shows of
    // something that lies under an opaque shape: the hole reaches from `inset` in from either
    // side and from holeBottom up to holeTop, which lie between its corners.
    void RoundedRectWithHole(glm::vec4 rect, float radius, float inset, float holeBottom,
                             float holeTop, glm::vec4 color);
    // The band along the inside of a rounded rectangle's edge, `width` deep: what is left of it
    // once the same shape shrunk by width on every side (radius less width) is taken out, so that
    // the two tile the whole without overlapping. The width reaches no further than the radius.
    void RoundedFrame(glm::vec4 rect, float radius, float width, glm::vec4 color);

    // Between these the corners of the rounded shapes drawn are gathered, and at the end each
    // corner whose triangles share one colour and do not overlap is drawn as one square of
    // the atlas that covers the same pixels with the same shades: a software rasteriser pays
    // for every thin triangle of an arc. They nest; the shapes drawn between must not overlap.
    void BeginCorners();
    void EndCorners();
    // Off, corners are drawn as their triangles and every shape blends through the atlas, as
    // a batch without these shortcuts would draw them: for comparing the two.
    void SetShortcuts(bool on) { shortcuts = on; }

    static std::uint32_t Pack(glm::vec4 color);
    const Counts& FrameCounts() const { return counts; }

  private:
    // Vertices drawn in one call: opaque plain colours without the atlas or blending.
    struct Run {
        bool opaque;
        std::size_t first;
        std::size_t count;
    };
    struct Captured {
        glm::vec2 corners[3];
        std::uint32_t color;
    };
    // The rasteriser's steps per pixel, as it snaps vertices.
    static constexpr std::int64_t kSubpixels = 256;

    void Flush();
    void Count();
    // Puts the vertices just added into the current run, or starts a new one.
    void Extend(bool opaque, std::size_t added);
    void PushQuad(glm::vec4 rect, glm::vec2 uvMin, glm::vec2 uvMax, std::uint32_t color);
    // A corner of a rounded rectangle: 0 upper right, then counter-clockwise.
    void CornerPie(int which, glm::vec4 rect, glm::vec4 color);
    bool DrawAsPiece(const std::vector<Captured>& triangles);
    bool Rasterise(const std::vector<Captured>& triangles, glm::i64vec2 from, glm::ivec2 size,
                   bool oneAlpha);
    glm::i64vec2 Snapped(glm::vec2 point) const;
    static std::int64_t Cross(glm::i64vec2 u, glm::i64vec2 v);
    static bool Covers(glm::i64vec2 a, glm::i64vec2 b, glm::i64vec2 point);
    static glm::i64vec2 FloorDiv(glm::i64vec2 fixed);
    // The scissor's whole pixels for a clip rectangle.
    static glm::ivec4 ScissorBox(glm::vec4 rect);
    // Whether a box lies wholly where nothing can show: off the screen or outside the clip.
    bool Outside(glm::vec2 low, glm::vec2 high) const;
    static int ArcSegments(float radius, float turns);
    // A corner's quarter ring around centre between two radii.
    void QuarterRing(int which, glm::vec2 centre, float inner, float outer, glm::vec4 color);

    GlProgram program;
    GlProgram solidProgram;
    StreamBuffer buffer;
    GLuint vertexArray = 0;
    std::vector<Vertex> vertices;
    std::vector<Run> runs;
    glm::ivec2 screen{1};
    GlyphAtlas* atlas = nullptr;
    glm::vec2 white{0.0f};
    std::optional<glm::vec4> clip;
    glm::vec4 bounds{0.0f};  // left, bottom, right, top: what the screen and the clip let show
    Counts counts;
    int capturing = 0;
    int corner = -1;  // the corner the triangles being made belong to, while gathering
    std::array<std::vector<Captured>, 4> corners;
    std::vector<glm::i64vec2> snapped;
    std::vector<std::int32_t> pieceKey;
    std::vector<std::uint8_t> pieceAlpha;
    std::vector<bool> pieceCovered;
    bool shortcuts = true;
};

}  // namespace fw
