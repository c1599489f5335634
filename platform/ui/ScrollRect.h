#pragma once

#include "platform/ui/Rect.h"
#include "platform/ui/UiEvent.h"
#include "platform/ui/Widget.h"

namespace fw {

class RectTransform;

// A horizontal scroll view: dragging moves the content sideways behind the viewport with the
// finger (from where it was pressed), kept within its ends. The normalized position is 0 with the
// content's left edge at the viewport's left and 1 with its right edge at the viewport's right;
// content narrower than the viewport stays at 0. onValueChanged gets the new normalized position
// whenever it moves. Put a RectMask on the viewport so that content out of sight is neither drawn
// nor pressed.
//
// Not copied by Instantiate: it points at its content and viewport.
class ScrollRect : public Widget {
  public:
    RectTransform* content = nullptr;
    RectTransform* viewport = nullptr;  // null: the scroll view's own rectangle
    bool horizontal = true;
    UiEvent<float> onValueChanged;

    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);

    bool TakesDrag() const override { return horizontal; }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

  private:
    Rect ViewportRect() const;
    // How far the content reaches past the viewport, in pixels.
    float HiddenWidth() const;
    // How far the viewport's left edge is past the content's, in pixels.
    float Offset() const;
    void MoveContent(float pixels);
    void ClampAndNotify(float before);

    float dragStartContentX = 0.0f;
    float dragStartPointerX = 0.0f;
    bool dragging = false;
};

}  // namespace fw
