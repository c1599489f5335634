#pragma once

#include "platform/core/Component.h"
#include "platform/ui/Rect.h"

namespace fw {

class GameObject;

// Clips everything below its object to its rectangle, for drawing and for presses alike (a
// scroll view's viewport: a control scrolled out of sight takes no press).
class RectMask : public Cloneable<RectMask, Component> {
  public:
    // The part of the screen where the object can be seen and pressed, from the masks above
    // it up to its canvas layer.
    static Rect ClipFor(const GameObject& object);
};

}  // namespace fw
