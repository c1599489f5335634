#pragma once

#include <array>
#include <cstdint>
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

namespace fw {

class GameObject;

// Keeps a farm animal alive about the spot it was placed on, by the game clock: it stands with
// its head down cropping the grass (a hen pecking), lifts it, ambles to another spot within
// `range` with its legs swinging, and feeds again. It moves transforms only, never a mesh, and
// walks straight between spots inside its circle, so it never strays further than `range`.
// While frames are not drawn (headless, or a bot playing undrawn) it stands still.
class AnimalIdle : public Behaviour {
  public:
    void Start() override;
    void Update() override;

    bool Walking() const { return walking; }
    // Where it was placed, in its parent's frame.
    glm::vec3 Home() const { return home; }

    GameObject* head = nullptr;         // turned about x at the neck, down to feed
    std::array<GameObject*, 4> legs{};  // front left, front right, back left, back right
    float range = 1.5f;                 // metres from home it may wander
    float walkSpeed = 0.35f;            // metres per second
    float turnSpeed = 120.0f;           // degrees per second
    float feedSeconds = 5.0f;           // about this long feeding between walks
    float headDown = 35.0f;             // degrees the head dips to feed
    float bite = 8.0f;                  // degrees each bite or peck nods further down
    float bitesPerSecond = 1.2f;
    float stridesPerSecond = 1.4f;
    float legSwing = 22.0f;  // degrees either side of standing
    float ease = 4.0f;       // how quickly it moves between standing and walking
    std::uint32_t seed = 1;  // each animal its own, so no two move alike

  private:
    float Random();  // 0..1
    void Feed(float dt);
    void Walk(float dt);
    void Pose(float dt);

    glm::vec3 home{0.0f};
    glm::vec3 at{0.0f};
    glm::vec3 spot{0.0f};
    float heading = 0.0f;
    float feedLeft = 0.0f;
    bool walking = false;
    float stride = 0.0f;  // the legs' phase, radians
    float gait = 0.0f;    // 0 standing .. 1 walking
    float nod = 0.0f;     // 0 head up .. 1 down to feed
    float time = 0.0f;
};

}  // namespace fw
