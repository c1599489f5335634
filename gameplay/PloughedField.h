#pragma once

#include "platform/core/Behaviour.h"
#include "platform/render/Mesh.h"

namespace fw {

// A strip of field ground: the plough passing over it shows the ploughed look (its own
// renderer), the seeder the sown look, the water cannon's spray the watered look (its first
// child).
class PloughedField : public Behaviour {
  public:
    void OnTriggerEnter(Collider& other) override;

    MeshRef sownLook;
};

}  // namespace fw
