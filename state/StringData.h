/*
 * Holds the texts that name stored values, object tags and scenes, once as compile-time constants
 * and again as string fields filled from them. Static functions join a mission, level or chore
 * number to these texts to form the completion keys, so they work without a catalogue object. A
 * stored value is found only by its exact text, so changing a key's text cuts the game off from
 * what was saved under the old one. The fields need an object, which code reaches through the
 * shared pointer between Awake and OnDestroy.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Behaviour.h"

namespace fw {

// The catalogue of preference-store keys, object tags and scene names, so code names a key by
// a field instead of repeating its text. Each scene that touches the store holds one; it is
// the scene's single instance from Awake until it is destroyed.
class StringData : public Behaviour {
  public:
    // Null until a catalogue has woken. Code that may run in a scene without one should use the
    // constants and static functions, which need no object.
    static inline StringData* instance = nullptr;

    // Every text of the catalogue, for code that has no scene object at hand; the fields below
    // hold the same texts for code that reaches the scene's catalogue.
    static constexpr std::string_view kControlSet = "ControlSet";
    static constexpr std::string_view kCameraSensitivity = "CameraSensitivity";
    // Wallet keeps coins, XP and the loan under this key and the next two. A direct write to them
    // would skip the notice its listeners redraw from.
    static constexpr std::string_view kTotalCoins = "TotalCoins";
    static constexpr std::string_view kTotalXP = "TotalXP";
    static constexpr std::string_view kBankLoan = "BankLoan";
    static constexpr std::string_view kRent = "Rent";
    static constexpr std::string_view kMachineRent = "MachineRent";
    static constexpr std::string_view kCrop = "Crop";  // object tag of harvestable crop pieces
    static constexpr std::string_view kMissionSelection = "MissionSelection";
    static constexpr std::string_view kLevelSelection = "LevelSelection";
    static constexpr std::string_view kFarmChoreSelection = "FarmChoreSelection";
    static constexpr std::string_view kMission = "Mission";
    static constexpr std::string_view kLevel = "Level";
    // Object tags of the field checkpoints, the loading trigger and the unloading trigger.
    static constexpr std::string_view kCheckPoint = "CheckPoint";
    static constexpr std::string_view kLoader = "Loader";
    static constexpr std::string_view kDropPoint = "DropPoint";
    // In this group the text puts the subject first and shortens the rest: kOnBoardingStore holds
    // "StoreBoarding". Search for the text, not the constant's name, when tracing one of them.
    static constexpr std::string_view kOnBoardingStartButton = "StartBoarding";
    static constexpr std::string_view kOnBoardingStore = "StoreBoarding";
    static constexpr std::string_view kOnBoardingCoins = "CoinsBoarding";
    static constexpr std::string_view kOnBoardingMissions = "MissionsBoarding";
    static constexpr std::string_view kOnBoardingLevels = "LevelsBoarding";
    static constexpr std::string_view kOnBoardingJoystick = "JoystickBoarding";
    static constexpr std::string_view kOnBoardingControls = "ControlsBoarding";
    static constexpr std::string_view kOnBoardingField = "FieldBoarding";
    static constexpr std::string_view kOnBoardingHarvester = "HarvesterBoarding";
    static constexpr std::string_view kOnBoardingFuel = "FuelBoarding";
    static constexpr std::string_view kMusicVolume = "MusicVolume";
    // The text has SFX in capitals where the constant's name has Sfx; the store is given the text.
    static constexpr std::string_view kSfxVolume = "SFXVolume";
    static constexpr std::string_view kUiScale = "UiScale";  // percent: 100, 125 or 150
    // This name and the next are all lower case, unlike "VehicleSelection". A scene is loaded by
    // the name it was registered under, so the spelling has to agree in both places.
    static constexpr std::string_view kGamePlayScene = "gameplay";
    static constexpr std::string_view kMainMenuScene = "mainmenu";
    static constexpr std::string_view kVehicleSlectionScene = "VehicleSelection";
    // Holds a SceneMarker number: 1 once the main menu has written it, 2 once a play has.
    static constexpr std::string_view kScene = "Scene";
    static constexpr std::string_view kTractorSkin = "TSkin";
    static constexpr std::string_view kHarvesterSkin = "HSkin";
    static constexpr std::string_view kTSkinPressed = "TPressed";
    static constexpr std::string_view kHSkinPressed = "HPressed";
    // One key per tractor skin, 1 to 8, made of kTractorSkin's text, the number and "_Bought". The
    // texts are written out rather than built, so a further skin needs a constant and a field of
    // its own.
    static constexpr std::string_view kTskin1Bought = "TSkin1_Bought";
    static constexpr std::string_view kTskin2Bought = "TSkin2_Bought";
    static constexpr std::string_view kTskin3Bought = "TSkin3_Bought";
    static constexpr std::string_view kTskin4Bought = "TSkin4_Bought";
    static constexpr std::string_view kTskin5Bought = "TSkin5_Bought";
    static constexpr std::string_view kTskin6Bought = "TSkin6_Bought";
    static constexpr std::string_view kTskin7Bought = "TSkin7_Bought";
    static constexpr std::string_view kTskin8Bought = "TSkin8_Bought";
    // The same pattern behind "HSkin", so a harvester skin and a tractor skin of the same number
    // keep separate keys.
    static constexpr std::string_view kHskin1Bought = "HSkin1_Bought";
    static constexpr std::string_view kHskin2Bought = "HSkin2_Bought";
    static constexpr std::string_view kHskin3Bought = "HSkin3_Bought";
    static constexpr std::string_view kHskin4Bought = "HSkin4_Bought";
    static constexpr std::string_view kHskin5Bought = "HSkin5_Bought";
    static constexpr std::string_view kHskin6Bought = "HSkin6_Bought";
    static constexpr std::string_view kHskin7Bought = "HSkin7_Bought";
    static constexpr std::string_view kHskin8Bought = "HSkin8_Bought";
    // kLastLevel below spells this suffix out again; the two must change together, or
    // MissionCompletionKey would stop matching the key of level 7.
    static constexpr std::string_view kCompleted = "Completed";
    // PlayRecords writes the same "FC" as a literal of its own: chore 3 has "FC3Completed" here
    // and "StarsFC3" there.
    static constexpr std::string_view kChorePrefix = "FC";
    // The 7 is the level number, which ties this text to missions of seven levels. Behind mission
    // 3 it gives "37Completed", the same text as LevelCompletionKey(3, 7).
    static constexpr std::string_view kLastLevel = "7Completed";

    // The last catalogue to wake takes the shared pointer over from an earlier one.
    void Awake() override;
    void OnDestroy() override;

    // "<mission><level>Completed", holding 10 * mission + level.
    static std::string LevelCompletionKey(int mission, int level);
    // Mission 2, level 5 gives 25. Values stay distinct only while levels are below 10: level 10
    // of mission 2 would give 30, running into mission 3's range.
    static std::int32_t LevelCompletionValue(int mission, int level);
    // "FC<chore>Completed", holding the chore number.
    static std::string ChoreCompletionKey(int chore);
    static std::int32_t ChoreCompletionValue(int chore);
    // "<mission>7Completed": the completion key of the mission's last level.
    static std::string MissionCompletionKey(int mission);

    // Fixed at construction, in the order the game has always declared them.
    const std::string controlSet{kControlSet};
    // These fields copy their constants, so a text is edited at the constant and both ways of
    // reaching it follow. Being const, they also rule out assigning one catalogue to another.
    const std::string cameraSensitivity{kCameraSensitivity};
    const std::string totalCoins{kTotalCoins};
    const std::string totalXP{kTotalXP};
    const std::string bankLoan{kBankLoan};
    const std::string rent{kRent};
    const std::string machineRent{kMachineRent};
    const std::string crop{kCrop};
    const std::string missionSelection{kMissionSelection};
    const std::string levelSelection{kLevelSelection};
    const std::string farmChoreSelection{kFarmChoreSelection};
    const std::string completed{kCompleted};  // suffix of the completion keys
    const std::string mission{kMission};
    const std::string level{kLevel};
    const std::string FC{kChorePrefix};       // the open chore, and prefix of chore keys
    const std::string lastLevel{kLastLevel};  // after a mission number: its completion key
    // The ten chore keys come from the static function, from "FC1Completed" to "FC10Completed",
    // while the field FC holds the bare prefix. Another chore would get its key from
    // ChoreCompletionKey without a field here.
    const std::string FC1 = ChoreCompletionKey(1);
    const std::string FC2 = ChoreCompletionKey(2);
    const std::string FC3 = ChoreCompletionKey(3);
    const std::string FC4 = ChoreCompletionKey(4);
    const std::string FC5 = ChoreCompletionKey(5);
    const std::string FC6 = ChoreCompletionKey(6);
    const std::string FC7 = ChoreCompletionKey(7);
    const std::string FC8 = ChoreCompletionKey(8);
    const std::string FC9 = ChoreCompletionKey(9);
    const std::string FC10 = ChoreCompletionKey(10);
    const std::string checkPoint{kCheckPoint};
    const std::string loader{kLoader};
    const std::string dropPoint{kDropPoint};
    const std::string onBoardingStartButton{kOnBoardingStartButton};
    const std::string onBoardingStore{kOnBoardingStore};
    const std::string onBoardingCoins{kOnBoardingCoins};
    const std::string onBoardingMissions{kOnBoardingMissions};
    const std::string onBoardingLevels{kOnBoardingLevels};
    const std::string onBoardingJoystick{kOnBoardingJoystick};
    const std::string onBoardingControls{kOnBoardingControls};
    const std::string onBoardingField{kOnBoardingField};
    const std::string onBoardingHarvester{kOnBoardingHarvester};
    const std::string onBoardingFuel{kOnBoardingFuel};
    const std::string musicVolume{kMusicVolume};
    const std::string sfxVolume{kSfxVolume};
    const std::string gamePlayScene{kGamePlayScene};
    const std::string mainMenuScene{kMainMenuScene};
    const std::string vehicleSlectionScene{kVehicleSlectionScene};
    // A store key, unlike the three scene names just above it.
    const std::string scene{kScene};
    const std::string tractorSkin{kTractorSkin};
    const std::string harvesterSkin{kHarvesterSkin};
    const std::string tSkinPressed{kTSkinPressed};
    const std::string hSkinPressed{kHSkinPressed};
    const std::string tskin1_Bought{kTskin1Bought};
    const std::string tskin2_Bought{kTskin2Bought};
    const std::string tskin3_Bought{kTskin3Bought};
    const std::string tskin4_Bought{kTskin4Bought};
    const std::string tskin5_Bought{kTskin5Bought};
    const std::string tskin6_Bought{kTskin6Bought};
    const std::string tskin7_Bought{kTskin7Bought};
    const std::string tskin8_Bought{kTskin8Bought};
    const std::string hskin1_Bought{kHskin1Bought};
    const std::string hskin2_Bought{kHskin2Bought};
    const std::string hskin3_Bought{kHskin3Bought};
    const std::string hskin4_Bought{kHskin4Bought};
    const std::string hskin5_Bought{kHskin5Bought};
    const std::string hskin6_Bought{kHskin6Bought};
    const std::string hskin7_Bought{kHskin7Bought};
    const std::string hskin8_Bought{kHskin8Bought};
};

}  // namespace fw
