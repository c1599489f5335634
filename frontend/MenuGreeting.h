#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

class Image;
class Text;

// The main menu's greeting: a player new to the farm is welcomed to it, one who has been here
// before is welcomed back. The start hint's key is stored on the first menu start, so a store
// without it has never shown the menu; it is read on waking, before that first start sets it.
class MenuGreeting : public Behaviour {
  public:
    static constexpr const char* kFirstTime = "Welcome to the farm!";
    static constexpr const char* kReturning = "Welcome back, farmer!";

    Text* text = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    Image* pill = nullptr;
    float pillAlpha = 0.0f;
    float textAlpha = 0.0f;
};

}  // namespace fw
