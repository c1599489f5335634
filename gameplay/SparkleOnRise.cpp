/*
 * Start records every amount as a baseline, so initial values cause no sparkle; Update fires one
 * burst however many amounts rose.
 */
#include "gameplay/SparkleOnRise.h"

#include "platform/core/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace fw {

void SparkleOnRise::Start() {
    last.clear();
    for (const auto& amount : amounts) {
        last.push_back(amount());
    }
}

void SparkleOnRise::Update() {
    bool rose = false;
    for (std::size_t i = 0; i < amounts.size() && i < last.size(); ++i) {
        const std::int64_t now = amounts[i]();
        rose = rose || now > last[i];
        // Falls are stored too: going 50, 20, 30 sparkles at 30.
        last[i] = now;
    }
    ParticleSystem* particles = Owner().GetComponent<ParticleSystem>();
    if (!rose || !particles) {
        return;
    }
    if (where) {
        GetTransform().SetPosition(where());
    }
    particles->Burst(burst);
}

}  // namespace fw
