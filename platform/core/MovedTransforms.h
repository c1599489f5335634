#pragma once

#include <vector>

namespace fw {

class Transform;

// The transforms whose local placement or parent changed since the physics world last looked:
// each is listed once, however often it moved, so the world rechecks only what moved (and what
// hangs below it) instead of every collider's chain of parents on every step.
class MovedTransforms {
  public:
    void Note(Transform& transform);
    // The transform is going away: it is dropped from the list.
    void Forget(Transform& transform);
    // The transforms that moved, in the order they first moved; the list starts afresh.
    std::vector<Transform*> Take();

  private:
    std::vector<Transform*> moved;  // null where a transform went away
};

}  // namespace fw
