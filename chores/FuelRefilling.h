#pragma once

#include <string>

#include "platform/core/Behaviour.h"

namespace fw {

class GameObject;

// The refuelling chore at the fuel station: holding the refuel button fills the tank gauge,
// lighting its colour bands on the way; a full tank completes the chore.
class FuelRefilling : public Behaviour {
  public:
    FuelRefilling();
    void Update() override;

    // Bound to the refuel button's press.
    void RefuelButtonDown();
    void StartRefilling();
    void Completed();

    // The gauge's reading: the fill as a whole percentage of at least two digits ("08%").
    static std::string FuelReading(float fill);

    GameObject* afterFuelWaypoint = nullptr;
    GameObject* handAnimation = nullptr;
    bool isMouseDown = false;

  private:
    void Progress();
    void ShowBand(float fill);
    void Refuelled();
};

}  // namespace fw
