/*
 * Stores completion keys, boots the selection screen and checks which missions, levels and chores
 * are open, highlighted, ticked or locked. Tests of a single store go through the fixture's Open;
 * the two that run a table build a Screen for each row, because a row needs a game of its own. The
 * rule tested most is the gate before level 6: a mission's level 5 opens its first chore, that
 * chore the second, and both together level 6. The last tests cover the tabs, the way back from a
 * started level, the card layout and a stored request for a level list.
 */
#include "campaign/SelectionFixture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace fw {
namespace {

using UnlockTest = SelectionFixture;

SceneRegistry AllScenes() {
    // Returns a filled registry, so that Screen can have one ready in a member initialiser, before
    // its game is built.
    SceneRegistry registry;
    RegisterAllScenes(registry);
    return registry;
}

// A selection screen of its own for one case of a table, the hints already seen.
struct Screen {
    // A constructor cannot hold an ASSERT, so the result of Boot is kept in booted, and the caller
    // has to assert it before reading the screen. The ads object is the caller's and must outlive
    // the Screen.
    Screen(ScriptedAdSdk& ads, const std::vector<std::pair<std::string, int>>& stored)
        : game(registry, {.ads = &ads}) {
        for (const char* key : {"StartBoarding", "MissionsBoarding", "LevelsBoarding"}) {
            game.Prefs().SetInt(key, 1);
        }
        for (const auto& [key, value] : stored) {
            game.Prefs().SetInt(key, value);
        }
        booted = game.Boot("LevelSelection");
        game.Step(2);
    }
    bool Shown(const std::string& path) {
        const GameObject* object = game.Find(path);
        return object && object->ActiveSelf();
    }

    // Has to stay above game: members are built in the order they are declared, and game's
    // constructor takes the registry.
    SceneRegistry registry = AllScenes();
    HeadlessGame game;
    bool booted = false;
};

// Works on its own copy of keys, so a shared base list can be extended differently for each case.
// The additions go last, and since the store is filled in order, they win over an equal key in the
// base.
std::vector<std::pair<std::string, int>> With(
    std::vector<std::pair<std::string, int>> keys,
    const std::vector<std::pair<std::string, int>>& more) {
    keys.insert(keys.end(), more.begin(), more.end());
    return keys;
}

TEST_F(UnlockTest, FreshInstallOpensWheatLevelOneAndNoChores) {
    Open({});
    EXPECT_TRUE(Shown(std::string(kMissions) + "Wheat/Active"));
    EXPECT_TRUE(Shown(std::string(kMissions) + "Wheat/Active/Selected"));
    for (const char* locked : {"Rice", "Sunflower", "Onions", "Cotton"}) {
        EXPECT_FALSE(Shown(std::string(kMissions) + locked + "/Active")) << locked;
    }
    // With no level done not even chore 1 is open, and the notice shows in place of the cards.
    EXPECT_TRUE(Shown(std::string(kChores) + "Notice"));
    for (int n = 1; n <= 10; ++n) {
        EXPECT_FALSE(Shown(Chore(n))) << n;
    }
    ASSERT_TRUE(Press(std::string(kMissions) + "Wheat/Active"));
    EXPECT_TRUE(game.IsActive("Canvas/LevelSelectionPanel"));
    EXPECT_EQ(Text("Canvas/LevelSelectionPanel/LevelName"), "Ploughing");
    EXPECT_EQ(Text("Canvas/LevelSelectionPanel/MissionName"), "Wheat");
    // Pressing a mission card also stores the mission's number, 1 for wheat.
    EXPECT_EQ(Stored("Mission"), 1);
    EXPECT_TRUE(Shown(Level(1, "Active")));
    for (int n = 2; n <= 7; ++n) {
        EXPECT_TRUE(Shown(Level(n, "Deactive"))) << n;
    }
}

TEST_F(UnlockTest, CompletedMissionOpensTheNextAndMovesTheHighlight) {
    // No chore key is stored: seven completed levels are enough for a mission to count as done and
    // open the next one.
    Open(With(LevelsDone(1, 7), LevelsDone(2, 7)));
    EXPECT_TRUE(Shown(std::string(kMissions) + "Sunflower/Active"));
    EXPECT_TRUE(Shown(std::string(kMissions) + "Sunflower/Active/Selected"));
    EXPECT_FALSE(Shown(std::string(kMissions) + "Rice/Active/Selected"));
    EXPECT_FALSE(Shown(std::string(kMissions) + "Wheat/Active/Selected"));
    EXPECT_TRUE(Shown(std::string(kMissions) + "Wheat/Active/CompletedTick"));
    EXPECT_TRUE(Shown(std::string(kMissions) + "Rice/Active/CompletedTick"));
    // Just one mission opens beyond the completed ones; Sunflower has no level done, so Onions
    // stays shut.
    EXPECT_FALSE(Shown(std::string(kMissions) + "Onions/Active"));
}

TEST_F(UnlockTest, ProgressTicksAndTheNextLevelFollowTheCompletionKeys) {
    Open(With(LevelsDone(1, 7), LevelsDone(2, 3)));
    ASSERT_TRUE(Press(std::string(kMissions) + "Wheat/Active"));
    EXPECT_EQ(Text("Canvas/LevelSelectionPanel/ProgressText"), "100% Completed");
    // The mission cards are on the other panel, so the level list has to be left before Rice can
    // be pressed.
    ASSERT_TRUE(Press("Canvas/LevelSelectionPanel/BackButton"));

    ASSERT_TRUE(Press(std::string(kMissions) + "Rice/Active"));
    // The bar holds the exact fraction and the text a rounded percentage: 3 of 7 is 0.4286, shown
    // as 43%.
    EXPECT_FLOAT_EQ(controls.SliderValue("Canvas/LevelSelectionPanel/ProgressBar"), 3.0f / 7.0f);
    EXPECT_EQ(Text("Canvas/LevelSelectionPanel/ProgressText"), "43% Completed");
    // Levels 1 to 3 are completed, 4 is the first one not done and takes the highlight, and 5 to 7
    // are locked.
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Shown(Level(n, "CompletedTick")), n <= 3);
        EXPECT_EQ(Shown(Level(n, "Completed")), n <= 3);
        EXPECT_EQ(Shown(Level(n, "Completed/SmallTick")), n <= 3);
        EXPECT_EQ(Shown(Level(n, "Active")), n == 4);
        EXPECT_EQ(Shown(Level(n, "Deactive")), n > 4);
    }
    EXPECT_EQ(Text("Canvas/LevelSelectionPanel/LevelName"), "Watering");

    // Pressing an open level moves the highlight; a locked one takes the press and does nothing.
    ASSERT_TRUE(Press(Level(2, "Button")));
    EXPECT_TRUE(Shown(Level(2, "Active")));
    EXPECT_FALSE(Shown(Level(4, "Active")));
    EXPECT_EQ(Text("Canvas/LevelSelectionPanel/LevelName"), "Seeding");
    ASSERT_TRUE(Press(Level(6, "Button")));
    EXPECT_TRUE(Shown(Level(2, "Active")));
    EXPECT_FALSE(Shown(Level(6, "Active")));
}

