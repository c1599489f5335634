#pragma once

#include <functional>
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

namespace fw {

class GameObject;

// Carried by the harvester: once the harvest is in, it empties its tank in view of the finished
// field. The trolley standing by draws up alongside, the pipe swings out over it, grain pours
// from the spout for a while (the effects rig's stream follows `Pouring`) and the heap in the
// trolley grows. Play never waits on it.
class GrainUnloading : public Behaviour {
  public:
    void Update() override;
    // Grain is leaving the spout.
    bool Pouring() const;

    std::function<bool()> harvestIn;
    std::function<void()> drawnUp;  // once, as the trolley draws up
    GameObject* pipe = nullptr;     // turned about y between the two headings below
    GameObject* trolley = nullptr;  // hidden until it draws up
    GameObject* heap = nullptr;     // the grain in the trolley, raised as it fills
    glm::vec3 alongside{0.0f};      // where the trolley draws up, in the harvester's frame
    float foldedHeading = 0.0f;
    float outHeading = 0.0f;
    float swingSeconds = 0.7f;
    float pourSeconds = 2.3f;

  private:
    void DrawUp();

    float since = -1.0f;  // seconds since the harvest came in; negative before
};

}  // namespace fw
