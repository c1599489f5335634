/*
 * Checks what a scene load keeps, replaces and reports. Two of the registered scenes build the
 * same service and the same local object, so loading one from the other brings a second service up
 * against the one already kept. The tests request a load, step the game so that it takes effect,
 * and then look at the active and the persistent scene. The last test stands apart and covers
 * lookup by path and by tag.
 */
#include <gtest/gtest.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "play/HeadlessGame.h"

namespace fw {
namespace {

// An ad-wrapper-like service: the first copy survives loads, later copies remove themselves.
class KeptService : public Behaviour {
  public:
    // Shared by the copies in all scenes, which is how a copy built by a later scene learns that
    // one already exists.
    static inline KeptService* instance = nullptr;
    void Awake() override {
        // The claim succeeds for the first copy only, so a rejected copy never counts a wake.
        if (ClaimPersistentInstance(instance)) {
            ++wakes;
        }
    }
    void Update() override { ++updates; }
    // The kept service outlives the object this points to, so the pointer is dropped before the
    // old scene goes.
    void OnSceneUnload() override { sceneObject = nullptr; }
    void OnDestroy() override {
        // A rejected copy is destroyed while the pointer names the survivor; without this test it
        // would clear the survivor's claim.
        if (instance == this) {
            instance = nullptr;
        }
    }
    GameObject* sceneObject = nullptr;
    int wakes = 0;
    int updates = 0;
};

class Probe : public Behaviour {
  public:
    void Update() override { ++updates; }
    int updates = 0;
};

class SceneLoadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto withService = [](Scene& scene) {
            scene.CreateObject("Ads").AddComponent<KeptService>();
            scene.CreateObject("Local").AddComponent<Probe>();
        };
        scenes.Register("menu", withService);
        scenes.Register("farm", withService);
        scenes.Register("empty", [](Scene& scene) { scene.CreateObject("Local"); });
        ASSERT_TRUE(game.Boot("menu"));
    }
    SceneRegistry scenes;
    HeadlessGame game{scenes};
};

TEST_F(SceneLoadTest, KeptObjectSurvivesLoadsAndLaterCopiesRemoveThemselves) {
    KeptService* first = KeptService::instance;
    ASSERT_NE(first, nullptr);
    first->sceneObject = game.Find("Local");
    game.Step();
    game.GetEngine().LoadScene("farm");
    game.Step();
    EXPECT_EQ(game.GetEngine().LoadedSceneName(), "farm");
    EXPECT_EQ(KeptService::instance, first);
    EXPECT_EQ(first->sceneObject, nullptr);  // told before the old scene went
    game.Step(3);
    // The copy built by "farm" woke, saw the first and went; only one service runs.
    int services = 0;
    // Both scenes are counted, since the kept service lives in the persistent one while a leftover
    // copy would sit in the active one.
    for (const auto& object : game.GetEngine().PersistentScene().Objects()) {
        services += object->GetComponent<KeptService>() ? 1 : 0;
    }
    for (const auto& object : game.GetEngine().ActiveScene().Objects()) {
        services += object->GetComponent<KeptService>() ? 1 : 0;
    }
    EXPECT_EQ(services, 1);
    EXPECT_EQ(first->wakes, 1);
    // One step before the load, one that carries it out and three after it: 1 + 1 + 3 = 5.
    EXPECT_EQ(first->updates, 5);  // one a frame, across the load
    EXPECT_NE(game.Find("Ads"), nullptr);
}

TEST_F(SceneLoadTest, AsynchronousLoadReportsProgressAndSwitchesAFrameLater) {
    auto load = game.GetEngine().LoadSceneAsync("empty");
    EXPECT_FALSE(load->isDone);
    game.Step();
    EXPECT_EQ(game.GetEngine().LoadedSceneName(), "menu");
    EXPECT_GT(load->progress, 0.0f);
    game.Step();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(game.GetEngine().LoadedSceneName(), "empty");
    // Both scenes have a "Local", but only the one from "menu" carries a Probe; its absence shows
    // that the object found belongs to the new scene.
    EXPECT_EQ(game.Find("Local")->GetComponent<Probe>(), nullptr);
}

TEST_F(SceneLoadTest, UnknownSceneIsLoggedAndIgnored) {
    game.GetEngine().LoadScene("nowhere");
    game.Step();
    EXPECT_EQ(game.GetEngine().LoadedSceneName(), "menu");
    EXPECT_TRUE(game.App().Logged("nowhere"));
}

TEST(SceneFind, PathsAndTags) {
    SceneRegistry scenes;
    scenes.Register("s", [](Scene& scene) {
        GameObject& canvas = scene.CreateObject("Canvas");
        GameObject& pause = scene.CreateObject("PausePanel", &canvas);
        scene.CreateObject("Continue", &pause).SetTag("Button");
        scene.CreateObject("Canvas").SetTag("Second");
    });
    HeadlessGame game(scenes);
    ASSERT_TRUE(game.Boot("s"));
    ASSERT_NE(game.Find("Canvas/PausePanel/Continue"), nullptr);
    EXPECT_EQ(game.Find("Canvas/PausePanel/Continue")->Path(), "Canvas/PausePanel/Continue");
    EXPECT_EQ(game.Find("Canvas/Nothing"), nullptr);
    // The two roots share the path "Canvas", so the tag is what singles out the second.
    EXPECT_EQ(game.GetEngine().ActiveScene().FindWithTag("Second")->Name(), "Canvas");
}

}  // namespace
}  // namespace fw
