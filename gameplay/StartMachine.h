#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

// Lowers and raises the plough by tilting it about its own x axis for a moment.
class StartMachine : public Behaviour {
  public:
    StartMachine();
    void Start() override;
    void Update() override;

    void StartingMachine();
    void StopMachine();
    void StopHere();
    void StartEnd();
    void StopEnd();

    bool start = false;
    bool stop = false;

  private:
    float tilt = 0.0f;  // degrees below the raised pose, 0..kLowered
};

}  // namespace fw
