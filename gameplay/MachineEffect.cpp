/*
 * Asks `working` again every frame and plays or stops the particles to match; an unset `working`
 * counts as not working.
 */
#include "gameplay/MachineEffect.h"

#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace fw {

void MachineEffect::Update() {
    ParticleSystem* particles = Owner().GetComponent<ParticleSystem>();
    if (!particles) {
        return;
    }
    if (working && working()) {
        particles->Play();
    } else {
        particles->Stop();
    }
}

}  // namespace fw
