/*
 * Draws the UI through a sprite batch, object by object in the order of a freshly built draw list.
 * Each entry that can show gets its clip set, then its image, then its text, so labels lie over
 * their own background. An image is routed by fill method first and then by the shape its sprite
 * name stands for: radial fills, wheels and rounded surfaces have their own paths, and the rest go
 * to DrawShape. The triangle builders append to vectors passed in; the drawing methods reuse the
 * members polygon and mark for these and clear them before each use.
 */
#include "backends/sdl/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <optional>
#include <utility>

#include "backends/sdl/IconPainter.h"
#include "backends/sdl/SpriteBatch.h"
#include "backends/sdl/SpriteShape.h"
#include "backends/sdl/TextPainter.h"
#include "platform/core/GameObject.h"
#include "platform/render/Palette.h"
#include "platform/ui/Image.h"
#include "platform/ui/SurfaceStyle.h"
#include "platform/ui/Text.h"
#include "platform/ui/Widget.h"

namespace fw {

namespace {

glm::vec4 Xywh(const Rect& r) {
    return {r.min.x, r.min.y, r.size.x, r.size.y};
}

float StartTurns(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Right:
            return 0.0f;
        case FillOrigin::Top:
            return 0.25f;
        case FillOrigin::Left:
            return 0.5f;
        case FillOrigin::Bottom:
            return 0.75f;
    }
    return 0.0f;
}

TextPainter::Align HorizontalOf(TextAlignment a) {
    switch (a) {
        case TextAlignment::UpperLeft:
        case TextAlignment::MiddleLeft:
        case TextAlignment::LowerLeft:
            return TextPainter::Align::Start;
        case TextAlignment::UpperRight:
        case TextAlignment::MiddleRight:
        case TextAlignment::LowerRight:
            return TextPainter::Align::End;
        default:
            return TextPainter::Align::Middle;
    }
}

TextPainter::Align VerticalOf(TextAlignment a) {
    switch (a) {
        case TextAlignment::UpperLeft:
        case TextAlignment::UpperCenter:
        case TextAlignment::UpperRight:
            return TextPainter::Align::Start;
        case TextAlignment::LowerLeft:
        case TextAlignment::LowerCenter:
        case TextAlignment::LowerRight:
            return TextPainter::Align::End;
        default:
            return TextPainter::Align::Middle;
    }
}

// The wheel's proportions, as fractions of its radius; angles from the top, clockwise.
constexpr int kRimSegments = 48;
constexpr float kRimInner = 0.82f;
constexpr float kHubRadius = 0.24f;
constexpr float kSpokeHalfWidth = 0.08f;
constexpr float kSpokeAngles[] = {90.0f, 180.0f, 270.0f};
constexpr float kMarkHalfAngle = 9.0f;
constexpr float kMarkInner = 0.74f;
constexpr glm::vec4 kMarkColor{1.0f, 0.82f, 0.18f, 1.0f};
constexpr glm::vec4 kWheelFace{0.0f, 0.0f, 0.0f, 0.25f};

// How far along a sweep from start an angle lies, as a fraction of a turn in [0, 1).
float Progress(float angle, float start, bool counterClockwise) {
    const float d = counterClockwise ? angle - start : start - angle;
    // Taking off the floor wraps negative differences too: an angle 0.125 turns behind the start
    // becomes 0.875.
    return d - std::floor(d);
}

}  // namespace

void UiRenderer::Draw(Engine& engine, glm::ivec2 screen) {
    drawn = 0;
    const Rect screenRect{glm::vec2(0.0f), glm::vec2(screen)};
    const UiDrawList list = UiDrawList::Build(engine);
    for (const UiDrawList::Entry& entry : list.Entries()) {
        const Rect visible = entry.clip.Intersect(screenRect);
        if (visible.IsEmpty() || entry.rect.Intersect(visible).IsEmpty()) {
            continue;
        }
        // The clip is lifted where it would cut nothing but the screen's own edge, so that such
        // objects share one clip state and the batch can join their draws.
        const bool clipped = visible.min != screenRect.min || visible.size != screenRect.size;
        batch.SetClip(clipped ? std::optional<glm::vec4>(Xywh(visible)) : std::nullopt);
        if (const Image* image = entry.object->GetComponent<Image>()) {
            DrawImage(*image, entry);
        }
        if (const Text* label = entry.object->GetComponent<Text>()) {
            DrawText(*label, entry);
        }
        ++drawn;
    }
    // Whatever uses the batch next must not inherit the last object's clip.
    batch.SetClip(std::nullopt);
}

