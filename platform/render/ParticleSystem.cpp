/*
 * Moves and ages the particles each update, drops the expired ones, then emits new ones while
 * playing.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace fw {

void ParticleSystem::Update() {
    const float dt = GetTime().DeltaTime();
    for (Particle& p : particles) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles, [&](const Particle& p) { return p.age >= lifetime; });
    // Stopping leaves live particles to finish, but clears the debt so none carries into the next
    // start.
    if (!playing) {
        emitDebt = 0.0f;
        return;
    }
    // Fractions carry over between frames: rate 30 over 0.05 s adds 1.5, so one particle leaves
    // and 0.5 waits.
    emitDebt += rate * dt;
    while (emitDebt >= 1.0f) {
        emitDebt -= 1.0f;
        EmitOne();
    }
}

void ParticleSystem::Burst(int count) {
    for (int i = 0; i < count; ++i) {
        EmitOne();
    }
}

void ParticleSystem::EmitOne() {
    if (static_cast<int>(particles.size()) >= maxParticles) {
        return;
    }
    const glm::vec3 jitter{NextRandom() * spread, 0.0f, NextRandom() * spread};
    particles.push_back({GetTransform().Position(), (GetTransform().Up() + jitter) * speed, 0.0f});
}

float ParticleSystem::NextRandom() {
    // A small deterministic generator: same inputs, same spray.
    seed = seed * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly and map to [-1, 1).
    return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
}

}  // namespace fw
