#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Mesh.h"

namespace fw {

class GameObject;

// A strip of field ground: the plough working over it shows the ploughed look (its own
// renderer), the seeder the sown look, the water cannon's spray the watered look (its first
// child). A machine only works with its lever lowered and on its mission's field; one carried
// over the strip raised, or over a neighbour's field, leaves the ground as it was, and one
// lowered while over the strip works it from then on.
class PloughedField : public Behaviour {
  public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void Update() override;

    MeshRef sownLook;
    int mission = 0;  // whose field the strip lies in

  private:
    void Work(const GameObject& machine);

    std::vector<const GameObject*> machinesOver;
};

}  // namespace fw
