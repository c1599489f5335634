#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/core/Behaviour.h"

namespace fw {

class Transform;

// Sways the trees standing under its object in the wind, by the game clock: each leans a little
// downwind about its foot and eases back, with the gusts running across the group along the wind,
// so neighbours never move as one. Only the trees' own turns change; they carry no colliders.
// While frames are not drawn (headless, or a bot playing undrawn) the trees stand still.
class TreeSway : public Behaviour {
  public:
    void Start() override;
    void Update() override;

    glm::vec3 wind{0.8f, 0.0f, 0.6f};  // which way it blows, in this object's frame
    float lean = 2.5f;                 // degrees at the top of a gust
    float calmLean = 0.4f;             // degrees between gusts
    float gustSeconds = 3.6f;          // from one gust to the next
    float gustLength = 24.0f;          // metres between gusts along the wind

  private:
    struct Tree {
        Transform* transform;
        glm::quat rest;
        float along;  // metres downwind of this object's origin
    };

    std::vector<Tree> trees;
    glm::vec3 leanAxis{0.0f};
};

}  // namespace fw
