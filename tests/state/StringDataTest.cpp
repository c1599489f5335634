/*
 * Pins the preference keys and scene names that StringData supplies, and the life of its shared
 * instance. The key tests compare the static key builders with literal text and with the
 * catalogue's fields, so the ways of spelling a key can't drift apart. The scene tests run a
 * headless engine on scenes registered here and follow StringData::instance as scenes load and
 * copies are destroyed.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "play/HeadlessGame.h"
#include "state/StringData.h"

namespace fw {
namespace {

TEST(CompletionKeysTest, LevelKeysHoldTheNumberTheirDigitsSpell) {
    struct Case {
        int mission;
        int level;
        const char* key;
        std::int32_t value;
    };
    // The value is ten times the mission plus the level: mission 5, level 7 gives the key
    // 57Completed and the number 57.
    const std::vector<Case> cases = {
        {1, 1, "11Completed", 11}, {1, 5, "15Completed", 15}, {2, 5, "25Completed", 25},
        {2, 2, "22Completed", 22}, {5, 7, "57Completed", 57}, {8, 7, "87Completed", 87},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(StringData::LevelCompletionKey(c.mission, c.level), c.key);
        EXPECT_EQ(StringData::LevelCompletionValue(c.mission, c.level), c.value);
    }
    // A mission is complete exactly when its seventh level is.
    for (int mission = 1; mission <= 5; ++mission) {
        EXPECT_EQ(StringData::MissionCompletionKey(mission),
                  StringData::LevelCompletionKey(mission, 7));
    }
}

TEST(CompletionKeysTest, ChoreKeysMatchTheCatalogueFields) {
    const StringData catalogue;
    // The fields stand in chore order, so chore n is compared with entry n - 1.
    const std::vector<const std::string*> fields = {
        &catalogue.FC1, &catalogue.FC2, &catalogue.FC3, &catalogue.FC4, &catalogue.FC5,
        &catalogue.FC6, &catalogue.FC7, &catalogue.FC8, &catalogue.FC9, &catalogue.FC10,
    };
    for (int chore = 1; chore <= 10; ++chore) {
        SCOPED_TRACE(chore);
        const std::string expected = "FC" + std::to_string(chore) + "Completed";
        EXPECT_EQ(StringData::ChoreCompletionKey(chore), expected);
        EXPECT_EQ(StringData::ChoreCompletionValue(chore), chore);
        EXPECT_EQ(*fields[chore - 1], expected);
    }
    // Spelled out as a literal, the one chore with two digits doesn't depend on the joining used
    // for the expected text above.
    EXPECT_EQ(StringData::ChoreCompletionKey(10), "FC10Completed");
    // Keys can also be joined by hand from the catalogue's pieces, and must come out the same as
    // the whole field or the builder's result.
    EXPECT_EQ(catalogue.FC + "3" + catalogue.completed, catalogue.FC3);
    EXPECT_EQ("5" + catalogue.lastLevel, StringData::MissionCompletionKey(5));
}

// The texts are the names already written in players' stores: a changed letter loses progress.
TEST(StringDataTest, EveryFieldHoldsItsStoredText) {
    const StringData c;
    // Each text is written out in full instead of being built from other fields, so a slip in a
    // shared piece such as Completed can't cancel itself out.
    const std::vector<std::pair<const std::string*, const char*>> fields = {
        {&c.controlSet, "ControlSet"},
        {&c.cameraSensitivity, "CameraSensitivity"},
        {&c.totalCoins, "TotalCoins"},
        {&c.totalXP, "TotalXP"},
        {&c.bankLoan, "BankLoan"},
        {&c.rent, "Rent"},
        {&c.machineRent, "MachineRent"},
        {&c.crop, "Crop"},
        {&c.missionSelection, "MissionSelection"},
        {&c.levelSelection, "LevelSelection"},
        {&c.farmChoreSelection, "FarmChoreSelection"},
        {&c.completed, "Completed"},
        {&c.mission, "Mission"},
        {&c.level, "Level"},
        {&c.FC, "FC"},
        {&c.lastLevel, "7Completed"},
        {&c.FC1, "FC1Completed"},
        {&c.FC10, "FC10Completed"},
        {&c.checkPoint, "CheckPoint"},
        {&c.loader, "Loader"},
        {&c.dropPoint, "DropPoint"},
        {&c.onBoardingStartButton, "StartBoarding"},
        {&c.onBoardingStore, "StoreBoarding"},
        {&c.onBoardingCoins, "CoinsBoarding"},
        {&c.onBoardingMissions, "MissionsBoarding"},
        {&c.onBoardingLevels, "LevelsBoarding"},
        {&c.onBoardingJoystick, "JoystickBoarding"},
        {&c.onBoardingControls, "ControlsBoarding"},
        {&c.onBoardingField, "FieldBoarding"},
        {&c.onBoardingHarvester, "HarvesterBoarding"},
        {&c.onBoardingFuel, "FuelBoarding"},
        {&c.musicVolume, "MusicVolume"},
        {&c.sfxVolume, "SFXVolume"},
        {&c.gamePlayScene, "gameplay"},
        {&c.mainMenuScene, "mainmenu"},
        {&c.vehicleSlectionScene, "VehicleSelection"},
        {&c.scene, "Scene"},
        {&c.tractorSkin, "TSkin"},
        {&c.harvesterSkin, "HSkin"},
        {&c.tSkinPressed, "TPressed"},
        {&c.hSkinPressed, "HPressed"},
        {&c.tskin1_Bought, "TSkin1_Bought"},
        {&c.tskin2_Bought, "TSkin2_Bought"},
        {&c.tskin3_Bought, "TSkin3_Bought"},
        {&c.tskin4_Bought, "TSkin4_Bought"},
        {&c.tskin5_Bought, "TSkin5_Bought"},
        {&c.tskin6_Bought, "TSkin6_Bought"},
        {&c.tskin7_Bought, "TSkin7_Bought"},
        {&c.tskin8_Bought, "TSkin8_Bought"},
        {&c.hskin1_Bought, "HSkin1_Bought"},
        {&c.hskin2_Bought, "HSkin2_Bought"},
        {&c.hskin3_Bought, "HSkin3_Bought"},
        {&c.hskin4_Bought, "HSkin4_Bought"},
        {&c.hskin5_Bought, "HSkin5_Bought"},
        {&c.hskin6_Bought, "HSkin6_Bought"},
        {&c.hskin7_Bought, "HSkin7_Bought"},
        {&c.hskin8_Bought, "HSkin8_Bought"},
    };
    // Two fields with the same text would share one stored value, so the set must end up as large
    // as the list.
    std::set<std::string> distinct;
    for (const auto& [field, text] : fields) {
        EXPECT_EQ(*field, text);
        distinct.insert(*field);
    }
    EXPECT_EQ(distinct.size(), fields.size());
}

// Runs StringData as a component in small scenes: two hold a catalogue and one holds none, so a
// load either replaces the instance or leaves nothing to point at.
class StringDataSceneTest : public ::testing::Test {
  protected:
    // The game was built from the registry before these scenes are added, so they must be
    // registered before a test boots one.
    void SetUp() override {
        auto withCatalogue = [](Scene& scene) {
            scene.CreateObject("StringData").AddComponent<StringData>();
        };
        scenes.Register("mainmenu", withCatalogue);
        scenes.Register("gameplay", withCatalogue);
        scenes.Register("empty", [](Scene& scene) { scene.CreateObject("Nothing"); });
    }
    // Finds the catalogue by its object's name, independently of StringData::instance, so the two
    // can be compared. Null means the loaded scene has no such object.
    StringData* SceneCatalogue() const {
        const GameObject* object = game.Find("StringData");
        return object ? object->GetComponent<StringData>() : nullptr;
    }
    void Load(const char* name) {
        game.GetEngine().LoadScene(name);
        // The tests look at the new scene only after this step, which lets the load take effect.
        game.Step();
    }
    // Members are built in the order of declaration, and the game is given the registry, so scenes
    // has to come first.
    SceneRegistry scenes;
    HeadlessGame game{scenes};
};

TEST_F(StringDataSceneTest, InstanceIsTheLoadedScenesCatalogue) {
    // No scene is booted yet; a value here would be left over from an earlier test.
    EXPECT_EQ(StringData::instance, nullptr);
    ASSERT_TRUE(game.Boot("mainmenu"));
    ASSERT_NE(SceneCatalogue(), nullptr);
    EXPECT_EQ(StringData::instance, SceneCatalogue());
    Load("gameplay");
    ASSERT_EQ(game.GetEngine().LoadedSceneName(), "gameplay");
    EXPECT_EQ(StringData::instance, SceneCatalogue());
    // The catalogue went away with its scene, so a pointer kept from gameplay would dangle.
    Load("empty");
    EXPECT_EQ(StringData::instance, nullptr);
}

TEST_F(StringDataSceneTest, DestroyingAnotherCopyKeepsTheInstance) {
    ASSERT_TRUE(game.Boot("mainmenu"));
    StringData* first = StringData::instance;
    GameObject& extra = game.GetEngine().ActiveScene().CreateObject("Extra");
    StringData& second = extra.AddComponent<StringData>();
    game.Step();
    ASSERT_EQ(StringData::instance, &second);  // the newest copy to wake wins
    // The older copy goes first. Its end may clear the instance only if the instance is that copy;
    // clearing it regardless would cut off the second one, which is still alive.
    game.GetEngine().Destroy(first->Owner());
    game.Step();
    EXPECT_EQ(StringData::instance, &second);
    game.GetEngine().Destroy(extra);
    game.Step();
    EXPECT_EQ(StringData::instance, nullptr);
}

}  // namespace
}  // namespace fw
