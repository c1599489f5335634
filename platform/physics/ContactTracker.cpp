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
    if (touch.idA > touch.idB) {
        std::swap(touch.idA, touch.idB);
        std::swap(touch.colliderA, touch.colliderB);
        std::swap(touch.objectA, touch.objectB);
        std::swap(touch.velocityA, touch.velocityB);
    }
    current.try_emplace(Key{touch.idA, touch.idB}, touch);
}

void ContactTracker::Finish(std::vector<Touch>& began, std::vector<Touch>& ended) {
    DropForgotten();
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
    current.clear();
}

void ContactTracker::Forget(std::uint64_t id) {
    forgotten.insert(id);
}

void ContactTracker::DropForgotten() {
    if (forgotten.empty()) {
        return;
    }
    const auto involves = [this](const auto& entry) {
        return forgotten.contains(entry.first.first) || forgotten.contains(entry.first.second);
    };
    std::erase_if(previous, involves);
    std::erase_if(current, involves);
    forgotten.clear();
}

}  // namespace fw
