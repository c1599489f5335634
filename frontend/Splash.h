#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

class Image;

// The splash screen: fills its loading bar over totalTime seconds of game time, then asks once
// for the main menu. Also holds the process-wide flag that the main menu's one-time ad
// requests have been made.
class Splash : public Behaviour {
  public:
    static inline bool FirstLaunch = false;

    Image* laodingFill = nullptr;
    float totalTime = 3.0f;
    float loadingValue = 0.0f;
    bool isLoadScene = false;

    void Update() override;

    static constexpr const char* kMainMenuScene = "mainmenu";

  private:
    bool loadRequested = false;
};

}  // namespace fw
