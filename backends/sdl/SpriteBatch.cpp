/*
 * Collects screen-space rectangles, glyph quads and round shapes as coloured triangles in one
 * vertex list and draws them in call order. Begin has to come first in a frame; the drawing calls
 * then append vertices and extend the current run, and a change of clip or End sends the list to
 * GL. Rounded corners take another path: their triangles are captured between BeginCorners and
 * EndCorners, painted once into a picture in the glyph atlas, and drawn from there as one quad. A
 * corner that does not suit this is drawn as its triangles.
 */
#include "backends/sdl/SpriteBatch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vector_relational.hpp>
#include <limits>
#include <utility>

#include "backends/sdl/GlyphAtlas.h"
#include "backends/sdl/ShaderSources.h"

namespace fw {

namespace {
// GL takes a byte offset into the bound buffer in the form of a pointer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}
// Arcs are cut into pieces about this many pixels long: small corners get few triangles,
// which matters to software rasterisers that pay for every thin one.
constexpr float kArcPixelsPerSegment = 6.0f;
// A quarter corner therefore gets between 2 and 16 pieces.
constexpr float kMinSegmentsPerTurn = 8.0f;
constexpr float kMaxSegmentsPerTurn = 64.0f;
// Pack puts alpha in the top byte, so these two masks split a packed colour into its RGB part and
// its alpha.
constexpr std::uint32_t kRgbMask = 0x00FFFFFFu;
constexpr std::uint32_t kOpaque = 0xFF000000u;
// An opaque shape smaller than this many pixels stays in the blended run: a draw call of its
// own would cost more than blending it.
constexpr float kOpaqueRunPixels = 4096.0f;
// Corners larger than this many pixels a side are drawn as their triangles.
constexpr int kMaxPiece = 128;
}  // namespace

SpriteBatch::SpriteBatch() {
    program.Build(ShaderSources::kSpriteVertex, ShaderSources::kSpriteFragment);
    solidProgram.Build(ShaderSources::kSpriteVertex, ShaderSources::kSpriteSolidFragment);
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    // The attribute pointers below record the array buffer bound when they are set, so the buffer
    // has to come first.
    buffer.Upload(nullptr, 0);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          Offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    // Normalised, so the bytes 0 to 255 reach the shader as 0.0 to 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          Offset(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

SpriteBatch::~SpriteBatch() {
    glDeleteVertexArrays(1, &vertexArray);
}

// Clamping comes first, so that an out-of-range value cannot spill into the next channel. Each
// channel is rounded: 0.5 becomes 128, and opaque red packs to 0xFF0000FF.
std::uint32_t SpriteBatch::Pack(glm::vec4 color) {
    const auto channel = [](float v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    // Little-endian memory order R, G, B, A, as the vertex format reads it.
    return channel(color.r) | channel(color.g) << 8 | channel(color.b) << 16 |
           channel(color.a) << 24;
}

void SpriteBatch::Begin(glm::ivec2 screenSize, GlyphAtlas& glyphs) {
    // At least one pixel each way, because the vertex shader and Snapped both divide by the screen
    // size.
    screen = glm::max(screenSize, glm::ivec2(1));
    atlas = &glyphs;
    atlas->StartFrame();
    // Plain shapes carry this one coordinate at every corner, so they can share a program and a
    // draw call with text.
    white = glyphs.WhiteUv();
    clip.reset();
    runs.clear();
    bounds = {0.0f, 0.0f, static_cast<float>(screen.x), static_cast<float>(screen.y)};
    // Vertices left from a frame that was not ended are dropped, not drawn.
    vertices.clear();
    counts = {};
}

void SpriteBatch::End() {
    Flush();
    glDisable(GL_SCISSOR_TEST);
}

void SpriteBatch::SetClip(std::optional<glm::vec4> rect) {
    // Setting the same clip again keeps the batch whole and saves a draw call.
    if (rect == clip) {
        return;
    }
    // Flush reads clip as it draws, so what was collected under the old clip has to go out before
    // it changes.
    Flush();
    clip = rect;
    bounds = {0.0f, 0.0f, static_cast<float>(screen.x), static_cast<float>(screen.y)};
    if (clip) {
        const glm::ivec4 box = ScissorBox(*clip);
        // The scissor box holds a corner and a size, bounds two corners: a box of {10, 20, 100,
        // 50} on an 800 by 600 screen gives {10, 20, 110, 70}.
        bounds = {std::max(bounds.x, static_cast<float>(box.x)),
                  std::max(bounds.y, static_cast<float>(box.y)),
                  std::min(bounds.z, static_cast<float>(box.x + box.z)),
                  std::min(bounds.w, static_cast<float>(box.y + box.w))};
    }
}

// The corner is rounded down and the size up: {10.4, 5, 20.2, 8} becomes {10, 5, 21, 8}. A
// negative size becomes 0, since glScissor rejects negative ones.
glm::ivec4 SpriteBatch::ScissorBox(glm::vec4 r) {
    return {static_cast<GLint>(std::floor(r.x)), static_cast<GLint>(std::floor(r.y)),
            static_cast<GLsizei>(std::max(std::ceil(r.z), 0.0f)),
            static_cast<GLsizei>(std::max(std::ceil(r.w), 0.0f))};
}

// A shape that only touches the bounds counts as outside, as it would cover no pixel there.
bool SpriteBatch::Outside(glm::vec2 low, glm::vec2 high) const {
    return high.x <= bounds.x || high.y <= bounds.y || low.x >= bounds.z || low.y >= bounds.w;
}

void SpriteBatch::Flush() {
    if (vertices.empty() || !atlas) {
        return;
    }
    // Paint order alone decides what lies on top. Culling is off because a Pie with a negative
    // sweep winds its triangles clockwise.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Alpha has its own factors so that coverage adds up: half over half leaves 0.75 in the
    // target.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (clip) {
        glEnable(GL_SCISSOR_TEST);
        const glm::ivec4 box = ScissorBox(*clip);
        glScissor(box.x, box.y, box.z, box.w);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas->Texture());
    glBindVertexArray(vertexArray);
    buffer.Upload(vertices.data(), vertices.size() * sizeof(Vertex));
    // Each run is a stretch of the one uploaded buffer, and drawing them in list order keeps later
    // shapes above earlier ones.
    for (const Run& run : runs) {
        // An opaque plain colour would come out of the blend and the atlas' white unchanged.
        GlProgram& used = run.opaque ? solidProgram : program;
        if (run.opaque) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
        }
        used.Use();
        glUniform2f(used.Uniform("uScreen"), static_cast<float>(screen.x),
                    static_cast<float>(screen.y));
        glUniform1i(used.Uniform("uAtlas"), 0);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
    }
    // The last run may have turned blending off.
    glEnable(GL_BLEND);
    glBindVertexArray(0);
    // Reads the vertices and runs, so it has to come before they are cleared.
    Count();
    vertices.clear();
    runs.clear();
}

// Called after the vertices were appended, so a new run starts at the list's size less the added
// ones: 6 added to make 18 start at 12. With shortcuts off everything joins the blended run.
void SpriteBatch::Extend(bool opaque, std::size_t added) {
    opaque = opaque && shortcuts;
    if (runs.empty() || runs.back().opaque != opaque) {
        runs.push_back({opaque, vertices.size() - added, 0});
    }
    runs.back().count += added;
}

void SpriteBatch::Count() {
    counts.draws += runs.size();
    counts.vertices += vertices.size();
    // Half the cross product is a triangle's area, so a 100 by 50 rectangle adds 5000. Overlaps
    // count again, and parts beyond the clip count too.
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        const glm::vec2 u = vertices[i + 1].position - vertices[i].position;
        const glm::vec2 v = vertices[i + 2].position - vertices[i].position;
        counts.coveredPixels += 0.5 * std::abs(static_cast<double>(u.x * v.y - u.y * v.x));
    }
}

