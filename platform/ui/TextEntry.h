#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/ui/Widget.h"

namespace fw {

class GameObject;
class Text;

// A box the player types into. Pressing it takes the selection focus and asks the device for
// typed text (the on-screen keyboard on a touch screen); while it has the focus the frame's
// typing goes into its value, shown in textComponent with a caret at the end. Losing the
// focus, or being hidden, gives the keyboard back. The value never holds more than
// characterLimit characters or any control character.
class TextEntry : public Cloneable<TextEntry, Widget> {
  public:
    static constexpr const char* kCaret = "|";

    Text* textComponent = nullptr;
    GameObject* placeholder = nullptr;  // shown while the value is empty and unfocused
    std::size_t characterLimit = 0;     // in characters, not bytes; 0 for none

    const std::string& Value() const { return value; }
    bool IsFocused() const { return focused; }

    bool IsSelectable() const override { return true; }
    void Awake() override { Refresh(); }
    void OnSelect() override;
    void OnDeselect() override;
    void OnDisable() override;
    void OnTextInput(const std::vector<TextEdit>& edits) override;

  private:
    // The text without control characters and cut to the limit.
    std::string Limited(std::string text) const;
    void Refresh();
    void Unfocus();

    std::string value;
    bool focused = false;
};

}  // namespace fw
