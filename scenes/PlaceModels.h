#pragma once

#include <glm/vec3.hpp>

#include "platform/render/Mesh.h"

namespace fw {

// The farm's open chore places as models: a fenced or walled patch of ground with what belongs
// there and a sign on posts whose picture names the place. Each lies on its ground centre with
// its front (the gate and the sign) facing -z; none is solid, so nothing blocks a trolley. The
// animals that live there are the animal kit's, placed beside.
class PlaceModels {
  public:
    enum class Kind { Pasture, SheepPen, SheepFold, Wood, PluckerYard };

    static const MeshRef& Of(Kind kind);
    // The ground each place covers: x across its front, z deep.
    static glm::vec3 SizeOf(Kind kind);
};

}  // namespace fw
