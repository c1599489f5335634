#pragma once

#include <glm/vec3.hpp>
#include <vector>

#include "platform/core/Behaviour.h"

namespace fw {

class GameObject;

// Frames the vehicle on show in the room the garage's controls leave it. While the garage is
// open the camera keeps its angle but stands where the vehicle's middle lies in the middle of
// that room, and back far enough that the vehicle is no taller than the room; so as the room
// moves down and shrinks under a banner or on a phone's screen, the vehicle follows it. The
// camera goes back to its place when the garage closes.
class ShowcaseFraming : public Behaviour {
  public:
    // A vehicle that may be on show: framed while its model is shown.
    struct Exhibit {
        const GameObject* model = nullptr;
        glm::vec3 middle{0.0f};  // the middle of its picture, in the world
        float height = 3.0f;     // how tall its picture is kept, in metres at its middle
    };

    GameObject* camera = nullptr;
    std::vector<Exhibit> exhibits;
    std::vector<GameObject*> above;  // the room starts under the lowest of these
    std::vector<GameObject*> below;  // and ends over the highest of these
    float nearest = 9.0f;            // the camera never stands closer than this, in depth

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

  private:
    const Exhibit* Shown() const;

    glm::vec3 home{0.0f};
    bool away = false;
};

}  // namespace fw
