#pragma once

#include <vector>

#include "platform/core/Behaviour.h"

namespace fw {

class GameObject;

// The marks a machine leaves in the soil while it works.
class TrailManager : public Behaviour {
  public:
    void StartEmiting();
    void StopEmitting();

    std::vector<GameObject*> Trails;

  private:
    void SetEmitting(bool on);
};

}  // namespace fw
