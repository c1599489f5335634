#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

class GameObject;

// Points a hand at the get-off control a few seconds after the prompt first shows.
class GetOffAnimation : public Behaviour {
  public:
    GetOffAnimation();
    void Start() override;
    void HandAnimation();

    GameObject* hand = nullptr;
};

}  // namespace fw
