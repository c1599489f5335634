#pragma once

#include <array>

#include "platform/core/Behaviour.h"

namespace fw {

class GameObject;

// The player's UI scale: 100, 125 or 150 percent, stored under "UiScale" and applied to every
// canvas at once. Each scene carries one, which applies the stored scale when the scene is
// made; the settings panel's buttons choose a scale and show which one is in force.
class UiScaleSetting : public Behaviour {
  public:
    static constexpr std::array<int, 3> kChoices = {100, 125, 150};

    // The lit forms of the choice buttons, in the order of kChoices; any may be unset.
    std::array<GameObject*, 3> choiceLit{};

    void Awake() override;
    // Lights the choice in force, once the scene has handed over its buttons.
    void Start() override;
    // Stores and applies a scale; a percent that is not one of kChoices changes nothing.
    void ChooseScale(int percent);
    // The stored scale, 100 when none or another value is stored.
    int StoredPercent() const;

  private:
    void Apply(int percent);
};

}  // namespace fw
