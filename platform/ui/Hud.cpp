#include "platform/ui/Hud.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace fw {

void Hud::Show(GameObject* object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void Hud::Write(Text* label, std::string text) {
    if (label) {
        label->text = std::move(text);
    }
}

bool Hud::Shown(const GameObject* object) {
    return object && object->ActiveSelf();
}

}  // namespace fw
