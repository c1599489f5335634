#pragma once

#include <glm/vec2.hpp>

#include "platform/ui/Rect.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/Widget.h"

namespace fw {

class RectTransform;

// A left-to-right value control. Pressing or dragging anywhere on it puts the value under the
// pointer. The value is kept inside [min, max] (and whole with wholeNumbers); setting it calls
// onValueChanged only when it changes. The fill rectangle's right anchor and the handle's
// anchors follow the value; the pointer maps onto the handle's parent rectangle (the slide
// area), else the fill's parent, else the slider's own.
//
// Not copied by Instantiate: it points at its own fill and handle.
class Slider : public Widget {
  public:
    RectTransform* fillRect = nullptr;
    RectTransform* handleRect = nullptr;
    UiEvent<float> onValueChanged;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    bool WholeNumbers() const { return wholeNumbers; }
    // Both keep the value inside the new range without calling listeners.
    void SetRange(float min, float max);
    void SetWholeNumbers(bool value);

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    // The screen rectangle the pointer maps onto, and the point in it that means a value.
    Rect TrackRect() const;
    glm::vec2 PointForValue(float target) const;

    bool TakesDrag() const override { return true; }
    bool IsSelectable() const override { return true; }
    void Awake() override { UpdateVisuals(); }
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;

  private:
    float Constrain(float raw) const;
    void Set(float newValue, bool notify);
    void SetFromPointer(glm::vec2 position);
    void UpdateVisuals();

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    float value = 0.0f;
};

}  // namespace fw
