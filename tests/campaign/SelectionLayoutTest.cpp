#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vector_relational.hpp>

#include "backends/headless/ScriptedAdSdk.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "play/HeadlessGame.h"
#include "scenes/SceneCatalog.h"

namespace fw {
namespace {

const std::string kLevels = "Canvas/LevelSelectionPanel/";
const std::string kChores = "Canvas/MissionSelectionPanel/FarmChoresSection/";

// The selection screen on every landscape shape from 4:3 to 21:9, a notch on the left included:
// every card lies on the visible screen and no two of the screen's parts cover each other.
TEST(SelectionLayoutTest, LevelListAndChoresFitEveryScreenShape) {
    const struct {
        glm::ivec2 screen;
        float leftInset;
    } shapes[] = {{{1024, 768}, 0}, {{1920, 1080}, 0}, {{2400, 1080}, 120}, {{2520, 1080}, 0}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(std::to_string(shape.screen.x) + "x" + std::to_string(shape.screen.y));
        SceneRegistry scenes;
        RegisterAllScenes(scenes);
        ScriptedAdSdk ads;
        HeadlessGame game(scenes, {.ads = &ads});
        game.Device().SetScreenSize(shape.screen);
        game.Device().SetSafeInsets({shape.leftInset, 0, 0, 0});
        for (const char* key : {"StartBoarding", "MissionsBoarding", "LevelsBoarding"}) {
            game.Prefs().SetInt(key, 1);
        }
        game.Prefs().SetInt("LevelSelection", 1);
        game.Prefs().SetInt("15Completed", 15);
        game.Prefs().SetInt("FC", 1);
        ASSERT_TRUE(game.Boot("LevelSelection"));
        game.Step(2);
        const auto rect = [&game](const std::string& path) {
            const GameObject* object = game.Find(path);
            EXPECT_NE(object, nullptr) << path;
            return object ? object->GetComponent<RectTransform>()->ScreenRect() : Rect{};
        };
        const Rect visible{{shape.leftInset, 0.0f},
                           {static_cast<float>(shape.screen.x) - shape.leftInset,
                            static_cast<float>(shape.screen.y)}};
        const auto onScreen = [&](const std::string& path) {
            const Rect r = rect(path);
            return glm::all(glm::greaterThanEqual(r.min, visible.min)) &&
                   glm::all(glm::lessThanEqual(r.Max(), visible.Max()));
        };
        const auto apart = [&](const std::string& a, const std::string& b) {
            return rect(a).Intersect(rect(b)).IsEmpty();
        };
        EXPECT_TRUE(onScreen(kLevels + "BackButton"));
        for (int n = 1; n <= 7; ++n) {
            const std::string level = kLevels + "Levels/Level" + std::to_string(n) + "/";
            EXPECT_TRUE(onScreen(level + "Button")) << n;
            EXPECT_TRUE(onScreen(level + "Name")) << n;
            EXPECT_TRUE(apart(level + "Button", kLevels + "ProgressText")) << n;
            EXPECT_TRUE(apart(level + "Name", kLevels + "LevelName")) << n;
        }
        EXPECT_TRUE(apart(kLevels + "LevelName", kLevels + "PlayButton"));
        EXPECT_TRUE(apart(kLevels + "ProgressText", kLevels + "ProgressBar"));
        for (int n = 1; n <= 6; ++n) {
            const std::string card = kChores + "Page1/FC" + std::to_string(n) + "/Locked";
            EXPECT_TRUE(onScreen(card)) << n;
            EXPECT_TRUE(apart(card, kChores + "Opened")) << n;
            EXPECT_TRUE(apart(card, "Canvas/MissionSelectionPanel/MissionsTab")) << n;
        }
    }
}

}  // namespace
}  // namespace fw
