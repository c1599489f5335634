#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "play/HeadlessGame.h"

namespace fw {
namespace {

using Journal = std::vector<std::string>;

// Writes every hook it receives, with its object's name, to a shared journal.
class Recorder : public Cloneable<Recorder, Behaviour> {
  public:
    explicit Recorder(Journal& journal) : journal(&journal) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const char* hook) { journal->push_back(Owner().Name() + "." + hook); }
    Journal* journal;
};

class LifecycleTest : public ::testing::Test {
  protected:
    void Boot(SceneRegistry::Builder builder) {
        scenes.Register("s", std::move(builder));
        ASSERT_TRUE(game.Boot("s"));
    }
    Journal Take() { return std::exchange(journal, {}); }

    Journal journal;
    SceneRegistry scenes;
    HeadlessGame game{scenes};
};

TEST_F(LifecycleTest, HooksRunInFrameOrder) {
    Boot([&](Scene& scene) {
        scene.CreateObject("a").AddComponent<Recorder>(journal);
        scene.CreateObject("b").AddComponent<Recorder>(journal);
    });
    EXPECT_EQ(Take(), (Journal{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    game.Step();
    EXPECT_EQ(Take(), (Journal{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                               "b.LateUpdate"}));
    game.Find("a")->SetActive(false);
    game.Find("a")->SetActive(true);
    game.GetEngine().Destroy(*game.Find("b"));
    EXPECT_EQ(Take(), (Journal{"a.OnDisable", "a.OnEnable"}));
    // A destroyed object takes no further part; it goes at the end of the frame.
    game.Step();
    EXPECT_EQ(Take(), (Journal{"a.Update", "a.LateUpdate", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_EQ(game.Find("b"), nullptr);
}

TEST_F(LifecycleTest, HiddenPanelWakesWhenShownAndStartsNextFrame) {
    Boot([&](Scene& scene) {
        GameObject& canvas = scene.CreateObject("Canvas");
        GameObject& panel = scene.CreateObject("Panel", &canvas);
        panel.AddComponent<Recorder>(journal);
        panel.SetActive(false);
    });
    game.Step(3);
    EXPECT_TRUE(Take().empty());
    game.Find("Canvas/Panel")->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"Panel.Awake", "Panel.OnEnable"}));
    game.Step();
    EXPECT_EQ(Take(), (Journal{"Panel.Start", "Panel.Update", "Panel.LateUpdate"}));
    // Hiding the parent hides the panel in the scene; Awake and Start never run twice.
    game.Find("Canvas")->SetActive(false);
    EXPECT_FALSE(game.IsActive("Canvas/Panel"));
    game.Find("Canvas")->SetActive(true);
    game.Step();
    EXPECT_EQ(Take(),
              (Journal{"Panel.OnDisable", "Panel.OnEnable", "Panel.Update", "Panel.LateUpdate"}));
}

TEST_F(LifecycleTest, DisabledBehaviourWakesButWaitsForEnableToStart) {
    Boot([&](Scene& scene) {
        scene.CreateObject("a").AddComponent<Recorder>(journal).SetEnabled(false);
    });
    game.Step();
    EXPECT_EQ(Take(), (Journal{"a.Awake"}));
    game.Find("a")->GetComponent<Recorder>()->SetEnabled(true);
    game.Step();
    EXPECT_EQ(Take(), (Journal{"a.OnEnable", "a.Start", "a.Update", "a.LateUpdate"}));
}

// Shows and hides objects by name in its Update, once, and destroys those it is told to.
class Switcher : public Behaviour {
  public:
    void Update() override {
        for (const auto& [name, shown] : std::exchange(changes, {})) {
            GetEngine().Find(name)->SetActive(shown);
        }
        for (const std::string& name : std::exchange(destroys, {})) {
            GetEngine().Destroy(*GetEngine().Find(name));
        }
    }
    std::vector<std::pair<std::string, bool>> changes;
    std::vector<std::string> destroys;
};

// What an Update shows or hides counts for the rest of that frame's walk: a started behaviour
// shown after its turn waits for the next frame, one shown before its turn updates at once, and
// one hidden before its turn does not.
TEST_F(LifecycleTest, ShowingOrHidingDuringUpdateCountsForTheRestOfTheFrame) {
    Boot([&](Scene& scene) {
        scene.CreateObject("early").AddComponent<Recorder>(journal);
        scene.CreateObject("switch").AddComponent<Switcher>();
        scene.CreateObject("late").AddComponent<Recorder>(journal);
        scene.CreateObject("last").AddComponent<Recorder>(journal);
    });
    game.Step();
    game.Find("early")->SetActive(false);
    game.Find("late")->SetActive(false);
    game.Step();
    Take();
    game.Find("switch")->GetComponent<Switcher>()->changes = {
        {"late", true}, {"last", false}, {"early", true}};
    game.Step();
    EXPECT_EQ(Take(), (Journal{"late.OnEnable", "last.OnDisable", "early.OnEnable", "late.Update",
                               "early.LateUpdate", "late.LateUpdate"}));
    game.Step();
    EXPECT_EQ(Take(),
              (Journal{"early.Update", "late.Update", "early.LateUpdate", "late.LateUpdate"}));
}

// An object destroyed in an Update gets no more hooks that frame, before its turn or after it;
// one first shown in an Update starts and updates on the next frame, with the frame's walks
// otherwise unchanged.
TEST_F(LifecycleTest, WhatAnUpdateDestroysOrFirstShowsCountsFromThenOn) {
    Boot([&](Scene& scene) {
        scene.CreateObject("early").AddComponent<Recorder>(journal);
        scene.CreateObject("switch").AddComponent<Switcher>();
        scene.CreateObject("late").AddComponent<Recorder>(journal);
        scene.CreateObject("fresh").AddComponent<Recorder>(journal);
        scene.Find("fresh")->SetActive(false);
    });
    game.Step();
    Take();
    Switcher& switcher = *game.Find("switch")->GetComponent<Switcher>();
    switcher.changes = {{"fresh", true}};
    game.Step();
    EXPECT_EQ(Take(), (Journal{"early.Update", "fresh.Awake", "fresh.OnEnable", "late.Update",
                               "early.LateUpdate", "late.LateUpdate"}));
    game.Step();
    EXPECT_EQ(Take(), (Journal{"fresh.Start", "early.Update", "late.Update", "fresh.Update",
                               "early.LateUpdate", "late.LateUpdate", "fresh.LateUpdate"}));
    switcher.destroys = {"early", "late"};
    game.Step();
    EXPECT_EQ(Take(),
              (Journal{"early.Update", "fresh.Update", "fresh.LateUpdate", "early.OnDisable",
                       "early.OnDestroy", "late.OnDisable", "late.OnDestroy"}));
    game.Step();
    EXPECT_EQ(Take(), (Journal{"fresh.Update", "fresh.LateUpdate"}));
}

// Creates a copy of a template during Update, as a coin effect would.
class Spawner : public Behaviour {
  public:
    void Update() override {
        if (!spawned) {
            spawned = &GetEngine().Instantiate(*templateObject);
        }
    }
    GameObject* templateObject = nullptr;
    GameObject* spawned = nullptr;
};

TEST_F(LifecycleTest, CopyMadeDuringAFrameUpdatesFromTheNext) {
    Boot([&](Scene& scene) {
        GameObject& coin = scene.CreateObject("Coin");
        coin.AddComponent<Recorder>(journal);
        scene.CreateObject("Child", &coin).SetTag("Sparkle");
        coin.SetActive(false);
        scene.CreateObject("Spawner").AddComponent<Spawner>().templateObject = &coin;
    });
    game.Step();
    EXPECT_EQ(Take(), (Journal{}));
    // The template was hidden, so its copy is too; showing it wakes the copy alone.
    GameObject* copy = game.Find("Spawner")->GetComponent<Spawner>()->spawned;
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->Find("Child"), nullptr);
    EXPECT_EQ(copy->Find("Child")->Tag(), "Sparkle");
    copy->SetActive(true);
    EXPECT_EQ(Take(), (Journal{"Coin.Awake", "Coin.OnEnable"}));
    game.Step();
    EXPECT_EQ(Take(), (Journal{"Coin.Start", "Coin.Update", "Coin.LateUpdate"}));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsScaledTime) {
    Boot([&](Scene& scene) { scene.CreateObject("a").AddComponent<Recorder>(journal); });
    game.GetEngine().Destroy(*game.Find("a"), 1.0f);
    game.GetEngine().GetTime().SetTimeScale(0.0f);
    game.StepSeconds(3.0f);
    EXPECT_NE(game.Find("a"), nullptr);
    game.GetEngine().GetTime().SetTimeScale(1.0f);
    game.StepSeconds(0.9f);
    EXPECT_NE(game.Find("a"), nullptr);
    game.StepSeconds(0.2f);
    EXPECT_EQ(game.Find("a"), nullptr);
}

}  // namespace
}  // namespace fw
