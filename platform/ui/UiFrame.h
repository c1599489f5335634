#pragma once

#include <glm/vec2.hpp>

#include "platform/ui/Rect.h"

namespace fw {

// Where a UI object sits on screen: its rectangle in pixels, and how many pixels one canvas
// unit is along each axis there (the canvas scale times the scales of the objects above).
struct UiFrame {
    Rect rect;
    glm::vec2 unitScale{1.0f};
};

}  // namespace fw
