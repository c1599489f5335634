#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/ui/Rect.h"
#include "platform/ui/UiDrawList.h"

namespace fw {

class Engine;
class Image;
class SpriteBatch;
class Text;
class TextPainter;

// Draws every canvas of the engine's scenes in the order of the UI draw list (the order the
// event system hit-tests in): each object's image, tinted by its widget's state, then its text.
// Sliders, dropdowns and scroll views are made of such objects; masks clip with a scissor.
class UiRenderer {
  public:
    UiRenderer(SpriteBatch& batch, TextPainter& text) : batch(batch), text(text) {}

    void Draw(Engine& engine, glm::ivec2 screen);
    std::size_t DrawnEntries() const { return drawn; }

    // The part of rect inside a sweep of `turns` of a full circle around its centre, starting
    // at startTurns (0 = right, 0.25 = top) and running counter-clockwise (clockwise when
    // negative): a fan of triangles, three corners each, appended to out.
    static void RadialFillPolygon(const Rect& rect, float startTurns, float turns,
                                  std::vector<glm::vec2>& out);

    // A steering wheel inside rect, turned clockwise by degrees: the rim, three spokes and the
    // hub as triangles in body, the mark at the top of the rim in mark.
    static void WheelTriangles(const Rect& rect, float degrees, std::vector<glm::vec2>& body,
                               std::vector<glm::vec2>& mark);

  private:
    void DrawImage(const Image& image, const UiDrawList::Entry& entry);
    void DrawRadial(const Image& image, const Rect& rect, glm::vec4 color, bool ellipse);
    void DrawShape(const Image& image, const Rect& rect, glm::vec4 color, float roll);
    // A rounded panel or button with its soft shadow, its pressed depth and its focus outline.
    void DrawSurface(const UiDrawList::Entry& entry, Rect rect, glm::vec4 color);
    // Under an opaque surface only the shadow's rim is drawn: the rest would not show.
    void DrawShadow(const Rect& rect, float radius, float unit, bool opaque);
    // A triangle of a shape, turned by roll degrees counter-clockwise about centre.
    void Turned(float roll, glm::vec2 centre, glm::vec2 a, glm::vec2 b, glm::vec2 c,
                glm::vec4 color);
    void DrawWheel(const Rect& rect, float degrees, glm::vec4 color);
    void DrawTriangles(const std::vector<glm::vec2>& triangles, glm::vec4 color);
    void DrawText(const Text& label, const UiDrawList::Entry& entry);

    SpriteBatch& batch;
    TextPainter& text;
    std::vector<glm::vec2> polygon;
    std::vector<glm::vec2> mark;
    std::size_t drawn = 0;
};

}  // namespace fw
