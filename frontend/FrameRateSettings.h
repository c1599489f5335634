#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

class Dropdown;

// The settings panel's frame-rate dropdown ("Low", "Medium", "High": 40, 50, 60 frames per
// second) and the stored choice. The stored choice comes into force on the first frame.
class FrameRateSettings : public Behaviour {
  public:
    Dropdown* frameRateDropDown = nullptr;

    void Start() override;

    void CheckFrameratePrefs();
    // The argument is ignored: the choice is always read from frameRateDropDown.
    void SetFrameRate(Dropdown* changed);
    void FrameRateApply();

    static constexpr int kDefaultFrameRate = 40;
};

}  // namespace fw