void SpriteBatch::Rect(glm::vec4 rect, glm::vec4 color) {
    // Cut to what can show: the bounds are whole pixels, so the pixel centres inside stay the
    // same, and a dim far larger than the screen costs no more than the screen.
    const glm::vec2 low{rect.x, rect.y};
    const glm::vec2 high{rect.x + rect.z, rect.y + rect.w};
    const glm::vec2 boundsLow{bounds.x, bounds.y};
    const glm::vec2 boundsHigh{bounds.z, bounds.w};
    if (glm::any(glm::lessThan(low, boundsLow)) || glm::any(glm::greaterThan(high, boundsHigh))) {
        const glm::vec2 from = glm::max(low, boundsLow);
        // A rectangle wholly outside ends up with a size of zero or less, which TexturedRect
        // drops: from 900 to 950 on a screen 800 wide gives a width of -100.
        rect = {from, glm::min(high, boundsHigh) - from};
    }
    TexturedRect(rect, white, white, color);
}

void SpriteBatch::TexturedRect(glm::vec4 r, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color) {
    if (color.a <= 0.0f || r.z <= 0.0f || r.w <= 0.0f ||
        Outside({r.x, r.y}, {r.x + r.z, r.y + r.w})) {
        return;
    }
    PushQuad(r, uvMin, uvMax, Pack(color));
}

