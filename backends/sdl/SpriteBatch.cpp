#include "backends/sdl/SpriteBatch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/vector_relational.hpp>

#include "backends/sdl/GlyphAtlas.h"
#include "backends/sdl/ShaderSources.h"

namespace fw {

namespace {
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}
// Arcs are cut into pieces about this many pixels long: small corners get few triangles,
// which matters to software rasterisers that pay for every thin one.
constexpr float kArcPixelsPerSegment = 6.0f;
constexpr float kMinSegmentsPerTurn = 8.0f;
constexpr float kMaxSegmentsPerTurn = 64.0f;
}  // namespace

SpriteBatch::SpriteBatch() {
    program.Build(ShaderSources::kSpriteVertex, ShaderSources::kSpriteFragment);
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    buffer.Upload(nullptr, 0);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          Offset(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          Offset(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

SpriteBatch::~SpriteBatch() {
    glDeleteVertexArrays(1, &vertexArray);
}

std::uint32_t SpriteBatch::Pack(glm::vec4 color) {
    const auto channel = [](float v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    // Little-endian memory order R, G, B, A, as the vertex format reads it.
    return channel(color.r) | channel(color.g) << 8 | channel(color.b) << 16 |
           channel(color.a) << 24;
}

void SpriteBatch::Begin(glm::ivec2 screenSize, GlyphAtlas& glyphs) {
    screen = glm::max(screenSize, glm::ivec2(1));
    atlas = &glyphs;
    white = glyphs.WhiteUv();
    clip.reset();
    bounds = {0.0f, 0.0f, static_cast<float>(screen.x), static_cast<float>(screen.y)};
    vertices.clear();
    counts = {};
}

void SpriteBatch::End() {
    Flush();
    glDisable(GL_SCISSOR_TEST);
}

void SpriteBatch::SetClip(std::optional<glm::vec4> rect) {
    if (rect == clip) {
        return;
    }
    Flush();
    clip = rect;
    bounds = {0.0f, 0.0f, static_cast<float>(screen.x), static_cast<float>(screen.y)};
    if (clip) {
        const glm::ivec4 box = ScissorBox(*clip);
        bounds = {std::max(bounds.x, static_cast<float>(box.x)),
                  std::max(bounds.y, static_cast<float>(box.y)),
                  std::min(bounds.z, static_cast<float>(box.x + box.z)),
                  std::min(bounds.w, static_cast<float>(box.y + box.w))};
    }
}

glm::ivec4 SpriteBatch::ScissorBox(glm::vec4 r) {
    return {static_cast<GLint>(std::floor(r.x)), static_cast<GLint>(std::floor(r.y)),
            static_cast<GLsizei>(std::max(std::ceil(r.z), 0.0f)),
            static_cast<GLsizei>(std::max(std::ceil(r.w), 0.0f))};
}

bool SpriteBatch::Outside(glm::vec2 low, glm::vec2 high) const {
    return high.x <= bounds.x || high.y <= bounds.y || low.x >= bounds.z || low.y >= bounds.w;
}

void SpriteBatch::Flush() {
    if (vertices.empty() || !atlas) {
        return;
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (clip) {
        glEnable(GL_SCISSOR_TEST);
        const glm::ivec4 box = ScissorBox(*clip);
        glScissor(box.x, box.y, box.z, box.w);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    program.Use();
    glUniform2f(program.Uniform("uScreen"), static_cast<float>(screen.x),
                static_cast<float>(screen.y));
    glUniform1i(program.Uniform("uAtlas"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas->Texture());
    glBindVertexArray(vertexArray);
    buffer.Upload(vertices.data(), vertices.size() * sizeof(Vertex));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
    Count();
    vertices.clear();
}

void SpriteBatch::Count() {
    ++counts.draws;
    counts.vertices += vertices.size();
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
        rect = {from, glm::min(high, boundsHigh) - from};
    }
    TexturedRect(rect, white, white, color);
}

void SpriteBatch::TexturedRect(glm::vec4 r, glm::vec2 uvMin, glm::vec2 uvMax, glm::vec4 color) {
    if (color.a <= 0.0f || r.z <= 0.0f || r.w <= 0.0f ||
        Outside({r.x, r.y}, {r.x + r.z, r.y + r.w})) {
        return;
    }
    const std::uint32_t c = Pack(color);
    // uvMin is the top-left texel (atlas rows run downwards), drawn at the top of the rectangle.
    const Vertex bottomLeft{{r.x, r.y}, {uvMin.x, uvMax.y}, c};
    const Vertex bottomRight{{r.x + r.z, r.y}, {uvMax.x, uvMax.y}, c};
    const Vertex topRight{{r.x + r.z, r.y + r.w}, {uvMax.x, uvMin.y}, c};
    const Vertex topLeft{{r.x, r.y + r.w}, {uvMin.x, uvMin.y}, c};
    vertices.insert(vertices.end(),
                    {bottomLeft, bottomRight, topRight, bottomLeft, topRight, topLeft});
}

void SpriteBatch::Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec4 color) {
    if (color.a <= 0.0f || Outside(glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c)))) {
        return;
    }
    const std::uint32_t packed = Pack(color);
    vertices.insert(vertices.end(), {{a, white, packed}, {b, white, packed}, {c, white, packed}});
}

int SpriteBatch::ArcSegments(float radius, float turns) {
    const float perTurn = std::clamp(glm::two_pi<float>() * radius / kArcPixelsPerSegment,
                                     kMinSegmentsPerTurn, kMaxSegmentsPerTurn);
    return std::max(1, static_cast<int>(std::ceil(std::abs(turns) * perTurn)));
}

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
        Triangle(centre, at(i), at(i + 1), color);
    }
}

void SpriteBatch::RoundedRect(glm::vec4 r, float radius, glm::vec4 color) {
    const float k = std::min({radius, r.z * 0.5f, r.w * 0.5f});
    if (k < 0.5f) {
        Rect(r, color);
        return;
    }
    Rect({r.x + k, r.y, r.z - 2 * k, r.w}, color);
    Rect({r.x, r.y + k, k, r.w - 2 * k}, color);
    Rect({r.x + r.z - k, r.y + k, k, r.w - 2 * k}, color);
    const float d = 2 * k;
    Pie({r.x + r.z - d, r.y + r.w - d, d, d}, 0.0f, 0.25f, color);
    Pie({r.x, r.y + r.w - d, d, d}, 0.25f, 0.25f, color);
    Pie({r.x, r.y, d, d}, 0.5f, 0.25f, color);
    Pie({r.x + r.z - d, r.y, d, d}, 0.75f, 0.25f, color);
}

void SpriteBatch::RoundedRectWithHole(glm::vec4 r, float radius, float inset, float holeBottom,
                                      float holeTop, glm::vec4 color) {
    const float k = std::min({radius, r.z * 0.5f, r.w * 0.5f});
    const float top = r.y + r.w;
    if (k < 0.5f || holeBottom < r.y + k || holeTop > top - k || holeTop <= holeBottom) {
        RoundedRect(r, radius, color);
        return;
    }
    // RoundedRect's pieces, each cut short at the hole, and the two strips beside it.
    const float d = 2 * k;
    Rect({r.x + k, r.y, r.z - d, holeBottom - r.y}, color);
    Rect({r.x, r.y + k, k, holeBottom - r.y - k}, color);
    Rect({r.x + r.z - k, r.y + k, k, holeBottom - r.y - k}, color);
    Rect({r.x + k, holeTop, r.z - d, top - holeTop}, color);
    Rect({r.x, holeTop, k, top - k - holeTop}, color);
    Rect({r.x + r.z - k, holeTop, k, top - k - holeTop}, color);
    Rect({r.x, holeBottom, inset, holeTop - holeBottom}, color);
    Rect({r.x + r.z - inset, holeBottom, inset, holeTop - holeBottom}, color);
    Pie({r.x + r.z - d, top - d, d, d}, 0.0f, 0.25f, color);
    Pie({r.x, top - d, d, d}, 0.25f, 0.25f, color);
    Pie({r.x, r.y, d, d}, 0.5f, 0.25f, color);
    Pie({r.x + r.z - d, r.y, d, d}, 0.75f, 0.25f, color);
}

void SpriteBatch::RoundedFrame(glm::vec4 r, float radius, float width, glm::vec4 color) {
    const float k = std::min({radius, r.z * 0.5f, r.w * 0.5f});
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
    QuarterRing({r.x + r.z - k, r.y + r.w - k}, k - d, k, 0.0f, color);
    QuarterRing({r.x + k, r.y + r.w - k}, k - d, k, 0.25f, color);
    QuarterRing({r.x + k, r.y + k}, k - d, k, 0.5f, color);
    QuarterRing({r.x + r.z - k, r.y + k}, k - d, k, 0.75f, color);
}

void SpriteBatch::QuarterRing(glm::vec2 centre, float inner, float outer, float startTurns,
                              glm::vec4 color) {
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
}

}  // namespace fw
