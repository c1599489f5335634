/*
 * Both public methods go through SetEmitting, which sets the flag on each listed object's
 * TrailRenderer and skips null entries and objects without one.
 */
#include "gameplay/TrailManager.h"

#include "platform/core/GameObject.h"
#include "platform/render/TrailRenderer.h"

namespace fw {

void TrailManager::StartEmiting() {
    SetEmitting(true);
}

void TrailManager::StopEmitting() {
    SetEmitting(false);
}

void TrailManager::SetEmitting(bool on) {
    for (GameObject* trail : Trails) {
        if (auto* renderer = trail ? trail->GetComponent<TrailRenderer>() : nullptr) {
            renderer->emitting = on;
        }
    }
}

}  // namespace fw