void UiRenderer::DrawImage(const Image& image, const UiDrawList::Entry& entry) {
    const glm::vec4 color = image.color * entry.tint;
    if (color.a <= 0.0f) {
        return;
    }
    Rect rect = entry.rect;
    const float fill = std::clamp(image.fillAmount, 0.0f, 1.0f);
    // Radial fills are settled before the other shapes: only an ellipse keeps its outline, and any
    // other sprite is filled as a plain rectangle.
    if (image.fillMethod == FillMethod::Radial360) {
        DrawRadial(image, rect, color, ShapeForSprite(image.sprite) == SpriteShape::Ellipse);
        return;
    }
    if (image.fillMethod == FillMethod::Horizontal) {
        const float width = rect.size.x * fill;
        // A fill from the right keeps the right edge in place: width 200 at 0.25 moves min.x by
        // 150 and leaves 50. Other origins fill from the left.
        if (image.fillOrigin == FillOrigin::Right) {
            rect.min.x += rect.size.x - width;
        }
        rect.size.x = width;
    }
    // The object's roll turns the wheel and the arrows; rolling is counter-clockwise on a y-up
    // screen.
    const float roll = entry.object->GetTransform().LocalEulerAngles().z;
    if (ShapeForSprite(image.sprite) == SpriteShape::Wheel) {
        // DrawWheel takes clockwise degrees, hence the minus.
        DrawWheel(rect, -roll, color);
        return;
    }
    if (ShapeForSprite(image.sprite) == SpriteShape::Rounded) {
        DrawSurface(entry, rect, color);
        return;
    }
    DrawShape(image, rect, color, roll);
}

// Draws a panel or button from back to front: shadow, focus ring, then the surface on top. An
// object with a Widget is styled as a button; without one it has no pressed, disabled or selected
// look.
void UiRenderer::DrawSurface(const UiDrawList::Entry& entry, Rect rect, glm::vec4 color) {
    const float unit = entry.unitScale.y;
    const Widget* widget = entry.object->GetComponent<Widget>();
    const float corner = widget ? SurfaceStyle::kButtonRadius : SurfaceStyle::kPanelRadius;
    // The cap of 0.3 of the shorter side keeps opposite corners from meeting: a 100 by 40 button
    // gets a radius of at most 12.
    const float radius = std::min(std::min(rect.size.x, rect.size.y) * 0.3f, corner * unit);
    const bool disabled = widget && !widget->Interactable();
    // A pressed button moves down and loses its shadow, so it seems to sink. Disabled buttons and
    // colours with alpha below kShadowOpacity get no shadow either.
    if (widget && widget->IsPressed()) {
        rect.min.y -= SurfaceStyle::kPressDepth * unit;
    } else if (!disabled && color.a >= SurfaceStyle::kShadowOpacity) {
        DrawShadow(rect, radius, unit, color.a >= 1.0f);
    }
    if (widget && !disabled && widget->IsSelected()) {
        const float width = SurfaceStyle::kFocusWidth * unit;
        // The ring is a whole larger rounded rectangle, of which the surface drawn over it leaves
        // a border of this width uncovered. Adding width to the radius keeps both sets of corners
        // round the same centres.
        const Rect ring{rect.min - glm::vec2(width), rect.size + glm::vec2(2.0f * width)};
        batch.RoundedRect(Xywh(ring), radius + width, Palette::kFocus);
    }
    batch.RoundedRect(Xywh(rect), radius, color);
}

