/*
 * Keeps a number within a range and shows it through the x anchors of the fill and handle. Setters
 * and pointer events all end in Set, which constrains the number, updates the visuals and only
 * then calls the listeners, if it changed and the caller wants them told.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/input/PointerEvent.h"
#include "platform/ui/RectTransform.h"

namespace fw {

void Slider::SetRange(float min, float max) {
    minValue = min;
    // A maximum below the minimum is raised to it, because std::clamp needs its bounds in order.
    maxValue = std::max(min, max);
    Set(value, false);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    Set(value, false);
}

void Slider::SetValue(float newValue) {
    Set(newValue, true);
}

void Slider::SetValueWithoutNotify(float newValue) {
    Set(newValue, false);
}

float Slider::NormalizedValue() const {
    const float span = maxValue - minValue;
    return span > 0.0f ? (value - minValue) / span : 0.0f;
}

void Slider::SetNormalizedValue(float normalized) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(normalized, 0.0f, 1.0f));
}

Rect Slider::TrackRect() const {
    // The parent's rectangle is used because the part's own moves or grows with the value.
    for (const RectTransform* part : {handleRect, fillRect}) {
        if (part && part->Owner().Parent()) {
            return RectTransform::FrameOf(*part->Owner().Parent()).rect;
        }
    }
    return RectTransform::FrameOf(Owner()).rect;
}

glm::vec2 Slider::PointForValue(float target) const {
    const Rect track = TrackRect();
    const float span = maxValue - minValue;
    // Constraining first gives the point where the value would really settle: from 0 to 10 in
    // whole numbers, 3.4 lies at 0.3 of the track.
    const float normalized = span > 0.0f ? (Constrain(target) - minValue) / span : 0.0f;
    return glm::vec2(track.min.x + normalized * track.size.x, track.Center().y);
}

void Slider::OnPointerDown(PointerEvent& event) {
    if (!Interactable()) {
        return;
    }
    SetPressed(true);
    SetFromPointer(event.position);
}

void Slider::OnPointerUp(PointerEvent& /*event*/) {
    // There is no Interactable check here, so a slider disabled during a press still drops its
    // pressed state.
    SetPressed(false);
}

void Slider::OnDrag(PointerEvent& event) {
    if (Interactable()) {
        SetFromPointer(event.position);
    }
}

float Slider::Constrain(float raw) const {
    const float clamped = std::clamp(raw, minValue, maxValue);
    return wholeNumbers ? std::round(clamped) : clamped;
}

void Slider::Set(float newValue, bool notify) {
    const float constrained = Constrain(newValue);
    const bool changed = constrained != value;
    value = constrained;
    // Needed even when the value is unchanged, since a new range shifts its place: 5 is at 0.5 of
    // 0 to 10 but at 0.25 of 0 to 20.
    UpdateVisuals();
    if (changed && notify) {
        onValueChanged.Invoke(value);
    }
}

void Slider::SetFromPointer(glm::vec2 position) {
    const Rect track = TrackRect();
    if (track.size.x <= 0.0f) {
        return;
    }
    // On a track 200 pixels wide from x = 100, a pointer at 150 gives 0.25, and one beyond either
    // end gives 0 or 1.
    const float normalized = std::clamp((position.x - track.min.x) / track.size.x, 0.0f, 1.0f);
    SetValue(minValue + (maxValue - minValue) * normalized);
}

void Slider::UpdateVisuals() {
    const float normalized = NormalizedValue();
    if (fillRect) {
        fillRect->anchorMin.x = 0.0f;
        fillRect->anchorMax.x = normalized;
    }
    if (handleRect) {
        handleRect->anchorMin.x = normalized;
        handleRect->anchorMax.x = normalized;
    }
}

}  // namespace fw
