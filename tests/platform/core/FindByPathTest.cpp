#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "play/HeadlessGame.h"

namespace fw {
namespace {

// The objects without a parent, as a walk of the scene's objects meets them.
std::vector<GameObject*> WalkRoots(const Scene& scene) {
    std::vector<GameObject*> roots;
    for (const auto& object : scene.Objects()) {
        if (!object->Parent()) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

// The lookup as a walk of the tree: roots in the scene's order, children in sibling order, and
// where names repeat the first object under which the rest of the path is found.
GameObject* WalkFind(const std::vector<GameObject*>& level, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (GameObject* candidate : level) {
        if (candidate->Name() != path.substr(0, slash)) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return candidate;
        }
        if (GameObject* found = WalkFind(candidate->Children(), path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

// A canvas with two panels of one name (only the second holds a Continue button), a field of
// crops that share names, and a kept object.
void BuildFarm(Scene& scene) {
    GameObject& canvas = scene.CreateObject("Canvas");
    GameObject& first = scene.CreateObject("Panel", &canvas);
    scene.CreateObject("Title", &first);
    GameObject& second = scene.CreateObject("Panel", &canvas);
    scene.CreateObject("Continue", &second);
    scene.CreateObject("Title", &second);
    GameObject& field = scene.CreateObject("Field");
    for (int i = 0; i < 4; ++i) {
        scene.CreateObject(i % 2 ? "Wheat" : "Corn", &field)
            .GetTransform()
            .SetLocalPosition({static_cast<float>(i), 0.0f, 0.0f});
    }
    scene.CreateObject("Canvas");  // a second root of the same name, met after the first
    scene.CreateObject("Tractor");
}

class FindByPathTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scenes.Register("farm", BuildFarm);
        scenes.Register("market", [](Scene& scene) {
            scene.CreateObject("Canvas");
            scene.CreateObject("Stall");
        });
        ASSERT_TRUE(game.Boot("farm"));
    }

    GameObject& At(std::string_view path) {
        GameObject* found = game.GetEngine().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found;
    }

    // The scene's roots are the walk's; every object's own path, every path one step off, and a
    // few that name nothing: the index gives what the walk gives for each, and so does the
    // engine's lookup over both scenes, asked the same paths before the change.
    void ExpectIndexAgreesWithWalk(const std::string& after) {
        Engine& engine = game.GetEngine();
        std::vector<std::string> paths{"", "Canvas/", "Nowhere", "Canvas/Nowhere/Title"};
        for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()}) {
            for (const auto& object : scene->Objects()) {
                paths.push_back(object->Path());
                paths.push_back(object->Path() + "/Title");
                paths.push_back(object->Name() + "/Continue");
            }
        }
        for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()}) {
            EXPECT_EQ(scene->Roots(), WalkRoots(*scene)) << "after " << after;
        }
        for (const std::string& path : paths) {
            for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()}) {
                EXPECT_EQ(scene->Find(path), WalkFind(WalkRoots(*scene), path))
                    << "after " << after << ": '" << path << "' in '" << scene->Name() << "'";
            }
            GameObject* walked = WalkFind(WalkRoots(engine.ActiveScene()), path);
            walked = walked ? walked : WalkFind(WalkRoots(engine.PersistentScene()), path);
            EXPECT_EQ(engine.Find(path), walked) << "after " << after << ": '" << path << "'";
        }
    }

    SceneRegistry scenes;
    HeadlessGame game{scenes};
};

TEST_F(FindByPathTest, RepeatedNamesGiveTheFirstObjectThatHoldsTheRestOfThePath) {
    Scene& scene = game.GetEngine().ActiveScene();
    const std::vector<GameObject*> canvasChildren = scene.Roots().front()->Children();
    EXPECT_EQ(&At("Canvas/Panel"), canvasChildren[0]);
    EXPECT_EQ(&At("Canvas/Panel/Title"), canvasChildren[0]->Children()[0]);
    EXPECT_EQ(&At("Canvas/Panel/Continue").GetTransform().Parent()->Owner(), canvasChildren[1]);
    EXPECT_EQ(&At("Canvas"), scene.Roots().front());
    EXPECT_FLOAT_EQ(At("Field/Wheat").GetTransform().LocalPosition().x, 1.0f);
    EXPECT_EQ(game.GetEngine().Find("Canvas/Panel/Nowhere"), nullptr);
    EXPECT_EQ(game.GetEngine().Find("Field/Wheat/Corn"), nullptr);
}

// Each change is made the way the game makes it, then every lookup is checked against a walk.
TEST_F(FindByPathTest, TheIndexFollowsEveryChangeToTheTree) {
    Engine& engine = game.GetEngine();
    Scene& scene = engine.ActiveScene();
    struct Change {
        std::string name;
        std::function<void()> apply;
    };
    const std::vector<Change> changes{
        {"creating a child", [&] { scene.CreateObject("Continue", &At("Canvas/Panel")); }},
        {"renaming into a repeated name",
         [&] { At("Canvas/Panel/Continue").GetTransform().Parent()->Owner().SetName("Menu"); }},
        {"renaming back", [&] { At("Canvas/Menu").SetName("Panel"); }},
        {"renaming a root", [&] { At("Tractor").SetName("Canvas"); }},
        {"moving a child to the front",
         [&] { At("Canvas").GetTransform().Children().back()->SetAsFirstSibling(); }},
        {"moving a child to the back",
         [&] { At("Canvas").GetTransform().Children().front()->SetAsLastSibling(); }},
        {"re-parenting under another object",
         [&] { At("Field/Corn").SetParent(&At("Canvas/Panel")); }},
        {"re-parenting to the root", [&] { At("Field").SetParent(nullptr); }},
        {"a child becoming a root", [&] { At("Canvas/Panel").SetParent(nullptr); }},
        {"re-parenting by the transform",
         [&] { At("Field/Wheat").GetTransform().SetParent(&At("Panel").GetTransform()); }},
        {"hiding", [&] { At("Field").SetActive(false); }},
        {"instantiating a copy", [&] { engine.Instantiate(At("Panel"), &At("Field")); }},
        {"destroying a repeated name",
         [&] {
             engine.Destroy(At("Canvas/Panel"));
             game.Step();
         }},
        {"destroying a root with children",
         [&] {
             engine.Destroy(At("Panel"));
             game.Step();
         }},
        {"keeping an object across loads", [&] { engine.KeepAcrossLoads(At("Field")); }},
    };
    for (const Change& change : changes) {
        change.apply();
        ExpectIndexAgreesWithWalk(change.name);
    }
    engine.LoadScene("market");
    game.Step();
    ExpectIndexAgreesWithWalk("loading another scene");
    EXPECT_EQ(&At("Field").GetScene(), &engine.PersistentScene());
    At("Field").SetName("Stall");
    ExpectIndexAgreesWithWalk("renaming a kept object after the load");
    EXPECT_EQ(&At("Stall").GetScene(), &engine.ActiveScene());
}

}  // namespace
}  // namespace fw
