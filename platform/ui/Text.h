#pragma once

#include <glm/vec4.hpp>
#include <string>

#include "platform/core/Component.h"

namespace fw {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// A label drawn inside its rectangle. The font size is in canvas units. Text lets presses
// through unless it is made a raycast target.
class Text : public Cloneable<Text, Component> {
  public:
    std::string text;
    float fontSize = 32.0f;
    glm::vec4 color{0.196f, 0.196f, 0.196f, 1.0f};
    TextAlignment alignment = TextAlignment::MiddleCenter;
    bool bold = false;
    bool raycastTarget = false;
};

}  // namespace fw
