/*
 * Scrolls the content by changing its anchoredPosition.x, in canvas units, while measuring offsets
 * from screen rectangles in pixels. A drag or a set position moves the content first;
 * ClampAndNotify then pulls it back within its ends and compares the result with the position
 * taken before the move.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>

#include "platform/input/PointerEvent.h"
#include "platform/ui/RectTransform.h"

namespace fw {

float ScrollRect::NormalizedPosition() const {
    if (!content) {
        return 0.0f;
    }
    const float hidden = HiddenWidth();
    return hidden > 0.0f ? Offset() / hidden : 0.0f;
}

void ScrollRect::SetNormalizedPosition(float position) {
    if (!content) {
        return;
    }
    const float before = NormalizedPosition();
    const float hidden = std::max(HiddenWidth(), 0.0f);
    // A larger offset means content further left, hence current minus wanted: going from 50 to 120
    // moves it by -70 pixels.
    MoveContent(Offset() - std::clamp(position, 0.0f, 1.0f) * hidden);
    ClampAndNotify(before);
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
    if (!content || !horizontal || !Interactable()) {
        return;
    }
    dragging = true;
    // Each drag event works from these two starting points, not from the last step, so after
    // overshooting an end the content stays there until the finger has come back.
    dragStartContentX = content->anchoredPosition.x;
    dragStartPointerX = event.pressPosition.x;
}

void ScrollRect::OnDrag(PointerEvent& event) {
    if (!dragging || !content) {
        return;
    }
    const float before = NormalizedPosition();
    const float units = content->ParentFrame().unitScale.x;
    if (units == 0.0f) {
        return;
    }
    content->anchoredPosition.x =
        dragStartContentX + (event.position.x - dragStartPointerX) / units;
    ClampAndNotify(before);
}

void ScrollRect::OnEndDrag(PointerEvent& /*event*/) {
    dragging = false;
}

Rect ScrollRect::ViewportRect() const {
    return viewport ? viewport->ScreenRect() : RectTransform::FrameOf(Owner()).rect;
}

// This, Offset and MoveContent use content unchecked, so callers must rule out null first.
float ScrollRect::HiddenWidth() const {
    return content->ScreenRect().size.x - ViewportRect().size.x;
}

float ScrollRect::Offset() const {
    return ViewportRect().min.x - content->ScreenRect().min.x;
}

void ScrollRect::MoveContent(float pixels) {
    const float units = content->ParentFrame().unitScale.x;
    if (units != 0.0f) {
        content->anchoredPosition.x += pixels / units;
    }
}

void ScrollRect::ClampAndNotify(float before) {
    const float hidden = std::max(HiddenWidth(), 0.0f);
    const float offset = Offset();
    // With 200 pixels hidden, an offset of 230 moves the content right by 30, and one of -30 moves
    // it left by 30.
    MoveContent(offset - std::clamp(offset, 0.0f, hidden));
    const float after = NormalizedPosition();
    if (after != before) {
        onValueChanged.Invoke(after);
    }
}

}  // namespace fw
