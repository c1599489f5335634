#pragma once

#include <vector>

#include "platform/core/Behaviour.h"

namespace fw {

class GameObject;

// Hides a group while any of some panels shows and brings it back when the last one goes, so
// the panels can take the group's room: the menu's column makes way for its side panels and
// the garage. Worked out every frame, whichever way a panel opens or closes.
class GivesWay : public Behaviour {
  public:
    GameObject* group = nullptr;
    std::vector<const GameObject*> panels;

    void Update() override;
};

}  // namespace fw
