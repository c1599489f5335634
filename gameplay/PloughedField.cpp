#include "gameplay/PloughedField.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"

namespace fw {

void PloughedField::OnTriggerEnter(Collider& other) {
    if (other.Owner().CompareTag("Plough")) {
        if (auto* look = Owner().GetComponent<MeshRenderer>()) {
            look->enabled = true;
        }
        return;
    }
    // Seed goes into ploughed ground only: a strip the seeder crosses unploughed stays bare.
    if (other.Owner().CompareTag("Seeder")) {
        auto* look = Owner().GetComponent<MeshRenderer>();
        if (look && look->enabled && sownLook) {
            look->model = sownLook;
        }
        return;
    }
    if (other.Owner().CompareTag("Canon")) {
        const auto children = Owner().Children();
        if (!children.empty()) {
            children.front()->SetActive(true);
        }
    }
}

}  // namespace fw
