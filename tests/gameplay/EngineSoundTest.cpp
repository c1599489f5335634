/*
 * Drives a tractor with the on-screen pedal and checks that the engine's pitch and volume rise
 * with its speed, that pausing holds the sound, and that a frozen tractor lets it fade out. SetUp
 * starts the play and stores the engine's AudioSource and the EngineSound component, which both
 * tests read between stretches of stepped time.
 */
#include <string>

#include "GameplayFixture.h"
#include "gameplay/DriveControls.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/VehicleController.h"
#include "sound/EngineSound.h"
#include "sound/SoundManager.h"

namespace fw {
namespace {

const std::string kAccelerator = "Canvas/GameplayPanel/VehicleControls/Accelerator";

// The first play's tractor, driven with the on-screen pedal as a player would.
class EngineSoundTest : public GameplayFixture {
  protected:
    void SetUp() override {
        Play({{"Mission", 1}, {"Level", 1}});
        game.StepSeconds(1.0f);
        // A missing SoundManager becomes a null engine, so the assertion below reports it instead
        // of the test crashing.
        engine = SoundManager::instance ? SoundManager::instance->engine : nullptr;
        ASSERT_NE(engine, nullptr);
        sound = game.Find("SoundManager")->GetComponent<EngineSound>();
        ASSERT_NE(sound, nullptr);
        ASSERT_NE(DriveControls::Driven(), nullptr);
    }

    AudioSource* engine = nullptr;
    EngineSound* sound = nullptr;
};

TEST_F(EngineSoundTest, PitchAndLoudnessFollowTheTractorsSpeed) {
    ASSERT_TRUE(engine->IsPlaying()) << "the engine idles while the tractor waits";
    EXPECT_NEAR(engine->Pitch(), EngineSound::kIdlePitch, 0.02f);
    const float idleVolume = engine->Volume();
    // An idle volume of zero would let any sound at all pass the 1.5 times check further down.
    EXPECT_GT(idleVolume, 0.0f);

    ASSERT_TRUE(controls.Hold(kAccelerator, 1));
    game.StepSeconds(1.0f);
    const float pulling = engine->Pitch();
    EXPECT_GT(pulling, EngineSound::kIdlePitch + 0.2f);
    game.StepSeconds(3.0f);
    const float speed = DriveControls::Driven()->Speed();
    EXPECT_GT(speed, 5.0f);
    EXPECT_GT(engine->Pitch(), pulling) << "faster still, higher still";
    EXPECT_GT(engine->Volume(), idleVolume * 1.5f);

    ASSERT_TRUE(controls.Release(kAccelerator, 1));
    // No brake is pressed, so the six seconds have to cover the tractor rolling to a stop.
    game.StepSeconds(6.0f);
    EXPECT_NEAR(engine->Pitch(), EngineSound::kIdlePitch, 0.05f) << "back to idle once stopped";
}

TEST_F(EngineSoundTest, PauseHoldsTheEngineAndAFrozenTractorLetsItDieAway) {
    ASSERT_TRUE(Press("Canvas/GameplayPanel/PauseButton"));
    EXPECT_TRUE(engine->IsHeld());
    ASSERT_TRUE(Press("Canvas/PausePanel/Continue"));
    game.Step();
    EXPECT_FALSE(engine->IsHeld());
    EXPECT_TRUE(engine->IsAudible());

    // The play ending freezes the tractor where it stands.
    DriveControls::Driven()->Owner().GetComponent<Rigidbody>()->SetKinematic(true);
    // Still playing after 0.25 seconds and stopped by 2.25 brackets the length of the fade.
    game.StepSeconds(0.25f);
    EXPECT_TRUE(engine->IsPlaying()) << "it dies away rather than cutting out";
    game.StepSeconds(2.0f);
    EXPECT_FALSE(engine->IsPlaying());
    EXPECT_EQ(sound->Loudness(), 0.0f);
}

}  // namespace
}  // namespace fw
