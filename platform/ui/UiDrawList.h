#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/ui/Rect.h"

namespace fw {

class Canvas;
class Engine;
class GameObject;

// Every UI object that is active in the scene, back to front, with where it is on screen:
// canvas layers by sort order (ties: the later-created on top), and within a layer depth
// first, a parent before its children and earlier siblings before later ones. Pointer routing
// hit-tests it front to back and the renderer draws it back to front, so both agree on what
// is on top.
class UiDrawList {
  public:
    struct Entry {
        GameObject* object;
        Rect rect;            // screen pixels, origin bottom-left
        Rect clip;            // the visible part of the screen for this object (masks above it)
        glm::vec2 unitScale;  // pixels per canvas unit here (font sizes are in canvas units)
        glm::vec4 tint;       // multiply into the object's Image colour (a widget's state)
        const Canvas* layer;  // the canvas layer the object draws in
    };

    static UiDrawList Build(Engine& engine);

    const std::vector<Entry>& Entries() const { return entries; }
    // The topmost pressable object under the point (an Image or Text that is a raycast target,
    // or an enabled widget, unless a hole in it lets the point through), or null.
    GameObject* HitTest(glm::vec2 point) const;
    // The entry of an object, or null when it is not drawn.
    const Entry* Find(const GameObject& object) const;

    static bool IsRaycastTarget(const GameObject& object);

  private:
    std::vector<Entry> entries;
};

}  // namespace fw
