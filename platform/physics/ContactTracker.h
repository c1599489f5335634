#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace fw {

class Collider;
class GameObject;

// The collider pairs that touch in this physics step against those that touched in the last:
// a new pair is an entry, a vanished one an exit. Pairs are keyed by the colliders'
// registration ids, so a collider that leaves the world and comes back is a new partner.
class ContactTracker {
  public:
    struct Touch {
        std::uint64_t idA = 0;  // idA < idB
        std::uint64_t idB = 0;
        Collider* colliderA = nullptr;
        Collider* colliderB = nullptr;
        GameObject* objectA = nullptr;  // the object that stands for each side in collisions
        GameObject* objectB = nullptr;
        glm::vec3 point{0.0f};
        glm::vec3 velocityA{0.0f};
        glm::vec3 velocityB{0.0f};
    };

    bool WasTouching(std::uint64_t a, std::uint64_t b) const;
    // The first report of a pair in a step is the one kept.
    void Add(Touch touch);
    // Closes the step: the pairs that began and those that ended, in id order.
    void Finish(std::vector<Touch>& began, std::vector<Touch>& ended);
    // Drops every pair of a collider that left the world, without an exit.
    void Forget(std::uint64_t id);

  private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    static Key KeyOf(std::uint64_t a, std::uint64_t b);

    std::map<Key, Touch> previous;
    std::map<Key, Touch> current;
    // The colliders in the last step's pairs: most that leave touch nothing, and are not looked
    // for among the pairs.
    std::unordered_set<std::uint64_t> touching;
};

}  // namespace fw