void UiRenderer::DrawShadow(const Rect& rect, float radius, float unit, bool opaque) {
    // Layers of one faint shade, each a little wider than the last, darken toward the middle
    // where more of them overlap. Each band is drawn once with the shade its layers add up to,
    // rather than every layer over the whole of the ones inside it: a software rasteriser pays
    // for every pixel it blends.
    const glm::vec2 drop{0.0f, -SurfaceStyle::kShadowDrop * unit};
    constexpr int kSteps = SurfaceStyle::kShadowSteps;
    const float layerOpacity = Palette::kPanelShadow.a / static_cast<float>(kSteps);
    // Each step widens a layer by one band on either side: with spread times unit at 12 and three
    // steps, the layers reach out 2, 4 and 6, and the band is 2.
    const float band = SurfaceStyle::kShadowSpread * unit * 0.5f / static_cast<float>(kSteps);
    // The bands tile without overlapping, so each corner's can go into one square.
    batch.BeginCorners();
    for (int step = kSteps; step >= 1; --step) {
        const float grow = SurfaceStyle::kShadowSpread * unit * static_cast<float>(step) /
                           static_cast<float>(kSteps);
        const Rect layer{rect.min + drop - glm::vec2(grow * 0.5f), rect.size + glm::vec2(grow)};
        // The outermost band lies in one layer, the innermost area in all kSteps. Blending n
        // layers of opacity o gives 1 - (1 - o)^n, so three of 0.1 make 0.271, not 0.3.
        const int overlapping = kSteps + 1 - step;
        glm::vec4 shade = Palette::kPanelShadow;
        shade.a = 1.0f - std::pow(1.0f - layerOpacity, static_cast<float>(overlapping));
        if (step == 1 && opaque) {
            // The hole runs across the surface's straight sides, above its lower corners and
            // below the top of the layer's own.
            batch.RoundedRectWithHole(Xywh(layer), radius + grow * 0.5f, grow * 0.5f,
                                      rect.min.y + radius, layer.Max().y - radius - grow * 0.5f,
                                      shade);
        } else if (step == 1) {
            batch.RoundedRect(Xywh(layer), radius + grow * 0.5f, shade);
        } else {
            // Taking one band off this layer leaves the next layer in, so the two meet without
            // overlap. Half of grow is step bands, so the band stays within the corner radius, as
            // RoundedFrame requires.
            batch.RoundedFrame(Xywh(layer), radius + grow * 0.5f, band, shade);
        }
    }
    batch.EndCorners();
}

// Appends triangles for the rim, hub and spokes to body and for the top mark to mark, without
// clearing either. A positive degrees turns the wheel clockwise.
void UiRenderer::WheelTriangles(const Rect& rect, float degrees, std::vector<glm::vec2>& body,
                                std::vector<glm::vec2>& mark) {
    const glm::vec2 centre = rect.Center();
    const glm::vec2 radius = 0.5f * rect.size;
    const auto at = [&](float angle, float reach) {
        const float a = glm::radians(angle + degrees);
        // Sine for x and cosine for y put 0 at the top and 90 at the right. radius holds half the
        // width and half the height, so a rect that is not square gives an elliptical wheel.
        return centre + radius * reach * glm::vec2(std::sin(a), std::cos(a));
    };
    const auto quad = [](std::vector<glm::vec2>& out, glm::vec2 a, glm::vec2 b, glm::vec2 c,
                         glm::vec2 d) {
        // The corners must come in order round the outline, since the quad is split along the line
        // from a to c.
        out.insert(out.end(), {a, b, c, a, c, d});
    };
    const float step = 360.0f / kRimSegments;
    for (int i = 0; i < kRimSegments; ++i) {
        const float from = step * static_cast<float>(i);
        quad(body, at(from, kRimInner), at(from, 1.0f), at(from + step, 1.0f),
             at(from + step, kRimInner));
        body.insert(body.end(), {centre, at(from, kHubRadius), at(from + step, kHubRadius)});
    }
    for (const float spoke : kSpokeAngles) {
        // A spoke is a band of even width from the hub to the rim.
        const float a = glm::radians(spoke + degrees);
        const glm::vec2 along{std::sin(a), std::cos(a)};
        const glm::vec2 side = glm::vec2(along.y, -along.x) * radius * kSpokeHalfWidth;
        // The spoke runs into its neighbours at both ends, from half the hub's radius to 0.02 past
        // the rim's inner edge, so no gap shows at the joints.
        const glm::vec2 inner = centre + along * radius * kHubRadius * 0.5f;
        const glm::vec2 outer = centre + along * radius * (kRimInner + 0.02f);
        quad(body, inner - side, outer - side, outer + side, inner + side);
    }
    quad(mark, at(-kMarkHalfAngle, kMarkInner), at(-kMarkHalfAngle, 1.0f), at(kMarkHalfAngle, 1.0f),
         at(kMarkHalfAngle, kMarkInner));
}

