#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"
#include "play/HeadlessGame.h"

namespace fw {
namespace {

// However fast it emits or bursts, an emitter keeps at most its cap alive, so an effect costs
// the renderer a known amount; once stopped, the ones in the air live out their life.
TEST(ParticleSystemTest, KeepsAtMostItsCapAliveAndEmptiesOnceStopped) {
    SceneRegistry scenes;
    ParticleSystem* emitter = nullptr;
    scenes.Register("fountain", [&](Scene& scene) {
        emitter = &scene.CreateObject("Fountain").AddComponent<ParticleSystem>();
        emitter->rate = 1000.0f;
        emitter->maxParticles = 16;
        emitter->lifetime = 0.5f;
    });
    HeadlessGame game(scenes);
    ASSERT_TRUE(game.Boot("fountain"));
    game.StepSeconds(0.25f);
    EXPECT_EQ(emitter->Particles().size(), 16u);
    emitter->Burst(100);
    EXPECT_EQ(emitter->Particles().size(), 16u);
    emitter->Stop();
    game.StepSeconds(0.6f);
    EXPECT_TRUE(emitter->Particles().empty());
    emitter->Burst(5);
    EXPECT_EQ(emitter->Particles().size(), 5u) << "a burst needs no playing";
}

}  // namespace
}  // namespace fw