void SpriteBatch::PushQuad(glm::vec4 r, glm::vec2 uvMin, glm::vec2 uvMax, std::uint32_t c) {
    // uvMin is the top-left texel (atlas rows run downwards), drawn at the top of the rectangle.
    const Vertex bottomLeft{{r.x, r.y}, {uvMin.x, uvMax.y}, c};
    const Vertex bottomRight{{r.x + r.z, r.y}, {uvMax.x, uvMax.y}, c};
    const Vertex topRight{{r.x + r.z, r.y + r.w}, {uvMax.x, uvMin.y}, c};
    const Vertex topLeft{{r.x, r.y + r.w}, {uvMin.x, uvMin.y}, c};
    vertices.insert(vertices.end(),
                    {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
    // Only a plain quad with alpha 255 and enough area leaves the blended run: 64 by 64 pixels is
    // just enough. A glyph has to blend at its edges, so it stays blended whatever its size.
    Extend(uvMin == white && uvMax == white && (c & kOpaque) == kOpaque &&
               r.z * r.w >= kOpaqueRunPixels,
           6);
}

void SpriteBatch::Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec4 color) {
    if (color.a <= 0.0f || Outside(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)))) {
        return;
    }
    const std::uint32_t packed = Pack(color);
    // Inside a corner the triangle is kept for EndCorners instead of drawn. The test above has
    // already dropped triangles outside the bounds, so a corner cut by them is captured with fewer
    // triangles.
    if (capturing > 0 && corner >= 0) {
        corners[static_cast<std::size_t>(corner)].push_back({{a, b, c}, packed});
        return;
    }
    vertices.insert(vertices.end(), {{a, white, packed}, {b, white, packed}, {c, white, packed}});
    // The cross product is twice the area, hence the doubled limit.
    Extend((packed & kOpaque) == kOpaque &&
               std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) >=
                   2.0f * kOpaqueRunPixels,
           3);
}

// A radius of 12 gives about 12.6 pieces per turn, so a quarter turn is cut into 4. Even a sweep
// of zero gets one, which keeps Pie from dividing by zero.
int SpriteBatch::ArcSegments(float radius, float turns) {
    const float perTurn = std::clamp(glm::two_pi<float>() * radius / kArcPixelsPerSegment,
                                     kMinSegmentsPerTurn, kMaxSegmentsPerTurn);
    return std::max(1, static_cast<int>(std::ceil(std::abs(turns) * perTurn)));
}

