#pragma once

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/ui/UiFrame.h"

namespace fw {

class GameObject;

enum class RectAxis { Horizontal, Vertical };

// A UI object's rectangle relative to its parent's, in canvas units (y up, origin bottom-left):
// the anchors pick two points of the parent's rectangle as fractions of its size, sizeDelta
// is how much larger the rectangle is than the span between them, and anchoredPosition is the
// offset of the pivot from the anchor point the pivot picks. The object's transform scale
// (x, y) scales the rectangle about its pivot and everything below it. An object under a
// canvas without a RectTransform covers its parent's rectangle.
//
// Nothing is cached: every rectangle is worked out from the values in force, so a change shows
// at once. Walkers that visit a whole tree (routing, drawing) go top-down with Place.
class RectTransform : public Cloneable<RectTransform, Component> {
  public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    // The frame this rectangle makes inside its parent's.
    UiFrame Place(const UiFrame& parent) const;
    // The rectangle of any object on screen, from its parents up to the root canvas.
    static UiFrame FrameOf(const GameObject& object);

    UiFrame Frame() const;
    UiFrame ParentFrame() const;
    Rect ScreenRect() const { return Frame().rect; }
    // The rectangle's size in canvas units, before the object's own scale.
    glm::vec2 RectSize() const;

    void SetAnchors(glm::vec2 min, glm::vec2 max);
    // Covers the parent's rectangle, inset by the given canvas units on each side.
    void Stretch(float inset = 0.0f);
    // Sets the size along one axis, keeping the anchors, by changing sizeDelta.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
};

}  // namespace fw
