#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Mesh.h"

namespace fw {

class GameObject;
class MeshRenderer;

// A field shows the work done on it before this play of its mission: furrows after the
// ploughing, sown rows after the sowing until the crop is ripe, and stubble after the harvest.
// While the crop is harvested, stubble stands where each piece of it has been cut. Chores leave the
// field alone.
class FieldStage : public Behaviour {
  public:
    void Update() override;

    int mission = 0;
    std::vector<MeshRenderer*> strips;  // the ground strips, showing furrows once ploughed
    MeshRef sownLook;                   // a strip's look once sown
    GameObject* ripeCrop = nullptr;     // the crop's pieces, shown for the harvest
    std::vector<GameObject*> stubble;   // what each piece leaves, in the pieces' order

  private:
    void SetUp();

    bool setUp = false;
    bool harvesting = false;
};

}  // namespace fw
