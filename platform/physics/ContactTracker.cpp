/*
 * Collects the touches of one step through Add; Finish then compares them with the last step's and
 * makes them the new baseline. Keys hold the smaller id first, so either order of a pair finds the
 * same entry.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

namespace fw {

ContactTracker::Key ContactTracker::KeyOf(std::uint64_t a, std::uint64_t b) {
    return a < b ? Key{a, b} : Key{b, a};
}

bool ContactTracker::WasTouching(std::uint64_t a, std::uint64_t b) const {
    return previous.contains(KeyOf(a, b));
}

void ContactTracker::Add(Touch touch) {
    // Both sides swap whole: ids 7 and 3 become 3 and 7, with collider, object and velocity
    // following their id.
    if (touch.idA > touch.idB) {
        std::swap(touch.idA, touch.idB);
        std::swap(touch.colliderA, touch.colliderB);
        std::swap(touch.objectA, touch.objectB);
        std::swap(touch.velocityA, touch.velocityB);
    }
    current.try_emplace(Key{touch.idA, touch.idB}, touch);
}

void ContactTracker::Finish(std::vector<Touch>& began, std::vector<Touch>& ended) {
    for (const auto& [key, touch] : current) {
        if (!previous.contains(key)) {
            began.push_back(touch);
        }
    }
    for (const auto& [key, touch] : previous) {
        if (!current.contains(key)) {
            ended.push_back(touch);
        }
    }
    previous = std::move(current);
    // A moved-from map has no guaranteed contents.
    current.clear();
    touching.clear();
    for (const auto& [key, touch] : previous) {
        touching.insert(key.first);
        touching.insert(key.second);
    }
}

void ContactTracker::Forget(std::uint64_t id) {
    // The touching set covers only previous, so any pair already added this step still forces the
    // search.
    if (!touching.contains(id) && current.empty()) {
        return;
    }
    const auto involves = [id](const auto& entry) {
        return entry.first.first == id || entry.first.second == id;
    };
    std::erase_if(previous, involves);
    std::erase_if(current, involves);
}

}  // namespace fw