// Angles are in turns, counter-clockwise from the right, and the sweep is held to one full turn
// either way. A rectangle that is not square gives an ellipse.
void SpriteBatch::Pie(glm::vec4 r, float startTurns, float turns, glm::vec4 color) {
    const float sweep = std::clamp(turns, -1.0f, 1.0f);
    const glm::vec2 centre{r.x + r.z * 0.5f, r.y + r.w * 0.5f};
    const glm::vec2 radius{r.z * 0.5f, r.w * 0.5f};
    const int segments = ArcSegments(std::max(radius.x, radius.y), sweep);
    const auto at = [&](int i) {
        const float turn =
            startTurns + sweep * static_cast<float>(i) / static_cast<float>(segments);
        const float angle = turn * glm::two_pi<float>();
        return centre + radius * glm::vec2(std::cos(angle), std::sin(angle));
    };
    for (int i = 0; i < segments; ++i) {
        // Neighbouring slices compute their shared point with the same expression, so the edges
        // match exactly and leave no gap.
        Triangle(centre, at(i), at(i + 1), color);
    }
}

void SpriteBatch::RoundedRect(glm::vec4 r, float radius, glm::vec4 color) {
    // No more than half the shorter side: 100 by 40 with a radius of 30 gives 20, and the side
    // strips then have no height and are dropped.
    const float k = std::min({radius, r.z * 0.5f, r.w * 0.5f});
    if (k < 0.5f) {
        Rect(r, color);
        return;
    }
    // A full-height middle and two side strips leave just the corner squares to the pies. The
    // pieces do not overlap, so a see-through colour stays even.
    Rect({r.x + k, r.y, r.z - 2 * k, r.w}, color);
    Rect({r.x, r.y + k, k, r.w - 2 * k}, color);
    Rect({r.x + r.z - k, r.y + k, k, r.w - 2 * k}, color);
    const float d = 2 * k;
    BeginCorners();
    // Corners are numbered counter-clockwise from the top right, which CornerPie turns into the
    // starting quarter turn. Each rectangle is the box of the whole circle, of which a quarter is
    // drawn.
    CornerPie(0, {r.x + r.z - d, r.y + r.w - d, d, d}, color);
    CornerPie(1, {r.x, r.y + r.w - d, d, d}, color);
    CornerPie(2, {r.x, r.y, d, d}, color);
    CornerPie(3, {r.x + r.z - d, r.y, d, d}, color);
    EndCorners();
}

void SpriteBatch::RoundedRectWithHole(glm::vec4 r, float radius, float inset, float holeBottom,
                                      float holeTop, glm::vec4 color) {
    const float k = std::min({radius, r.z * 0.5f, r.w * 0.5f});
    const float top = r.y + r.w;
    // A hole that is empty or reaches into the height of the corners is left out, and the whole
    // shape is filled.
    if (k < 0.5f || holeBottom < r.y + k || holeTop > top - k || holeTop <= holeBottom) {
        RoundedRect(r, radius, color);
        return;
    }
    // RoundedRect's pieces, each cut short at the hole, and the two strips beside it.
    const float d = 2 * k;
    // For a shape 100 high with corners of 10 and a hole from 20 to 80, this middle piece is 20
    // high and the side pieces next to it are 10.
    Rect({r.x + k, r.y, r.z - d, holeBottom - r.y}, color);
    Rect({r.x, r.y + k, k, holeBottom - r.y - k}, color);
    Rect({r.x + r.z - k, r.y + k, k, holeBottom - r.y - k}, color);
    Rect({r.x + k, holeTop, r.z - d, top - holeTop}, color);
    Rect({r.x, holeTop, k, top - k - holeTop}, color);
    Rect({r.x + r.z - k, holeTop, k, top - k - holeTop}, color);
    Rect({r.x, holeBottom, inset, holeTop - holeBottom}, color);
    Rect({r.x + r.z - inset, holeBottom, inset, holeTop - holeBottom}, color);
    BeginCorners();
    CornerPie(0, {r.x + r.z - d, top - d, d, d}, color);
    CornerPie(1, {r.x, top - d, d, d}, color);
    CornerPie(2, {r.x, r.y, d, d}, color);
    CornerPie(3, {r.x + r.z - d, r.y, d, d}, color);
    EndCorners();
}

