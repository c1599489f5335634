/*
 * Checks what happens when a play is completed: the keys it stores, the XP it awards, the panels
 * that follow one another and where their buttons lead. A test boots a play from stored keys,
 * completes it through the controller and steps time past the field view and the hold on the
 * buttons before pressing Next. The order of these waits matters, since a control cannot be
 * pressed before it has appeared. One test instead measures the layout, walking the active
 * controls of each card to see that none reaches over its edge.
 */
#include <functional>

#include "gameplay/GameplayFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/RectTransform.h"
#include "sound/SoundManager.h"
#include "state/CampaignTable.h"

namespace fw {
namespace {

using CompletionTest = GameplayFixture;

// The plays of the campaign and what their completion writes, shows and leads on to.
struct Completion {
    const char* name;
    StoredKeys stored;
    // Keys that must hold exactly these values afterwards.
    std::vector<std::pair<std::string, int>> written;
    // Keys that must not exist at all afterwards.
    std::vector<std::string> absent;
    int gain;             // in units of the scene's XP bases, worked out below
    std::string nextKey;  // what Next writes
    int nextValue;
};

TEST_F(CompletionTest, EachPlayRecordsItsCompletionAwardsXpAndLeadsOn) {
    Play();
    const int xp = CampaignTable::kLevelXp;
    const int chore = CampaignTable::kChoreXp;
    // A level's key joins mission and level, so mission 3 level 5 stores 35 under 35Completed.
    // Level 5 opens the first chore of the mission's pair, which in turn opens the second. The
    // second removes FC and records level 5 of its mission: chore 4 writes 25Completed. That is
    // why its row leads to the levels and the first chore's row to the chores.
    const std::vector<Completion> cases = {
        {"mission 3 level 5",
         {{"Mission", 3}, {"Level", 5}},
         {{"35Completed", 35}, {"FC", 5}},
         {},
         9 * xp,
         "FarmChoreSelection",
         1},
        {"chore 3",
         {{"Mission", 2}, {"Level", 5}, {"FC", 3}},
         {{"FC3Completed", 3}, {"FC", 4}},
         {},
         3 * chore,
         "FarmChoreSelection",
         1},
        {"chore 4",
         {{"Mission", 2}, {"Level", 5}, {"FC", 4}},
         {{"FC4Completed", 4}, {"25Completed", 25}},
         {"FC"},
         4 * xp,
         "LevelSelection",
         2},
        // A chore belongs to its own mission, whatever mission the player looked at last.
        {"chore 2 after rice was chosen",
         {{"Mission", 2}, {"Level", 5}, {"FC", 2}},
         {{"FC2Completed", 2}, {"15Completed", 15}},
         {"FC", "25Completed"},
         xp,
         "LevelSelection",
         1},
        {"chore 5",
         {{"Mission", 3}, {"Level", 5}, {"FC", 5}},
         {{"FC5Completed", 5}, {"FC", 6}},
         {},
         5 * chore,
         "FarmChoreSelection",
         1},
        {"chore 6",
         {{"Mission", 3}, {"Level", 5}, {"FC", 6}},
         {{"FC6Completed", 6}, {"35Completed", 35}},
         {"FC"},
         9 * xp,
         "LevelSelection",
         3},
        {"mission 2 level 3",
         {{"Mission", 2}, {"Level", 3}},
         {{"23Completed", 23}},
         {"FC"},
         4 * xp,
         "LevelSelection",
         2},
    };
    for (const Completion& c : cases) {
        SCOPED_TRACE(c.name);
        OwnPlay own(ads);
        HeadlessGame& local = own.game;
        // Stored before the boot so the play starts with it. A total other than zero shows that
        // the award is added to what was there and does not replace it.
        local.Prefs().SetInt("TotalXP", 7);
        ASSERT_TRUE(own.Boot(c.stored));
        GameController& g = *GameController::instance;
        // A chore is recorded and its panel opened by direct calls. A level goes through
        // LevelCompleted, which shows the field for 2 seconds first, so 2.1 are stepped before the
        // panel is looked for.
        if (g.isFarmChoresOpen) {
            g.SetKeyOnLevelCompleted();
            g.ObjectiveCompletedPanel();
        } else {
            g.LevelCompleted();
            local.StepSeconds(2.1f);
        }
        for (const auto& [key, value] : c.written) {
            EXPECT_EQ(local.Prefs().GetInt(key), value) << key;
        }
        // Asks whether the key exists, because a key left behind with a value of zero would not
        // count as removed.
        for (const std::string& key : c.absent) {
            EXPECT_FALSE(local.Prefs().HasKey(key)) << key;
        }
        ControlDriver driver(local.GetEngine());
        EXPECT_TRUE(local.IsActive("Canvas/ObjectiveCompletePanel"));
        // The award counts up first while the wallet's total holds what it had; then the total
        // counts the award in and holds the gain the store holds.
        local.StepSeconds(0.3f);
        // Still the 7 from before, although the award has been made.
        EXPECT_EQ(driver.Text("Canvas/ObjectiveCompletePanel/TotalXpText"), "7");
        local.StepSeconds(1.0f);
        EXPECT_EQ(driver.Text("Canvas/ObjectiveCompletePanel/XpGainedText"),
                  std::to_string(c.gain));
        // The store and the panel must agree once the count has ended: 7 plus the gain in both.
        EXPECT_EQ(local.Prefs().GetInt("TotalXP"), 7 + c.gain);
        EXPECT_EQ(driver.Text("Canvas/ObjectiveCompletePanel/TotalXpText"),
                  std::to_string(7 + c.gain));
        EXPECT_FLOAT_EQ(SoundManager::instance->audioSource->Volume(), 0.0f);
        // The panel's buttons come a moment after the award.
        local.StepSeconds(0.3f);
        // By now 0.3 + 1.0 + 0.3 = 1.6 seconds have passed since the panel was checked, just over
        // the 1.5 for which its buttons are held back.
        ASSERT_TRUE(driver.PressAndStep("Canvas/ObjectiveCompletePanel/Next", local));
        EXPECT_EQ(local.Prefs().GetInt(c.nextKey), c.nextValue);
    }
}

// The farm-chores button comes with the other buttons only when the play has left a chore
// open, and leads to the selection screen's chores.
TEST_F(CompletionTest, FarmChoresButtonComesOnlyWithAnOpenChore) {
    const struct {
        const char* name;
        StoredKeys stored;
        // True after level 5 and after the first chore of a pair, each of which leaves a chore to
        // play; false after the second chore and after a level that opens none.
        bool choreOpen;
    } cases[] = {
        {"level 5", {{"Mission", 2}, {"Level", 5}}, true},
        {"first chore of a pair", {{"Mission", 2}, {"Level", 5}, {"FC", 3}}, true},
        {"second chore of a pair", {{"Mission", 2}, {"Level", 5}, {"FC", 4}}, false},
        {"level 3", {{"Mission", 2}, {"Level", 3}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OwnPlay own(ads);
        ASSERT_TRUE(own.Boot(c.stored));
        HeadlessGame& local = own.game;
        GameController::instance->LevelCompleted();
        local.StepSeconds(2.1f);
        ControlDriver driver(local.GetEngine());
        EXPECT_FALSE(driver.IsActive("Canvas/ObjectiveCompletePanel/FarmChores"));
        local.StepSeconds(1.6f);
        // Next is checked first because it comes at the same moment. Once it is there, a missing
        // FarmChores button means that no chore is open and not that the wait was too short.
        ASSERT_TRUE(driver.IsActive("Canvas/ObjectiveCompletePanel/Next"));
        EXPECT_EQ(driver.IsActive("Canvas/ObjectiveCompletePanel/FarmChores"), c.choreOpen);
        if (!c.choreOpen) {
            continue;
        }
        ASSERT_TRUE(driver.PressAndStep("Canvas/ObjectiveCompletePanel/FarmChores", local));
        // Both keys are set by the press, before the new scene loads, and they make the selection
        // screen open on its chores section.
        EXPECT_EQ(local.Prefs().GetInt("MissionSelection"), 1);
        EXPECT_EQ(local.Prefs().GetInt("FarmChoreSelection"), 1);
        // The scene changes over the following frames, so the loaded scene can be asked for only
        // after a few steps.
        local.Step(3);
        ASSERT_EQ(local.GetEngine().LoadedSceneName(), "LevelSelection");
        EXPECT_TRUE(local.IsActive("Canvas/MissionSelectionPanel/FarmChoresSection"));
    }
}

// Everything each card over the dimmed play shows stands on its card, the buttons with their
// key chips too, on a wide screen and on a narrow one at the largest UI scale.
TEST_F(CompletionTest, EverythingOnEachCardStandsOnIt) {
    // Goes through the completion panel to the card that ends a mission or the campaign. The waits
    // are 2.1 seconds for the panel, 1.6 for its buttons and 1.6 more for the late button of the
    // next card.
    const auto completeAndGoOn = [](OwnPlay& own) {
        GameController::instance->LevelCompleted();
        own.game.StepSeconds(2.1f + 1.6f);
        ASSERT_TRUE(ControlDriver(own.game.GetEngine())
                        .PressAndStep("Canvas/ObjectiveCompletePanel/Next", own.game));
        own.game.StepSeconds(1.6f);
    };
    const struct {
        const char* panel;
        StoredKeys stored;
        // Brings the freshly booted play to the state in which the card is open, and steps until
        // its last control has come.
        std::function<void(OwnPlay&)> open;
        const char* shown;  // the panel's last control to come, there to be checked too
    } cards[] = {
        {"ObjectiveCompletePanel",
         {{"Mission", 2}, {"Level", 5}},
         [](OwnPlay& own) {
             GameController::instance->LevelCompleted();
             own.game.StepSeconds(2.1f + 1.6f);
         },
         "FarmChores"},
        {"FailedPanel",
         {},
         [](OwnPlay& own) {
             GameController::instance->MissionFailedFun();
             own.game.StepSeconds(0.5f);
         },
         "MainMenu"},
        {"NotEnoughCoins",
         {{"TotalCoins", 0}},
         [](OwnPlay& own) {
             // With no coins stored the purchase is refused, which opens this card.
             GameController::instance->OnClickReviveCoins();
             own.game.StepSeconds(0.5f);
         },
         "Back"},
        {"PausePanel",
         {},
         [](OwnPlay& own) {
             GameController::instance->OnClickPauseButton();
             own.game.Step(2);
         },
         "MainMenu"},
        {"AttachMachinePanel",
         {{"Mission", 1}, {"Level", 3}, {"Rent", 640}},
         [](OwnPlay& own) {
             GameController::instance->AttachMachineHelp();
             own.game.StepSeconds(0.5f);
         },
         "FertilizerGif/Back"},
        {"FieldGuidelinesPanel",
         {{"Mission", 1}, {"Level", 4}},
         [](OwnPlay& own) {
             GameController::instance->FieldEnter();
             own.game.StepSeconds(0.5f);
         },
         "FieldEnterText"},
        {"NextGuidelinesPanel",
         {{"Mission", 1}, {"Level", 4}},
         [](OwnPlay& own) {
             GameController::instance->FieldEnter();
             // The same call opens both guideline cards in turn: after 0.5 seconds the first one
             // shows, after 3.5 the second.
             own.game.StepSeconds(3.5f);
         },
         "Close"},
        {"MissionCompletedPanel", {{"Mission", 2}, {"Level", 7}}, completeAndGoOn, "Missions"},
        {"AllMissionCompleted", {{"Mission", 5}, {"Level", 7}}, completeAndGoOn, "MainMenu"},
    };
    const struct {
        const char* name;
        glm::ivec2 screen;
        // In percent, as the player's setting is stored.
        int uiScale;
    } shapes[] = {{"1280x720", {1280, 720}, 100}, {"1024x768 at 150 %", {1024, 768}, 150}};
    for (const auto& shape : shapes) {
        for (const auto& card : cards) {
            SCOPED_TRACE(std::string(shape.name) + " " + card.panel);
            OwnPlay own(ads);
            // Screen and input kind are set before the boot, so the layout is made for them from
            // the start. A device that is not touch only shows the key chips, which then have to
            // fit on the card as well.
            own.game.Device().SetScreenSize(shape.screen);
            own.game.Device().SetTouchOnly(false);
            // A copy, because the row is used again for the next screen shape and must not collect
            // a second UiScale.
            StoredKeys stored = card.stored;
            stored.emplace_back("UiScale", shape.uiScale);
            ASSERT_TRUE(own.Boot(stored));
            card.open(own);
            const std::string path = std::string("Canvas/") + card.panel;
            ASSERT_TRUE(own.game.IsActive(path + "/" + card.shown));
            const GameObject& panel = *own.game.Find(path);
            const Rect frame = RectTransform::FrameOf(*panel.Find("Card")).rect;
            // Walks the panel's tree with a stack. It starts at the panel and not at the card, so
            // controls placed beside the card in the tree are checked too; the panel's own frame
            // is not compared.
            std::vector<const GameObject*> open(1, &panel);
            while (!open.empty()) {
                const GameObject* at = open.back();
                open.pop_back();
                for (const GameObject* child : at->Children()) {
                    // An inactive child is skipped with everything below it, as none of that is on
                    // the screen.
                    if (!child->ActiveInHierarchy()) {
                        continue;
                    }
                    const Rect r = RectTransform::FrameOf(*child).rect;
                    // Touching the edge counts as inside, so the card passes when it is compared
                    // with itself.
                    EXPECT_TRUE(r.min.x >= frame.min.x && r.min.y >= frame.min.y &&
                                r.Max().x <= frame.Max().x && r.Max().y <= frame.Max().y)
                        << child->Path();
                    open.push_back(child);
                }
            }
        }
    }
}

// A finished mission's button comes a moment after its panel, so the celebration is seen.
TEST_F(CompletionTest, MissionCompletedButtonComesLate) {
    Play({{"Mission", 2}, {"Level", 7}});
    controller->LevelCompleted();
    game.StepSeconds(2.1f + 1.6f);
    ASSERT_TRUE(Press("Canvas/ObjectiveCompletePanel/Next"));
    game.Step();
    ASSERT_TRUE(game.IsActive("Canvas/MissionCompletedPanel"));
    EXPECT_FALSE(game.IsActive("Canvas/MissionCompletedPanel/Missions"));
    // With the single step before it this stays just short of 1.5 seconds, and the 0.15 that
    // follow go past it.
    game.StepSeconds(1.4f);
    EXPECT_FALSE(game.IsActive("Canvas/MissionCompletedPanel/Missions"));
    game.StepSeconds(0.15f);
    EXPECT_TRUE(game.IsActive("Canvas/MissionCompletedPanel/Missions"));
}

TEST_F(CompletionTest, LastLevelOfTheLastMissionEndsTheCampaignWithoutLeaving) {
    Play({{"Mission", 5}, {"Level", 7}, {"Rent", 640}, {"BankLoan", 10000}});
    // Records the completion and opens the panel directly, without the 2 seconds of field view.
    controller->SetKeyOnLevelCompleted();
    controller->ObjectiveCompletedPanel();
    EXPECT_EQ(Stored("57Completed"), 57);
    game.StepSeconds(1.0f);
    EXPECT_EQ(controls.Text("Canvas/ObjectiveCompletePanel/XpGainedText"),
              std::to_string(50 * CampaignTable::kLevelXp));
    EXPECT_EQ(controls.Text("Canvas/ObjectiveCompletePanel/RentPaidText"), "640");
    EXPECT_EQ(controls.Text("Canvas/ObjectiveCompletePanel/LoanTakenText"), "10000");
    // Together with the second above this makes 1.6, enough for Next to have come.
    game.StepSeconds(0.6f);
    ASSERT_TRUE(Press("Canvas/ObjectiveCompletePanel/Next"));
    // Three steps are enough for a scene change elsewhere in these tests, so finding the gameplay
    // scene still loaded means that no change was begun.
    game.Step(3);
    EXPECT_TRUE(game.IsActive("Canvas/AllMissionCompleted"));
    EXPECT_FALSE(game.IsActive("Canvas/MissionCompletedPanel"));
    EXPECT_TRUE(SoundManager::instance->missionCompleted->IsPlaying());
    EXPECT_EQ(game.GetEngine().LoadedSceneName(), "gameplay");
    EXPECT_FALSE(Has("LevelSelection"));
}

TEST_F(CompletionTest, LevelCompletedFreezesThePlayAndShowsTheFieldView) {
    Play({{"Mission", 3}, {"Level", 2}});
    controller->LevelCompleted();
    EXPECT_TRUE(controller->tractorRb->IsKinematic());
    EXPECT_FALSE(game.IsActive("Canvas/GameplayPanel"));
    EXPECT_FALSE(game.IsActive("ChaseCamera"));
    ASSERT_TRUE(game.IsActive("LevelCompCamfield"));
    const GameObject* view = game.Find("LevelCompCamfield");
    // Mission 3 is shown from the sunflower camera's place. The check compares positions right
    // after the call, before any time is stepped.
    const GameObject* pose = CameraManager::instance->sunflowerCam;
    EXPECT_EQ(view->GetTransform().Position(), pose->GetTransform().Position());
    // Brackets the 2 seconds of field view: no panel at 1.9, the panel at 2.1. The main camera is
    // off by then.
    game.StepSeconds(1.9f);
    EXPECT_FALSE(game.IsActive("Canvas/ObjectiveCompletePanel"));
    game.StepSeconds(0.2f);
    EXPECT_TRUE(game.IsActive("Canvas/ObjectiveCompletePanel"));
    EXPECT_FALSE(game.IsActive("MainCamera"));
}

}  // namespace
}  // namespace fw