TEST_F(UnlockTest, OpenChoreLocksLevelSixUntilThePairIsDone) {
    // A row holds the keys to store and what the screen must show for them. The three lists hold
    // chore numbers from 1 to 10, and a chore missing from a list must be without that state, so
    // each row checks all ten cards. page2 matters when choresInFront is set.
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> stored;
        bool choresInFront;
        bool page2;
        bool opened;
        std::vector<int> open;
        std::vector<int> highlighted;
        std::vector<int> ticked;
        bool levelSixOpen;
    };
    // Five levels done is the last step before the gate, so the rows differ in their chore keys
    // alone.
    const auto done = LevelsDone(1, 5);
    // The FC key puts the chores in front, on the page of the chore it names: 1 and 2 give Page1,
    // 7 gives Page2. Without it the missions are in front. Level 6 opens in the one row that has
    // both FC1Completed and FC2Completed.
    const Case cases[] = {
        {"first chore open", With(done, {{"FC", 1}}), true, false, true, {1}, {1}, {}, false},
        {"second chore open",
         With(done, {{"FC", 2}, {"FC1Completed", 1}}),
         true,
         false,
         false,
         {1, 2},
         {2},
         {1},
         false},
        {"pair done",
         With(done, {{"FC1Completed", 1}, {"FC2Completed", 2}}),
         false,
         false,
         false,
         {1, 2},
         {},
         {1, 2},
         true},
        // Another mission's open chore does not lift wheat's gate either.
        {"chore seven open", With(done, {{"FC", 7}}), true, true, true, {1, 7}, {1, 7}, {}, false},
        {"no chore open, pair not done", done, false, false, false, {1}, {1}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen screen(ads, c.stored);
        ASSERT_TRUE(screen.booted);
        // The fixture's own game is not booted in this test, so its Shown, Press and Text would
        // act on the wrong screen; everything below goes through this game and a driver made for
        // it.
        HeadlessGame& local = screen.game;
        const auto shown = [&screen](const std::string& path) { return screen.Shown(path); };
        // IsActive tells which section is in front, while shown reads an object's own switch, so
        // the chore cards can be checked even when the missions cover them.
        EXPECT_EQ(local.IsActive(std::string(kChores) + "Page1"), c.choresInFront && !c.page2);
        EXPECT_EQ(local.IsActive(std::string(kChores) + "Page2"), c.choresInFront && c.page2);
        EXPECT_EQ(local.IsActive(std::string(kMissions) + "Wheat"), !c.choresInFront);
        // Chore 1 is open in each row, since level 5 is done, so the notice must be gone.
        EXPECT_FALSE(shown(std::string(kChores) + "Notice"));
        EXPECT_EQ(shown(std::string(kChores) + "Opened"), c.opened);
        for (int n = 1; n <= 10; ++n) {
            const auto has = [n](const std::vector<int>& list) {
                return std::find(list.begin(), list.end(), n) != list.end();
            };
            EXPECT_EQ(shown(Chore(n)), has(c.open)) << n;
            EXPECT_EQ(shown(Chore(n) + "/Selected"), has(c.highlighted)) << n;
            EXPECT_EQ(shown(Chore(n) + "/CompletedTick"), has(c.ticked)) << n;
        }
        ControlDriver driver(local.GetEngine());
        // A screen opened on the chores needs the missions tab first, or Wheat's card is not there
        // to press.
        if (c.choresInFront) {
            ASSERT_TRUE(driver.PressAndStep(std::string(kHome) + "/MissionsTab", local));
        }
        ASSERT_TRUE(driver.PressAndStep(std::string(kMissions) + "Wheat/Active", local));
        EXPECT_EQ(shown(Level(6, "Active")), c.levelSixOpen);
        EXPECT_EQ(shown(Level(6, "Deactive")), !c.levelSixOpen);
        // The label names the highest open level: 6 is Harvesting, and while the gate holds it
        // stays at 5, Spraying.
        EXPECT_EQ(driver.Text("Canvas/LevelSelectionPanel/LevelName"),
                  c.levelSixOpen ? "Harvesting" : "Spraying");
    }
}

