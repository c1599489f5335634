/*
 * Measures the parent in canvas units, takes off the insets and scales the panel by the tighter
 * axis, never above 1. Stretched axes are then resized to span the room.
 */
#include "ui/FitToParent.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace fw {

void FitToParent::Fit() {
    auto* rect = Owner().GetComponent<RectTransform>();
    if (!rect) {
        return;
    }
    const UiFrame parent = rect->ParentFrame();
    if (parent.unitScale.x <= 0.0f || parent.unitScale.y <= 0.0f) {
        return;
    }
    const glm::vec2 parentUnits = parent.rect.size / parent.unitScale;
    const glm::vec2 room = parentUnits - glm::vec2(insets.x + insets.z, insets.y + insets.w);
    const glm::vec2 stretch = rect->anchorMax - rect->anchorMin;
    glm::vec2 wanted = rect->sizeDelta;
    // A stretched axis takes the room, not its sizeDelta, so the value written below does not feed
    // into the next fit.
    for (int i = 0; i < 2; ++i) {
        if (stretch[i] > 0.0f) {
            wanted[i] = room[i];
        }
    }
    const glm::vec2 laidOut = glm::max(wanted, minSize);
    float scale = 1.0f;
    for (int i = 0; i < 2; ++i) {
        if (laidOut[i] > 0.0f && room[i] > 0.0f) {
            scale = std::min(scale, room[i] / laidOut[i]);
        }
    }
    Transform& transform = Owner().GetTransform();
    if (transform.LocalScale() != glm::vec3(scale, scale, 1.0f)) {
        transform.SetLocalScale({scale, scale, 1.0f});
    }
    // A stretched axis fills its room at this scale, in the middle of the room.
    const glm::vec2 shift{(insets.x - insets.z) * 0.5f, (insets.w - insets.y) * 0.5f};
    for (int i = 0; i < 2; ++i) {
        if (stretch[i] > 0.0f) {
            // An axis measures parentUnits * stretch + sizeDelta. With 1000 units of parent and
            // room, full stretch and scale 0.5, sizeDelta becomes 1000: 2000 laid out, 1000 seen.
            rect->sizeDelta[i] = room[i] / scale - parentUnits[i] * stretch[i];
            rect->anchoredPosition[i] = shift[i];
        }
    }
}

}  // namespace fw