void SpriteBatch::RoundedFrame(glm::vec4 r, float radius, float width, glm::vec4 color) {
    const float k = std::min({radius, r.z * 0.5f, r.w * 0.5f});
    // Capped at the corner radius, so the inner radius k - d cannot go below zero.
    const float d = std::min(width, k);
    if (d <= 0.0f || color.a <= 0.0f) {
        return;
    }
    // The straight runs between the corners, then the corners' quarter rings; the inner shape's
    // corners share their centres with the outer's, as RoundedRect lays them out.
    Rect({r.x + k, r.y, r.z - 2 * k, d}, color);
    Rect({r.x + k, r.y + r.w - d, r.z - 2 * k, d}, color);
    Rect({r.x, r.y + k, d, r.w - 2 * k}, color);
    Rect({r.x + r.z - d, r.y + k, d, r.w - 2 * k}, color);
    BeginCorners();
    QuarterRing(0, {r.x + r.z - k, r.y + r.w - k}, k - d, k, color);
    QuarterRing(1, {r.x + k, r.y + r.w - k}, k - d, k, color);
    QuarterRing(2, {r.x + k, r.y + k}, k - d, k, color);
    QuarterRing(3, {r.x + r.z - k, r.y + k}, k - d, k, color);
    EndCorners();
}

void SpriteBatch::CornerPie(int which, glm::vec4 rect, glm::vec4 color) {
    // Tells Triangle which corner's list to fill; it goes back to -1 so that later triangles are
    // drawn directly.
    corner = which;
    Pie(rect, 0.25f * static_cast<float>(which), 0.25f, color);
    corner = -1;
}

void SpriteBatch::QuarterRing(int which, glm::vec2 centre, float inner, float outer,
                              glm::vec4 color) {
    corner = which;
    const float startTurns = 0.25f * static_cast<float>(which);
    // Each arc is cut as a corner of that radius would be, so that the ring meets the shapes
    // inside and outside it edge to edge; the strip between them steps along whichever arc's
    // next point comes first.
    const int innerSegments = ArcSegments(inner, 0.25f);
    const int outerSegments = ArcSegments(outer, 0.25f);
    const auto at = [&](int i, int segments, float reach) {
        const float turn =
            startTurns + 0.25f * static_cast<float>(i) / static_cast<float>(segments);
        const float angle = turn * glm::two_pi<float>();
        return centre + reach * glm::vec2(std::cos(angle), std::sin(angle));
    };
    int i = 0;
    int o = 0;
    while (i < innerSegments || o < outerSegments) {
        // Compares the next points' shares of the arc, multiplied out to stay in whole numbers; a
        // tie goes to the outer arc. With 2 inner and 3 outer pieces the steps run outer, inner,
        // outer, outer, inner.
        const bool outerNext =
            o < outerSegments &&
            (i == innerSegments || (o + 1) * innerSegments <= (i + 1) * outerSegments);
        if (outerNext) {
            Triangle(at(i, innerSegments, inner), at(o, outerSegments, outer),
                     at(o + 1, outerSegments, outer), color);
            ++o;
        } else {
            Triangle(at(i, innerSegments, inner), at(o, outerSegments, outer),
                     at(i + 1, innerSegments, inner), color);
            ++i;
        }
    }
    corner = -1;
}

// Calls nest, and only the outermost EndCorners draws. Shapes laid over each other between them,
// such as a fill and its frame, thus gather each corner into one piece.
void SpriteBatch::BeginCorners() {
    ++capturing;
}

