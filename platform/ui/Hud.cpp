/*
 * Passes scene updates through optional references, handing amounts to a counter on the label's
 * own object before falling back to plain text.
 */
#include "platform/ui/Hud.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CountUp.h"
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

void Hud::WriteAmount(Text* label, std::int64_t amount) {
    if (!label) {
        return;
    }
    if (CountUp* count = label->Owner().GetComponent<CountUp>()) {
        count->CountTo(amount);
        return;
    }
    label->text = std::to_string(amount);
}

// Reads the object's own flag, the one Show sets, so an inactive parent does not count.
bool Hud::Shown(const GameObject* object) {
    return object && object->ActiveSelf();
}

}  // namespace fw
