#pragma once

#include <string>

namespace fw {

class GameObject;
class Text;

// Show, hide and write through references a scene may leave unset: a missing panel or label
// changes nothing.
class Hud {
  public:
    static void Show(GameObject* object, bool shown);
    static void Write(Text* label, std::string text);
    static bool Shown(const GameObject* object);
};

}  // namespace fw