void SpriteBatch::EndCorners() {
    if (--capturing > 0) {
        return;
    }
    for (std::vector<Captured>& triangles : corners) {
        // The corners land on top of the straight parts drawn since BeginCorners. Without
        // shortcuts, or when the piece is refused, the captured triangles go into the blended run
        // in the order they came.
        if (!shortcuts || !DrawAsPiece(triangles)) {
            for (const Captured& t : triangles) {
                for (const glm::vec2 p : t.corners) {
                    vertices.push_back({p, white, t.color});
                }
                Extend(false, 3);
            }
        }
        triangles.clear();
    }
}

// Keeps the shader's steps in float rather than simply scaling p, because the rounding on the way
// can move a point by one step and change which pixels are covered.
glm::i64vec2 SpriteBatch::Snapped(glm::vec2 p) const {
    // Where the vertex shader and the viewport put the point, in the rasteriser's steps.
    const glm::vec2 size{screen};
    const glm::vec2 ndc = p / size * 2.0f - 1.0f;
    const glm::vec2 window = ndc * (size * 0.5f) + size * 0.5f;
    return {std::llround(window.x * kSubpixels), std::llround(window.y * kSubpixels)};
}

bool SpriteBatch::DrawAsPiece(const std::vector<Captured>& triangles) {
    if (triangles.empty()) {
        return true;
    }
    const std::uint32_t first = triangles.front().color;
    bool oneAlpha = true;
    snapped.clear();
    glm::i64vec2 low{std::numeric_limits<std::int64_t>::max()};
    glm::i64vec2 high{std::numeric_limits<std::int64_t>::min()};
    for (const Captured& t : triangles) {
        // The quad that draws the piece carries one RGB value, so a corner of mixed colours has to
        // stay triangles.
        if ((t.color & kRgbMask) != (first & kRgbMask)) {
            return false;
        }
        // With one alpha throughout, the picture holds plain coverage and the quad brings the
        // alpha, so one picture serves every colour and fade. Otherwise the picture holds the
        // alphas themselves.
        oneAlpha = oneAlpha && t.color == first;
        for (const glm::vec2 p : t.corners) {
            snapped.push_back(Snapped(p));
            low = glm::min(low, snapped.back());
            high = glm::max(high, snapped.back());
        }
    }
    // Every pixel whose centre a triangle may cover; the square's edges run between pixels.
    const glm::i64vec2 from = FloorDiv(low);
    // Measured before narrowing, so that a shape far off the screen cannot wrap round.
    const glm::i64vec2 span = FloorDiv(high) - from + std::int64_t{1};
    if (span.x > kMaxPiece || span.y > kMaxPiece) {
        return false;
    }
    const glm::ivec2 size{span};
    // The key is the size, the kind and every corner measured from the whole pixel at the lower
    // left. The same corner moved by whole pixels finds the same picture; moved by part of a pixel
    // it needs its own.
    pieceKey.assign({size.x, size.y, oneAlpha ? 1 : 0});
    for (std::size_t i = 0; i < snapped.size(); ++i) {
        const glm::i64vec2 at = snapped[i] - from * kSubpixels;
        pieceKey.insert(pieceKey.end(),
                        {static_cast<std::int32_t>(at.x), static_cast<std::int32_t>(at.y)});
        // The alpha follows the third corner of its triangle, since here it is part of the
        // picture.
        if (!oneAlpha && i % 3 == 2) {
            pieceKey.push_back(static_cast<std::int32_t>(triangles[i / 3].color >> 24));
        }
    }
    const GlyphAtlas::Glyph* piece = atlas->FindPiece(pieceKey);
    if (!piece) {
        // Reached only for a key not found in the atlas; a refusal here or a null from AddPiece
        // sends the corner back to EndCorners as triangles.
        if (!Rasterise(triangles, from, size, oneAlpha)) {
            return false;
        }
        piece = atlas->AddPiece(pieceKey, size, pieceAlpha.data());
        if (!piece) {
            return false;
        }
    }
    // When the picture already holds the alphas, the quad has to be opaque or they would be
    // applied twice.
    const std::uint32_t color = oneAlpha ? first : (first & kRgbMask) | kOpaque;
    PushQuad({static_cast<float>(from.x), static_cast<float>(from.y), static_cast<float>(size.x),
              static_cast<float>(size.y)},
             piece->uvMin, piece->uvMax, color);
    return true;
}

