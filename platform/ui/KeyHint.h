#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

class Text;

// A small label naming the key of the control it sits on. A device with no keyboard has no
// keys to name, so there it hides itself. Where it shows, the control's caption moves out from
// under it, beside it or below it, whichever keeps the caption larger, and shrinks as far as
// that room needs: a key never hides the word it presses.
class KeyHint : public Cloneable<KeyHint, Behaviour> {
  public:
    void Awake() override;
    void Start() override;

    Text* caption = nullptr;  // the control's own label, if it has one
    float gap = 4.0f;         // canvas units between the chip and the caption's letters

  private:
    void MoveCaptionClear();
};

}  // namespace fw
