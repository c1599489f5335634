/*
 * Works out frames in screen pixels by recursing from an object up to its root, then placing each
 * rectangle inside its parent's on the way back. A frame carries the pixels per canvas unit along
 * with its rectangle, and an object's scale multiplies that factor for everything below it. The
 * size functions go the other way, dividing the parent's pixels by the factor to get canvas units.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/ui/Canvas.h"

namespace fw {

namespace {
UiFrame ScreenFrame(const GameObject& object) {
    const Device* device = object.GetEngine().GetServices().device;
    const glm::vec2 screen = device ? glm::vec2(device->ScreenSize()) : glm::vec2(0.0f);
    return UiFrame{Rect{glm::vec2(0.0f), screen}, glm::vec2(1.0f)};
}

// A zero unit scale, as below an object scaled to 0, gives 0 instead of infinity or NaN.
glm::vec2 SafeDivide(glm::vec2 a, glm::vec2 b) {
    return glm::vec2(b.x != 0.0f ? a.x / b.x : 0.0f, b.y != 0.0f ? a.y / b.y : 0.0f);
}
}  // namespace

// Along x, with a parent 200 pixels wide from 0 at 2 pixels per unit, anchors and pivot at 0.5,
// sizeDelta 50, anchoredPosition 10 and scale 1: the size is 100, the pivot lands at 100 + 20 =
// 120, and the rectangle runs from 70 to 170.
UiFrame RectTransform::Place(const UiFrame& parent) const {
    const glm::vec2 units = parent.unitScale;
    const glm::vec2 anchorLow = parent.rect.min + anchorMin * parent.rect.size;
    const glm::vec2 anchorHigh = parent.rect.min + anchorMax * parent.rect.size;
    const glm::vec2 size = (anchorHigh - anchorLow) + sizeDelta * units;
    const glm::vec2 pivotAt =
        anchorLow + (anchorHigh - anchorLow) * pivot + anchoredPosition * units;
    const glm::vec3 localScale = GetTransform().LocalScale();
    const glm::vec2 scale(localScale.x, localScale.y);
    const glm::vec2 scaledSize = size * scale;
    return UiFrame{Rect{pivotAt - pivot * scaledSize, scaledSize}, units * scale};
}

UiFrame RectTransform::FrameOf(const GameObject& object) {
    const GameObject* parent = object.Parent();
    // A root's own RectTransform has no say here: its canvas, or else the whole screen, sets the
    // frame.
    if (!parent) {
        const Canvas* canvas = object.GetComponent<Canvas>();
        return canvas ? canvas->RootFrame() : ScreenFrame(object);
    }
    const UiFrame parentFrame = FrameOf(*parent);
    const RectTransform* rect = object.GetComponent<RectTransform>();
    return rect ? rect->Place(parentFrame) : parentFrame;
}

UiFrame RectTransform::Frame() const {
    return FrameOf(Owner());
}

UiFrame RectTransform::ParentFrame() const {
    const GameObject* parent = Owner().Parent();
    return parent ? FrameOf(*parent) : ScreenFrame(Owner());
}

glm::vec2 RectTransform::RectSize() const {
    const UiFrame parent = ParentFrame();
    const glm::vec2 parentUnits = SafeDivide(parent.rect.size, parent.unitScale);
    return parentUnits * (anchorMax - anchorMin) + sizeDelta;
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin = min;
    anchorMax = max;
}

void RectTransform::Stretch(float inset) {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    pivot = glm::vec2(0.5f);
    anchoredPosition = glm::vec2(0.0f);
    sizeDelta = glm::vec2(-2.0f * inset);
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    const int i = axis == RectAxis::Horizontal ? 0 : 1;
    const UiFrame parent = ParentFrame();
    const glm::vec2 parentUnits = SafeDivide(parent.rect.size, parent.unitScale);
    // In a parent 400 units wide with anchors at 0 and 0.5, the span is 200, so a size of 150
    // gives a sizeDelta of -50.
    sizeDelta[i] = size - parentUnits[i] * (anchorMax[i] - anchorMin[i]);
}

}  // namespace fw