// Rice's steps one at a time, with wheat behind the player: each completion opens exactly the
// next step, and the chores wait for the spraying level.
TEST_F(UnlockTest, EachUnlockBoundaryOpensExactlyTheNextStep) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> stored;
        int openLevel;                // the highest open level, the one named
        int highlighted;              // 0 when the named level is a completed one
        std::vector<int> openChores;  // of rice's pair and sunflower's
        bool sunflowerOpen;
    };
    // Wheat is complete with both its chores, so its own gate cannot affect the rows and chores 1
    // and 2 are out of the way.
    const auto wheat = With(LevelsDone(1, 7), {{"FC1Completed", 1}, {"FC2Completed", 2}});
    const auto sprayed = With(wheat, LevelsDone(2, 5));
    const std::vector<std::pair<std::string, int>> pair{{"FC3Completed", 3}, {"FC4Completed", 4}};
    // Between level 5 and the second chore the highlight is 0: with rice's levels 1 to 5 and
    // FC3Completed stored, chore 4 opens but level 6 does not, so the list names level 5, which is
    // already completed. The rows with six or seven levels start from wheat again, because
    // LevelsDone(2, 6) already contains what sprayed adds.
    const Case cases[] = {
        {"nothing of rice done", wheat, 1, 1, {}, false},
        {"level 3 done", With(wheat, LevelsDone(2, 3)), 4, 4, {}, false},
        {"level 4 done: chores still hidden", With(wheat, LevelsDone(2, 4)), 5, 5, {}, false},
        {"level 5 done: first chore, level 6 locked", sprayed, 5, 0, {3}, false},
        {"first chore done: second chore, level 6 still locked",
         With(sprayed, {{"FC3Completed", 3}}),
         5,
         0,
         {3, 4},
         false},
        {"both chores done: level 6", With(sprayed, pair), 6, 6, {3, 4}, false},
        {"level 6 done", With(With(wheat, LevelsDone(2, 6)), pair), 7, 7, {3, 4}, false},
        {"rice done: sunflower, its chores hidden",
         With(With(wheat, LevelsDone(2, 7)), pair),
         7,
         0,
         {3, 4},
         true},
    };
    const char* const names[] = {"Ploughing", "Seeding",    "Fertilizing",     "Watering",
                                 "Spraying",  "Harvesting", "Selling the crop"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen screen(ads, c.stored);
        ASSERT_TRUE(screen.booted);
        HeadlessGame& local = screen.game;
        const auto shown = [&screen](const std::string& path) { return screen.Shown(path); };
        EXPECT_EQ(shown(std::string(kMissions) + "Sunflower/Active"), c.sunflowerOpen);
        // Chores 5 and 6 are in no row's list, so they must stay hidden even in the last one,
        // where sunflower itself is open.
        for (int n = 3; n <= 6; ++n) {
            const bool open =
                std::find(c.openChores.begin(), c.openChores.end(), n) != c.openChores.end();
            EXPECT_EQ(shown(Chore(n)), open) << "chore " << n;
        }
        ControlDriver driver(local.GetEngine());
        ASSERT_TRUE(driver.PressAndStep(std::string(kMissions) + "Rice/Active", local));
        for (int n = 1; n <= 7; ++n) {
            // No level is numbered 0, so a row with highlighted 0 requires Active to be off on all
            // seven cards.
            EXPECT_EQ(shown(Level(n, "Active")), n == c.highlighted) << "level " << n;
            EXPECT_EQ(shown(Level(n, "Deactive")), n > c.openLevel) << "level " << n;
        }
        EXPECT_EQ(driver.Text("Canvas/LevelSelectionPanel/LevelName"), names[c.openLevel - 1]);
    }
}

