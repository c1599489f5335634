/*
 * Collects moved transforms in a list, where each one's noted flag and noteSlot let a repeat be
 * skipped and an entry be dropped without a search.
 */
#include "platform/core/MovedTransforms.h"

#include <utility>

#include "platform/core/Transform.h"

namespace fw {

void MovedTransforms::Note(Transform& transform) {
    if (transform.noted) {
        return;
    }
    transform.noted = true;
    transform.noteSlot = moved.size();
    moved.push_back(&transform);
}

void MovedTransforms::Forget(Transform& transform) {
    // Emptied, not erased, so the slots kept by later transforms stay right.
    moved[transform.noteSlot] = nullptr;
    transform.noted = false;
}

std::vector<Transform*> MovedTransforms::Take() {
    std::vector<Transform*> taken = std::exchange(moved, {});
    std::erase(taken, nullptr);
    for (Transform* transform : taken) {
        transform->noted = false;
    }
    return taken;
}

}  // namespace fw
