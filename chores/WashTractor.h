#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

class GameObject;

// The wash chore: holding the wash button fills the wash bar; a full bar puts the clean paint
// back on the tractor and completes the chore.
class WashTractor : public Behaviour {
  public:
    WashTractor();
    void Update() override;

    // Bound to the wash button's press.
    void WashButtonDown();
    void StartWashing();
    void ChangeMaterials();
    void Completed();

    GameObject* afterWashWaypoints = nullptr;
    GameObject* handAnimation = nullptr;
    bool isMouseDown = false;

  private:
    void Progress();
    void Washed();
};

}  // namespace fw
