/*
 * Finishes plays without driving them and checks what the completion panel shows and what the
 * store keeps: stars, finish time, best time and the relaxed mark. The clock is run down by
 * stepping, then the controller is told directly that the play is done. Stars depend on the time
 * left, and relaxed ones are stored under a key of their own.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "gameplay/CompletionStars.h"
#include "gameplay/FieldDriver.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "platform/ui/Text.h"
#include "sound/SoundManager.h"
#include "state/PlayRecords.h"
#include "support/TempFolder.h"

namespace fw {
namespace {

// Ends in a slash, so a child's name can be appended directly.
const std::string kPanel = "Canvas/ObjectiveCompletePanel/";

class RecordsTest : public FieldDriver {
  protected:
    // A missing object gives an empty text, so the comparison fails instead of the test crashing.
    std::string Shown(const std::string& path) {
        GameObject* object = game.Find(kPanel + path);
        return object ? object->GetComponent<Text>()->text : "";
    }
};

TEST_F(RecordsTest, TheCompletionPanelLightsTheEarnedStarsOneByOneWithTheStarClick) {
    Play({{"Mission", 1}, {"Level", 1}});
    // 250 s on the clock; 130 s gone leaves 120, short of the third star's 125.
    game.StepSeconds(130.0f);
    controller->LevelCompleted();
    // Just long enough for the panel to be up with no star lit yet; the stars then follow within
    // 0.4 s of each other.
    game.StepSeconds(2.05f);
    ASSERT_TRUE(game.IsActive("Canvas/ObjectiveCompletePanel"));
    const CompletionStars& stars = *controller->completionStars;
    AudioSource& click = *SoundManager::instance->starClick;
    EXPECT_EQ(stars.StarsLit(), 0);
    EXPECT_FALSE(click.IsPlaying());
    game.StepSeconds(0.4f);
    EXPECT_EQ(stars.StarsLit(), 1);
    EXPECT_TRUE(click.IsPlaying());
    EXPECT_EQ(stars.stars[0]->color, stars.litColor);
    EXPECT_EQ(stars.stars[1]->color, stars.unlitColor);
    game.StepSeconds(0.4f);
    EXPECT_EQ(stars.StarsLit(), 2);
    // Longer than either earlier star took, so a third one would have shown by now.
    game.StepSeconds(1.0f);
    EXPECT_EQ(stars.StarsLit(), 2) << "no third star";
    EXPECT_EQ(stars.stars[2]->color, stars.unlitColor);
    EXPECT_EQ(Stored("Stars11"), 2);
    EXPECT_TRUE(Shown("FinishTime").starts_with("Time 2:10"));
    // With no earlier finish, the best time is this run's own.
    EXPECT_EQ(Shown("BestTime"), "Best " + PlayRecords::TimeText(controller->PlaySeconds()));
    EXPECT_FALSE(game.IsActive(kPanel + "NewBest")) << "a first finish beats no best";
    EXPECT_FALSE(game.IsActive(kPanel + "RelaxedMark"));
}

TEST_F(RecordsTest, RelaxedModeGivesEveryClockHalfAsLongAgainAndMarksItsStars) {
    struct Case {
        StoredKeys keys;
        int allowance;
    };
    // Each allowance is one and a half times the plain clock: 120 s becomes 180 for chore 9, and
    // 250 becomes 375.
    const Case cases[] = {
        {{{"Mission", 1}, {"Level", 2}}, 375}, {{{"Mission", 2}, {"Level", 1}}, 270},
        {{{"Mission", 3}, {"Level", 7}}, 270}, {{{"Mission", 4}, {"Level", 4}}, 375},
        {{{"Mission", 5}, {"Level", 6}}, 255}, {{{"FC", 9}}, 180},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.allowance);
        OwnPlay play(ads);
        // Set before the boot, so the mode is already in the store when the scene starts.
        play.game.Prefs().SetInt(PlayRecords::kRelaxedModeKey, 1);
        ASSERT_TRUE(play.Boot(c.keys));
        GameController& own = *GameController::instance;
        EXPECT_EQ(own.missionTime, c.allowance);
        play.game.StepSeconds(1.0f);
        EXPECT_FLOAT_EQ(own.timeCounter, static_cast<float>(c.allowance - 1));
        // Finished at once: the stars are kept as relaxed ones, and the panel says so.
        own.SetKeyOnLevelCompleted();
        own.ObjectiveCompletedPanel();
        const PlayRecords::Play done = own.CurrentPlay();
        EXPECT_EQ(play.game.Prefs().GetInt(PlayRecords::RelaxedStarsKey(done)), 3);
        // A relaxed finish must leave the plain stars untouched, or it would pass for one on the
        // full clock.
        EXPECT_FALSE(play.game.Prefs().HasKey(PlayRecords::StarsKey(done)));
        EXPECT_TRUE(play.game.IsActive(kPanel + "RelaxedMark"));
    }
    // The same chore on a store without the key keeps its 120 s, which shows the longer clock
    // comes from the mode.
    OwnPlay plain(ads);
    ASSERT_TRUE(plain.Boot({{"FC", 9}}));
    EXPECT_EQ(GameController::instance->missionTime, 120) << "without relaxed mode";
}

}  // namespace
}  // namespace fw
