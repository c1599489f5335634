#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/core/Behaviour.h"

namespace fw {

class GameObject;
class Image;

// The small map in a corner: the farm from above, north up, with the vehicle (turned with its
// heading), the field's checkpoints still to drive over and the goal. Its control hides and
// shows it; hidden it costs nothing.
class MiniMap : public Behaviour {
  public:
    // Where a point of the farm lies on a map of the given size showing half metres round
    // centre (world x and z), from the map's centre in the map's own units.
    static glm::vec2 MapPoint(glm::vec3 world, glm::vec2 centre, float half, glm::vec2 size);

    void LateUpdate() override;
    // Bound to the map's control.
    void ToggleMap();

    // Set by the scene.
    GameObject* map = nullptr;  // the panel the dots sit on
    glm::vec2 worldCentre{0.0f};
    float worldHalf = 100.0f;
    Image* vehicleDot = nullptr;
    Image* goalDot = nullptr;
    std::vector<Image*> pointDots;  // enough for the largest field

  private:
    void Place(Image& dot, glm::vec3 world, glm::vec2 size) const;
    void PlaceFieldPoints(glm::vec2 size);
};

}  // namespace fw