void UiRenderer::DrawWheel(const Rect& rect, float degrees, glm::vec4 color) {
    // The face goes first, beneath the body. Only the alpha of color reaches the face and the
    // mark, which keep their own hues: at alpha 0.5 the face is drawn at 0.125.
    batch.Pie(Xywh(rect), 0.0f, 1.0f, kWheelFace * glm::vec4(1.0f, 1.0f, 1.0f, color.a));
    polygon.clear();
    mark.clear();
    WheelTriangles(rect, degrees, polygon, mark);
    DrawTriangles(polygon, color);
    DrawTriangles(mark, kMarkColor * glm::vec4(1.0f, 1.0f, 1.0f, color.a));
}

void UiRenderer::DrawTriangles(const std::vector<glm::vec2>& triangles, glm::vec4 color) {
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        batch.Triangle(triangles[i], triangles[i + 1], triangles[i + 2], color);
    }
}

void UiRenderer::DrawRadial(const Image& image, const Rect& rect, glm::vec4 color, bool ellipse) {
    // The sign carries the direction, as Pie reads it: three quarters filled clockwise is -0.75.
    const float turns =
        std::clamp(image.fillAmount, 0.0f, 1.0f) * (image.fillClockwise ? -1.0f : 1.0f);
    if (turns == 0.0f) {
        return;
    }
    const float start = StartTurns(image.fillOrigin);
    if (ellipse) {
        batch.Pie(Xywh(rect), start, turns, color);
        return;
    }
    polygon.clear();
    RadialFillPolygon(rect, start, turns, polygon);
    DrawTriangles(polygon, color);
}

// Covers the part of the rectangle swept by a ray from its centre with a fan appended to out. For
// a square filled from the top, turns of -0.5 give the stops 0, 0.125, 0.375 and 0.5, and so three
// triangles.
void UiRenderer::RadialFillPolygon(const Rect& rect, float startTurns, float turns,
                                   std::vector<glm::vec2>& out) {
    const float sweep = std::clamp(turns, -1.0f, 1.0f);
    const bool ccw = sweep > 0.0f;
    const glm::vec2 centre = rect.Center();
    const glm::vec2 half = rect.size * 0.5f;
    if (sweep == 0.0f || half.x <= 0.0f || half.y <= 0.0f) {
        return;
    }
    // Between two corners the rectangle's edge is straight, so the start, the corners passed
    // and the end are all the fan needs.
    const float corner = std::atan2(half.y, half.x) / glm::two_pi<float>();
    // Stops are distances along the sweep, not angles, so both directions share the same sorting.
    // The two ends and four corners fill the six places at most.
    float stops[6] = {0.0f, std::abs(sweep), 0.0f, 0.0f, 0.0f, 0.0f};
    std::size_t count = 2;
    for (const float a : {corner, 0.5f - corner, 0.5f + corner, 1.0f - corner}) {
        const float p = Progress(a, startTurns, ccw);
        // A corner at the very start or end is already a stop and would only add an empty
        // triangle.
        if (p <= 0.0f || p >= std::abs(sweep)) {
            continue;
        }
        // Kept in order by inserting in place; there are at most four.
        std::size_t at = count++;
        for (; at > 0 && stops[at - 1] > p; --at) {
            stops[at] = stops[at - 1];
        }
        stops[at] = p;
    }
    const auto edgePoint = [&](float progress) {
        const float angle = (startTurns + (ccw ? progress : -progress)) * glm::two_pi<float>();
        const glm::vec2 dir{std::cos(angle), std::sin(angle)};
        // The ray leaves through whichever side it meets first, so the smaller distance wins. A
        // component near zero gets a huge distance instead of a division by zero.
        const float tx = std::abs(dir.x) > 1e-6f ? half.x / std::abs(dir.x) : 1e30f;
        const float ty = std::abs(dir.y) > 1e-6f ? half.y / std::abs(dir.y) : 1e30f;
        return centre + dir * std::min(tx, ty);
    };
    for (std::size_t i = 0; i + 1 < count; ++i) {
        out.insert(out.end(), {centre, edgePoint(stops[i]), edgePoint(stops[i + 1])});
    }
}

