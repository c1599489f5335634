/*
 * Boots the selection screen at several screen sizes and safe insets and checks where its parts
 * lie. The first test measures named parts itself, against the visible area and against each
 * other. The second stores the longest records, presses its way to each set of cards and lets
 * LayoutRules list the faults. Both set the device and the store before Boot, and both build a new
 * game for each combination, so no press or stored key carries over to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vector_relational.hpp>

#include "backends/headless/ScriptedAdSdk.h"
#include "platform/core/GameObject.h"
#include "platform/ui/LayoutRules.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "play/ControlDriver.h"
#include "play/HeadlessGame.h"
#include "scenes/SceneCatalog.h"
#include "state/PlayRecords.h"
#include "state/StringData.h"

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
        // LevelSelection is a stored key here as well as the name of the scene booted below; its
        // value is the mission whose level list is asked for.
        game.Prefs().SetInt("LevelSelection", 1);
        game.Prefs().SetInt("15Completed", 15);
        game.Prefs().SetInt("FC", 1);
        ASSERT_TRUE(game.Boot("LevelSelection"));
        game.Step(2);
        const auto rect = [&game](const std::string& path) {
            const GameObject* object = game.Find(path);
            // A missing part has to fail here: the empty Rect returned for it would otherwise pass
            // as lying apart from everything. EXPECT is used because ASSERT cannot leave a lambda
            // that returns a value.
            EXPECT_NE(object, nullptr) << path;
            return object ? object->GetComponent<RectTransform>()->ScreenRect() : Rect{};
        };
        // The inset moves the left edge and narrows the width by the same amount: with 2400 and
        // 120 the area starts at 120, is 2280 wide and still ends at 2400.
        const Rect visible{{shape.leftInset, 0.0f},
                           {static_cast<float>(shape.screen.x) - shape.leftInset,
                            static_cast<float>(shape.screen.y)}};
        const auto onScreen = [&](const std::string& path) {
            const Rect r = rect(path);
            // Edges count as inside, so a part flush with the visible border passes.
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
            // rect() does not ask whether an object is switched on, so Locked can be measured on
            // all six cards, whatever state each is in.
            const std::string card = kChores + "Page1/FC" + std::to_string(n) + "/Locked";
            EXPECT_TRUE(onScreen(card)) << n;
            EXPECT_TRUE(apart(card, kChores + "Opened")) << n;
            EXPECT_TRUE(apart(card, "Canvas/MissionSelectionPanel/MissionsTab")) << n;
        }
    }
}

// The records written on the cards at their longest (three stars, a time of many minutes, a
// relaxed play), which no fresh or part-played store shows: they still fit their cards where the
// cards are scaled down most, on the narrowest and on the shortest screen at the largest UI scale.
TEST(SelectionLayoutTest, TheLongestRecordsFitTheCardsOnTheTightestScreens) {
    const struct {
        glm::ivec2 screen;
        glm::vec4 insets;
    } shapes[] = {
        {{1024, 768}, {0, 0, 0, 0}}, {{3200, 1440}, {0, 0, 0, 48}}, {{2400, 1080}, {120, 0, 0, 0}}};
    const std::string home = "Canvas/MissionSelectionPanel/";
    // Each list of presses leads from the mission cards to one set of cards.
    const std::vector<std::vector<std::string>> ways = {
        {},
        {home + "MissionsSection/Wheat/Active"},
        {home + "FarmChoresTab"},
        {home + "FarmChoresTab", home + "FarmChoresSection/Page1/NextPage"}};
    // 99 minutes and 59.9 seconds, the longest time to a tenth that keeps the minutes at two
    // digits.
    constexpr float kLongTime = 5999.9f;
    for (const auto& shape : shapes) {
        for (const auto& way : ways) {
            SCOPED_TRACE(std::to_string(shape.screen.x) + "x" + std::to_string(shape.screen.y) +
                         (way.empty() ? "" : " after " + way.back()));
            SceneRegistry scenes;
            RegisterAllScenes(scenes);
            HeadlessGame game(scenes);
            game.Device().SetScreenSize(shape.screen);
            game.Device().SetSafeInsets(shape.insets);
            PreferenceStore& prefs = game.Prefs();
            prefs.SetInt(StringData::kUiScale, 150);
            for (const char* key : {"StartBoarding", "MissionsBoarding", "LevelsBoarding"}) {
                prefs.SetInt(key, 1);
            }
            for (int m = 1; m <= 5; ++m) {
                for (int n = 1; n <= 7; ++n) {
                    prefs.SetInt(StringData::LevelCompletionKey(m, n),
                                 StringData::LevelCompletionValue(m, n));
                    // Stars are stored under the relaxed key alone, so the label has to carry the
                    // word relaxed besides three stars and the time.
                    prefs.SetInt(PlayRecords::RelaxedStarsKey({m, n, 0}), 3);
                    prefs.SetFloat(PlayRecords::BestTimeKey({m, n, 0}), kLongTime);
                }
            }
            for (int chore = 1; chore <= 10; ++chore) {
                // A level's record has its level number and chore 0; a chore's has level 0 and its
                // own number, with mission 1 for all ten.
                const PlayRecords::Play play{1, 0, chore};
                prefs.SetInt(StringData::ChoreCompletionKey(chore),
                             StringData::ChoreCompletionValue(chore));
                prefs.SetInt(PlayRecords::RelaxedStarsKey(play), 3);
                prefs.SetFloat(PlayRecords::BestTimeKey(play), kLongTime);
            }
            ASSERT_TRUE(game.Boot("LevelSelection"));
            game.Step(2);
            // An empty way presses nothing and leaves the mission cards in front to be checked.
            for (const std::string& path : way) {
                ASSERT_TRUE(ControlDriver(game.GetEngine()).PressAndStep(path, game)) << path;
            }
            for (const LayoutRules::Fault& fault : LayoutRules::Check(
                     game.GetEngine(), LayoutRules::DeviceScreen(game.GetEngine()))) {
                // Does not stop the test, so one run lists the faults of each screen and set of
                // cards, labelled by the trace above.
                ADD_FAILURE() << fault.text;
            }
        }
    }
}

}  // namespace
}  // namespace fw
