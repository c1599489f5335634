/*
 * Ties the box's focus to the device's text input and applies typed edits to a UTF-8 value.
 * Selection starts the input; deselecting and disabling both go through Unfocus, which does
 * nothing when the focus is already gone. Changes of value or focus end in Refresh, which brings
 * the label, caret and placeholder into line.
 */
#include "platform/ui/TextEntry.h"

#include <glm/vec4.hpp>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Services.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace fw {

namespace {
// UTF-8 continuation bytes have the bits 10xxxxxx; in é, which is C3 A9, the second byte is one.
bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}

bool IsControl(char byte) {
    // Where char is signed, bytes from 0x80 up would compare as negative and be taken for control
    // codes.
    const auto code = static_cast<unsigned char>(byte);
    return code < 0x20u || code == 0x7Fu;
}

// Takes off the last character, with every byte of it.
void EraseLastCharacter(std::string& text) {
    while (!text.empty() && ContinuesCharacter(text.back())) {
        text.pop_back();
    }
    if (!text.empty()) {
        text.pop_back();
    }
}
}  // namespace

void TextEntry::OnSelect() {
    if (!Interactable()) {
        return;
    }
    focused = true;
    if (Device* device = GetServices().device) {
        const RectTransform* rect = Owner().GetComponent<RectTransform>();
        const Rect area = rect ? rect->ScreenRect() : Rect{};
        device->StartTextInput({area.min, area.size});
    }
    Refresh();
}

void TextEntry::OnDeselect() {
    Unfocus();
}

void TextEntry::OnDisable() {
    Widget::OnDisable();
    // Runs before the selection is cleared, so focused is already false should that lead to
    // OnDeselect.
    Unfocus();
    EventSystem* events = Events();
    if (events && events->Selected() == &Owner()) {
        events->SetSelected(nullptr);
    }
}

void TextEntry::OnTextInput(const std::vector<TextEdit>& edits) {
    if (!focused) {
        return;
    }
    std::string edited = value;
    for (const TextEdit& edit : edits) {
        if (edit.erase) {
            EraseLastCharacter(edited);
        } else {
            // Edits apply in order with the limit after each, so an erase makes room for what
            // follows: at limit 3, "abc" with an erase and then "d" becomes "abd".
            edited = Limited(edited + edit.text);
        }
    }
    value = std::move(edited);
    Refresh();
}

// Every byte that does not continue a character starts one.
std::string TextEntry::Limited(std::string text) const {
    std::erase_if(text, IsControl);
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The cut falls on the first byte of the character over the limit, so none is split: limit
        // 2 turns "aéb" into "aé".
        if (!ContinuesCharacter(text[i]) && characterLimit > 0 && characters++ >= characterLimit) {
            text.resize(i);
            break;
        }
    }
    return text;
}

void TextEntry::Refresh() {
    if (textComponent) {
        // The caret goes into the label alone and never becomes part of the value.
        textComponent->text = focused ? value + kCaret : value;
    }
    if (placeholder) {
        placeholder->SetActive(value.empty() && !focused);
    }
}

void TextEntry::Unfocus() {
    if (!focused) {
        return;
    }
    focused = false;
    if (Device* device = GetServices().device) {
        device->StopTextInput();
    }
    Refresh();
}

}  // namespace fw
