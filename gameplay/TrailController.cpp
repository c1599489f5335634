/*
 * Switches on the first child of a Field it enters; nothing here switches it off again, and
 * childless fields are ignored.
 */
#include "gameplay/TrailController.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace fw {

void TrailController::OnTriggerEnter(Collider& other) {
    if (!other.Owner().CompareTag("Field")) {
        return;
    }
    const auto children = other.Owner().Children();
    if (!children.empty()) {
        children.front()->SetActive(true);
    }
}

}  // namespace fw
