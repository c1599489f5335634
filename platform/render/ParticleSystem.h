#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/core/Behaviour.h"

namespace fw {

// A simple emitter of point sprites (dust, water spray, coins' sparkle). Particles leave the
// object's position along its up axis with some spread and fall under gravity (a negative
// gravity lets dust and mist rise). At most `maxParticles` live at once, so a busy emitter
// costs the renderer a known amount.
class ParticleSystem : public Cloneable<ParticleSystem, Behaviour> {
  public:
    struct Particle {
        glm::vec3 position;
        glm::vec3 velocity;
        float age;
    };

    void Update() override;
    void Play() { playing = true; }
    void Stop() { playing = false; }
    // A one-off puff of `count` particles (a sparkle), playing or not.
    void Burst(int count);
    bool IsPlaying() const { return playing; }
    const std::vector<Particle>& Particles() const { return particles; }

    float rate = 30.0f;  // per second
    float lifetime = 1.2f;
    float speed = 3.0f;
    float spread = 0.4f;
    float gravity = 4.0f;
    float size = 0.15f;
    float grow = 1.0f;  // a particle's size at the end of its life, as a share of `size`
    int maxParticles = 64;
    glm::vec4 color{0.9f, 0.85f, 0.7f, 1.0f};
    bool playOnAwake = true;

    void Awake() override { playing = playOnAwake; }

  private:
    float NextRandom();
    void EmitOne();

    std::vector<Particle> particles;
    bool playing = false;
    float emitDebt = 0.0f;
    std::uint32_t seed = 0x9E3779B9u;
};

}  // namespace fw
