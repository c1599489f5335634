/*
 * Drives coroutines and named delayed calls of one behaviour through a headless game and judges
 * them by the notes they leave. The fixture boots a scene holding a single Sequencer; a test
 * starts work on it, changes the time scale, the visibility or the enabled state, steps the game,
 * and compares the notes with what should have run. Routines run up to their first wait inside
 * StartRoutine, so some notes exist before a frame is stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "play/HeadlessGame.h"

namespace fw {
namespace {

// A milking-style sequence: notes each step with the scaled time it ran at.
class Sequencer : public Behaviour {
  public:
    // Invoke finds its target by this string, so Ring has to be registered before a test can ask
    // for it by name.
    Sequencer() { Invokable("Ring", &Sequencer::Ring); }

    Routine Steps() {
        Note("begin");
        co_await WaitForSeconds(0.5f);
        Note("half");
        // The outer routine stays suspended until Inner has finished: with waits of 0.5 and 1.0
        // seconds, "after inner" comes 1.5 scaled seconds after the start.
        co_await Inner();
        Note("after inner");
    }
    Routine Inner() {
        co_await WaitForSeconds(1.0f);
        Note("inner");
    }
    Routine Realtime() {
        co_await WaitForSecondsRealtime(1.0f);
        Note("realtime");
    }
    Routine Frames() {
        co_await NextFrame{};
        Note("next frame");
        co_await WaitUntil([this] { return ready; });
        Note("ready");
    }
    Routine StopsItself() {
        co_await WaitForSeconds(0.25f);
        // Stopping from inside does not cut the body short here; it runs on to the next co_await
        // and is not resumed from there, so the last note must not appear.
        StopAllRoutines();
        co_await WaitForSeconds(0.25f);
        Note("never");
    }
    void Ring() { Note("ring"); }

    std::vector<std::string> notes;
    bool ready = false;

  private:
    void Note(const std::string& what) { notes.push_back(what); }
};

class RoutineTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scenes.Register("s",
                        [](Scene& scene) { scene.CreateObject("o").AddComponent<Sequencer>(); });
        ASSERT_TRUE(game.Boot("s"));
        seq = game.Find("o")->GetComponent<Sequencer>();
    }
    // Declared before the game, because members are built in declaration order and the game takes
    // the registry in its constructor.
    SceneRegistry scenes;
    HeadlessGame game{scenes};
    Sequencer* seq = nullptr;
};

TEST_F(RoutineTest, StepsWaitScaledSecondsAndChildRoutines) {
    seq->StartRoutine(seq->Steps());
    EXPECT_EQ(seq->notes, (std::vector<std::string>{"begin"}));
    game.StepSeconds(0.5f);
    EXPECT_EQ(seq->notes.back(), "half");
    game.StepSeconds(0.75f);
    // Only 0.75 of Inner's 1.0 seconds have passed; the next 0.25 completes it, and both remaining
    // notes come in that step.
    EXPECT_EQ(seq->notes.size(), 2u);
    game.StepSeconds(0.25f);
    EXPECT_EQ(seq->notes, (std::vector<std::string>{"begin", "half", "inner", "after inner"}));
}

TEST_F(RoutineTest, TimeScaleZeroFreezesScaledWaitsOnly) {
    seq->StartRoutine(seq->Steps());
    seq->StartRoutine(seq->Realtime());
    seq->Invoke("Ring", 0.5f);
    game.GetEngine().GetTime().SetTimeScale(0.0f);
    game.StepSeconds(5.0f);
    EXPECT_EQ(seq->notes, (std::vector<std::string>{"begin", "realtime"}));
    game.GetEngine().GetTime().SetTimeScale(1.0f);
    game.StepSeconds(0.5f);
    EXPECT_EQ(seq->notes, (std::vector<std::string>{"begin", "realtime", "half", "ring"}));
}

TEST_F(RoutineTest, HidingStopsRoutinesButNotDelayedCalls) {
    seq->StartRoutine(seq->Steps());
    seq->Invoke("Ring", 1.0f);
    game.Find("o")->SetActive(false);
    game.StepSeconds(2.0f);
    game.Find("o")->SetActive(true);
    game.StepSeconds(2.0f);
    // Showing the object again does not revive the stopped routine, so "half" stays absent.
    EXPECT_EQ(seq->notes, (std::vector<std::string>{"begin", "ring"}));
}

TEST_F(RoutineTest, DisablingTheBehaviourLeavesRoutinesRunning) {
    seq->StartRoutine(seq->Steps());
    seq->SetEnabled(false);
    game.StepSeconds(0.5f);
    EXPECT_EQ(seq->notes.back(), "half");
}

TEST_F(RoutineTest, StopByIdAndStopFromInside) {
    const RoutineId id = seq->StartRoutine(seq->Steps());
    seq->StartRoutine(seq->StopsItself());
    seq->StopRoutine(id);
    game.StepSeconds(3.0f);
    EXPECT_EQ(seq->notes, (std::vector<std::string>{"begin"}));
}

TEST_F(RoutineTest, NextFrameAndConditions) {
    seq->StartRoutine(seq->Frames());
    EXPECT_TRUE(seq->notes.empty());
    game.Step();
    EXPECT_EQ(seq->notes, (std::vector<std::string>{"next frame"}));
    game.Step(5);
    seq->ready = true;
    game.Step();
    EXPECT_EQ(seq->notes.back(), "ready");
}

TEST_F(RoutineTest, DelayedCallsRepeatCancelAndDieWithTheirObject) {
    seq->InvokeRepeating("Ring", 0.5f, 0.5f);
    EXPECT_TRUE(seq->IsInvoking("Ring"));
    game.StepSeconds(1.5f);
    // First call after 0.5 seconds, then one every 0.5: rings at 0.5, 1.0 and 1.5.
    EXPECT_EQ(seq->notes.size(), 3u);
    seq->CancelInvoke("Ring");
    EXPECT_FALSE(seq->IsInvoking("Ring"));
    game.StepSeconds(1.0f);
    EXPECT_EQ(seq->notes.size(), 3u);

    seq->Invoke("Ring", 0.5f);
    seq->Invoke("NoSuchOperation", 0.1f);
    EXPECT_TRUE(game.App().Logged("NoSuchOperation"));
    game.GetEngine().Destroy(*game.Find("o"));
    game.StepSeconds(1.0f);  // the destroyed behaviour must not be called
    EXPECT_EQ(game.Find("o"), nullptr);
}

TEST_F(RoutineTest, RoutineOnHiddenObjectDoesNotStart) {
    game.Find("o")->SetActive(false);
    // An id of 0 means nothing was started; not even "begin" is noted.
    EXPECT_EQ(seq->StartRoutine(seq->Steps()), 0u);
    EXPECT_TRUE(seq->notes.empty());
}

}  // namespace
}  // namespace fw
