#pragma once

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

namespace fw {

// Pops its panel in each time it is shown: the panel grows from a little under its size to
// its size with an ease-out, in game time. A paused game shows it whole at once, and its
// controls take presses from the first frame. The pop rides on whatever scale the panel has
// (a panel fitted to a small screen pops to its fitted size).
class PopIn : public Behaviour {
  public:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

    float from = 0.9f;      // share of the panel's size it starts at
    float duration = 0.2f;  // seconds of game time

  private:
    void Settle();
    void Scale(float share);

    glm::vec3 base{1.0f};
    glm::vec3 lastSet{1.0f};
    float elapsed = 0.0f;
    bool popping = false;
};

}  // namespace fw