// Which pixel centres each triangle covers, as the GL decides it: inside all three edges, or
// on an edge that the fill rule gives to this side; false when two triangles share a pixel,
// which one picture cannot blend twice.
bool SpriteBatch::Rasterise(const std::vector<Captured>& triangles, glm::i64vec2 from,
                            glm::ivec2 size, bool oneAlpha) {
    // Relies on DrawAsPiece having just filled snapped, with three points per triangle in the same
    // order.
    const auto count = static_cast<std::size_t>(size.x * size.y);
    pieceAlpha.assign(count, 0);
    pieceCovered.assign(count, false);
    for (std::size_t t = 0; t < triangles.size(); ++t) {
        glm::i64vec2 a = snapped[3 * t];
        glm::i64vec2 b = snapped[3 * t + 1];
        glm::i64vec2 c = snapped[3 * t + 2];
        // Twice the signed area: zero covers no pixel, and a negative one means clockwise, which
        // the swap below turns round because Covers expects counter-clockwise.
        const std::int64_t area = Cross(b - a, c - a);
        if (area == 0) {
            continue;
        }
        if (area < 0) {
            std::swap(b, c);
        }
        const std::uint8_t alpha =
            oneAlpha ? 255 : static_cast<std::uint8_t>(triangles[t].color >> 24);
        const glm::i64vec2 low = FloorDiv(glm::min(a, glm::min(b, c))) - from;
        const glm::i64vec2 high = FloorDiv(glm::max(a, glm::max(b, c))) - from;
        for (std::int64_t y = low.y; y <= high.y; ++y) {
            for (std::int64_t x = low.x; x <= high.x; ++x) {
                const glm::i64vec2 centre =
                    (from + glm::i64vec2(x, y)) * kSubpixels + kSubpixels / 2;
                if (!Covers(a, b, centre) || !Covers(b, c, centre) || !Covers(c, a, centre)) {
                    continue;
                }
                // The picture's rows run downwards while y runs up, so in a piece 8 high y = 0
                // goes to row 7. PushQuad then draws row 0 at the top.
                const auto at = static_cast<std::size_t>((size.y - 1 - y) * size.x + x);
                if (pieceCovered[at]) {
                    return false;
                }
                pieceCovered[at] = true;
                pieceAlpha[at] = alpha;
            }
        }
    }
    return true;
}

// Positive when v points counter-clockwise from u. The products are taken in 64 bits, as snapped
// coordinates are pixels times kSubpixels.
std::int64_t SpriteBatch::Cross(glm::i64vec2 u, glm::i64vec2 v) {
    return u.x * v.y - u.y * v.x;
}

// Whether a point lies inside the edge from a to b of a counter-clockwise triangle; a point on
// it counts for the triangle when the edge runs downwards or, level, to the right.
bool SpriteBatch::Covers(glm::i64vec2 a, glm::i64vec2 b, glm::i64vec2 point) {
    const std::int64_t side = Cross(b - a, point - a);
    if (side != 0) {
        return side > 0;
    }
    const glm::i64vec2 d = b - a;
    // Two triangles with the same winding run along a shared edge in opposite directions, so
    // exactly one of them claims a pixel centre on it: no gap, and no pixel covered twice.
    return d.y < 0 || (d.y == 0 && d.x > 0);
}

glm::i64vec2 SpriteBatch::FloorDiv(glm::i64vec2 fixed) {
    const auto down = [](std::int64_t v) {
        // Plain division rounds towards zero, which would put points left of or below the screen
        // in the wrong pixel. With 16 steps to a pixel, -1 and -16 both give -1, and -17 gives -2.
        return v >= 0 ? v / kSubpixels : -((-v + kSubpixels - 1) / kSubpixels);
    };
    return {down(fixed.x), down(fixed.y)};
}

}  // namespace fw