// The tab whose cards show is marked, on opening the screen as on pressing a tab: a screen
// opened on the chores (a chore is open) marks FARM CHORES.
TEST_F(UnlockTest, TheTabWhoseCardsShowIsMarked) {
    const std::string missionsMark = std::string(kHome) + "/MissionsTab/Mark";
    const std::string choresMark = std::string(kHome) + "/FarmChoresTab/Mark";
    Open({{"FC", 1}});
    EXPECT_TRUE(Shown(choresMark));
    EXPECT_FALSE(Shown(missionsMark));
    // The screen starts on the chores, so each press changes the tab. Both marks are checked after
    // each one, since a mark left on would otherwise go unnoticed.
    const struct {
        const char* tab;
        bool chores;
    } presses[] = {{"/MissionsTab", false}, {"/FarmChoresTab", true}, {"/MissionsTab", false}};
    for (const auto& press : presses) {
        ASSERT_TRUE(Press(std::string(kHome) + press.tab));
        EXPECT_EQ(Shown(choresMark), press.chores) << press.tab;
        EXPECT_EQ(Shown(missionsMark), !press.chores) << press.tab;
        EXPECT_EQ(Shown(std::string(kHome) + "/FarmChoresSection"), press.chores) << press.tab;
    }
}

// The gate is kept by the completion keys alone: starting another level and backing out of the
// hub to the menu leaves level 6 locked while wheat's chores are not both done.
TEST_F(UnlockTest, StartingALevelAndComingBackKeepsLevelSixLocked) {
    Open(With(LevelsDone(1, 5), {{"FC", 1}, {"TotalCoins", 5000}}));
    // The stored FC key opens the screen on the chores, so the missions have to be brought to the
    // front first.
    ASSERT_TRUE(Press(std::string(kHome) + "/MissionsTab"));
    ASSERT_TRUE(Press(std::string(kMissions) + "Wheat/Active"));
    ASSERT_TRUE(Press(Level(3, "Button")));
    ASSERT_TRUE(Press("Canvas/LevelSelectionPanel/PlayButton"));
    // The scene changes take time, here and twice below. Asserting the loaded scene after each
    // wait stops the test before it presses a path in the wrong scene.
    game.StepSeconds(3.6f);
    ASSERT_EQ(Loaded(), "VehicleSelection");
    // Starting a level removes the key, so the screen opens on the missions when the player
    // returns, and Wheat is pressed below without the tab.
    EXPECT_FALSE(Has("FC"));
    ASSERT_TRUE(Press("Canvas/PauseButton"));
    ASSERT_TRUE(Press("Canvas/PausePanel/MainMenu"));
    game.StepSeconds(0.7f);
    ASSERT_EQ(Loaded(), "mainmenu");
    game.Step(2);
    ASSERT_TRUE(Press("Canvas/SafeArea/Menu/Play"));
    game.StepSeconds(1.6f);
    ASSERT_EQ(Loaded(), "LevelSelection");
    game.Step(2);
    ASSERT_TRUE(Press(std::string(kMissions) + "Wheat/Active"));
    // The FC key is gone by now, yet neither chore was completed, so level 6 must not open.
    EXPECT_TRUE(Shown(Level(6, "Deactive")));
    EXPECT_FALSE(Shown(Level(6, "Active")));
    EXPECT_EQ(Text("Canvas/LevelSelectionPanel/LevelName"), "Spraying");
    // The open chore is still there to play.
    EXPECT_TRUE(Shown(Chore(1)));
}