void UiRenderer::DrawShape(const Image& image, const Rect& rect, glm::vec4 color, float roll) {
    const glm::vec4 r = Xywh(rect);
    const glm::vec2 lo = rect.min;
    const glm::vec2 hi = rect.Max();
    const glm::vec2 mid = rect.Center();
    switch (ShapeForSprite(image.sprite)) {
        case SpriteShape::Rect:
            batch.Rect(r, color);
            return;
        case SpriteShape::Ellipse:
            batch.Pie(r, 0.0f, 1.0f, color);
            return;
        case SpriteShape::Rounded:
            batch.RoundedRect(r, std::min(rect.size.x, rect.size.y) * 0.22f, color);
            return;
        case SpriteShape::ArrowLeft:
            Turned(roll, mid, {hi.x, hi.y}, {lo.x, mid.y}, {hi.x, lo.y}, color);
            return;
        case SpriteShape::ArrowRight:
            Turned(roll, mid, {lo.x, lo.y}, {hi.x, mid.y}, {lo.x, hi.y}, color);
            return;
        case SpriteShape::ArrowUp:
            Turned(roll, mid, {lo.x, lo.y}, {hi.x, lo.y}, {mid.x, hi.y}, color);
            return;
        case SpriteShape::ArrowDown:
            Turned(roll, mid, {lo.x, hi.y}, {mid.x, lo.y}, {hi.x, hi.y}, color);
            return;
        case SpriteShape::Wheel:
            DrawWheel(rect, 0.0f, color);
            return;
        case SpriteShape::Icon:
            IconPainter(batch, r, color).Paint(image.sprite);
            return;
        case SpriteShape::Check: {
            // Two strokes: a short one down to the bottom third, a long one up to the right.
            const glm::vec2 s = rect.size;
            const float t = std::min(s.x, s.y) * 0.14f;
            const glm::vec2 a{lo.x + s.x * 0.12f, lo.y + s.y * 0.5f};
            const glm::vec2 b{lo.x + s.x * 0.4f, lo.y + s.y * 0.18f};
            const glm::vec2 c{lo.x + s.x * 0.9f, lo.y + s.y * 0.85f};
            for (const auto& [p, q] : {std::pair{a, b}, std::pair{b, c}}) {
                const glm::vec2 d = glm::normalize(q - p);
                // n is half the stroke's thickness, square to its direction: in a 100 by 100 rect
                // t is 14 and the stroke spreads 7 to either side.
                const glm::vec2 n = glm::vec2(-d.y, d.x) * t * 0.5f;
                batch.Triangle(p - n, q - n, q + n, color);
                batch.Triangle(p - n, q + n, p + n, color);
            }
            return;
        }
    }
}

// Rotates the triangle counter-clockwise about centre by roll degrees: at 90, a corner 10 to the
// right of the centre lands 10 above it. Turned corners may lie outside the image's rect.
void UiRenderer::Turned(float roll, glm::vec2 centre, glm::vec2 a, glm::vec2 b, glm::vec2 c,
                        glm::vec4 color) {
    if (roll == 0.0f) {
        batch.Triangle(a, b, c, color);
        return;
    }
    const float angle = glm::radians(roll);
    const float cs = std::cos(angle);
    const float sn = std::sin(angle);
    const auto turn = [&](glm::vec2 p) {
        const glm::vec2 d = p - centre;
        return centre + glm::vec2(d.x * cs - d.y * sn, d.x * sn + d.y * cs);
    };
    batch.Triangle(turn(a), turn(b), turn(c), color);
}

void UiRenderer::DrawText(const Text& label, const UiDrawList::Entry& entry) {
    if (label.text.empty() || label.color.a <= 0.0f) {
        return;
    }
    TextPainter::Style style;
    // Text follows the vertical unit scale: size 14 at scale 1.5 becomes 21 pixels. A size that
    // rounds to less than one pixel is not drawn.
    style.pixelSize = static_cast<int>(std::lround(label.fontSize * entry.unitScale.y));
    if (style.pixelSize < 1) {
        return;
    }
    style.bold = label.bold;
    style.color = label.color;
    style.horizontal = HorizontalOf(label.alignment);
    style.vertical = VerticalOf(label.alignment);
    text.Draw(label.text, Xywh(entry.rect), style);
}

}  // namespace fw
