#pragma once

#include <cstdint>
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
    // An amount: counted up by the label's CountUp when it has one, else written at once.
    static void WriteAmount(Text* label, std::int64_t amount);
    static bool Shown(const GameObject* object);
};

}  // namespace fw