// A level 6 played before its chores were done stays open: the player keeps that progress.
TEST_F(UnlockTest, ALevelSixAlreadyCompletedStaysOpen) {
    // No chore key is stored, so the gate would hold level 6 shut; its own completion key
    // outweighs that, and level 7 follows as the next level.
    Open(LevelsDone(1, 6));
    ASSERT_TRUE(Press(std::string(kMissions) + "Wheat/Active"));
    EXPECT_TRUE(Shown(Level(6, "Completed")));
    EXPECT_FALSE(Shown(Level(6, "Deactive")));
    EXPECT_TRUE(Shown(Level(7, "Active")));
    EXPECT_EQ(Text("Canvas/LevelSelectionPanel/LevelName"), "Selling the crop");
}

// Every card keeps its number in view: a completed one shows it with the tick beside it, a
// locked one with "LOCKED" beneath it, neither drawn over the number.
TEST_F(UnlockTest, LevelCardsShowTheirNumberBesideTheTickAndAboveTheLock) {
    Open(With(LevelsDone(1, 7), LevelsDone(2, 3)));
    ASSERT_TRUE(Press(std::string(kMissions) + "Rice/Active"));
    const auto screenRect = [this](const std::string& path) {
        // Find's result is used unchecked, so each path measured below must exist.
        return game.Find(path)->GetComponent<RectTransform>()->ScreenRect();
    };
    const auto apart = [&screenRect](const std::string& a, const std::string& b) {
        return screenRect(a).Intersect(screenRect(b)).IsEmpty();
    };
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        const bool done = n <= 3;
        const std::string card = Level(n, done ? "Completed" : "Deactive");
        // Level 4 is the open one, with neither tick nor lock to avoid; its number is the text of
        // the button itself.
        if (n == 4) {
            EXPECT_EQ(Text(Level(n, "Button")), "4");
            continue;
        }
        ASSERT_TRUE(game.IsActive(card + "/Number"));
        EXPECT_EQ(Text(card + "/Number"), std::to_string(n));
        if (done) {
            ASSERT_TRUE(game.IsActive(Level(n, "CompletedTick")));
            EXPECT_TRUE(apart(card + "/Number", Level(n, "CompletedTick")));
            EXPECT_TRUE(apart(card + "/Number", card + "/SmallTick"));
            // The overlap has the tick's full size just when the whole tick lies within the card;
            // a tick jutting out on one side would leave a smaller overlap.
            EXPECT_TRUE(screenRect(card).Intersect(screenRect(Level(n, "CompletedTick"))).size ==
                        screenRect(Level(n, "CompletedTick")).size)
                << "the tick lies on its card";
        } else {
            EXPECT_EQ(Text(card + "/Text"), "LOCKED");
            EXPECT_TRUE(apart(card + "/Number", card + "/Text"));
        }
    }
}

TEST_F(UnlockTest, NextLevelRequestOpensThatMissionsListAndIsForgotten) {
    // LevelSelection 2 asks for rice's list, and it wins although a chore request is stored too.
    // With 21Completed the first level is done, so the second, Seeding, is the one named.
    Open(With(LevelsDone(1, 7),
              {{"LevelSelection", 2}, {"FarmChoreSelection", 1}, {"21Completed", 21}}));
    EXPECT_TRUE(game.IsActive("Canvas/LevelSelectionPanel"));
    EXPECT_EQ(Text("Canvas/LevelSelectionPanel/MissionName"), "Rice");
    EXPECT_EQ(Text("Canvas/LevelSelectionPanel/LevelName"), "Seeding");
    // The request sets the mission just as pressing its card would.
    EXPECT_EQ(Stored("Mission"), 2);
    game.StepSeconds(0.9f);
    // Both requests are dropped about a second after opening: this one is still stored after 0.9
    // seconds, and both are gone after 1.1.
    EXPECT_TRUE(Has("LevelSelection"));
    game.StepSeconds(0.2f);
    EXPECT_FALSE(Has("LevelSelection"));
    EXPECT_FALSE(Has("FarmChoreSelection"));
}

}  // namespace
}  // namespace fw
