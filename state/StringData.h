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
    static inline StringData* instance = nullptr;

    // The wallet's keys, for code that has no scene object at hand.
    static constexpr std::string_view kTotalCoins = "TotalCoins";
    static constexpr std::string_view kTotalXP = "TotalXP";
    static constexpr std::string_view kBankLoan = "BankLoan";

    void Awake() override;
    void OnDestroy() override;

    // "<mission><level>Completed", holding 10 * mission + level.
    static std::string LevelCompletionKey(int mission, int level);
    static std::int32_t LevelCompletionValue(int mission, int level);
    // "FC<chore>Completed", holding the chore number.
    static std::string ChoreCompletionKey(int chore);
    static std::int32_t ChoreCompletionValue(int chore);
    // The mission whose pair holds the chore: chores 2m - 1 and 2m belong to mission m.
    static int ChoreMission(int chore);
    // "<mission>7Completed": the completion key of the mission's last level.
    static std::string MissionCompletionKey(int mission);

    // Fixed at construction, in the order the game has always declared them.
    const std::string controlSet = "ControlSet";
    const std::string cameraSensitivity = "CameraSensitivity";
    const std::string totalCoins{kTotalCoins};
    const std::string totalXP{kTotalXP};
    const std::string bankLoan{kBankLoan};
    const std::string rent = "Rent";
    const std::string machineRent = "MachineRent";
    const std::string crop = "Crop";  // object tag of harvestable crop pieces
    const std::string missionSelection = "MissionSelection";
    const std::string levelSelection = "LevelSelection";
    const std::string farmChoreSelection = "FarmChoreSelection";
    const std::string completed{kCompleted};  // suffix of the completion keys
    const std::string mission = "Mission";
    const std::string level = "Level";
    const std::string FC{kChorePrefix};       // the open chore, and prefix of chore keys
    const std::string lastLevel{kLastLevel};  // after a mission number: its completion key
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
    const std::string checkPoint = "CheckPoint";  // object tag of field checkpoints
    const std::string loader = "Loader";          // object tag of the loading trigger
    const std::string dropPoint = "DropPoint";    // object tag of the unloading trigger
    const std::string onBoardingStartButton = "StartBoarding";
    const std::string onBoardingStore = "StoreBoarding";
    const std::string onBoardingCoins = "CoinsBoarding";
    const std::string onBoardingMissions = "MissionsBoarding";
    const std::string onBoardingLevels = "LevelsBoarding";
    const std::string onBoardingJoystick = "JoystickBoarding";
    const std::string onBoardingControls = "ControlsBoarding";
    const std::string onBoardingField = "FieldBoarding";
    const std::string onBoardingHarvester = "HarvesterBoarding";
    const std::string onBoardingFuel = "FuelBoarding";
    const std::string musicVolume = "MusicVolume";
    const std::string sfxVolume = "SFXVolume";
    const std::string gamePlayScene = "gameplay";
    const std::string mainMenuScene = "mainmenu";
    const std::string vehicleSlectionScene = "VehicleSelection";
    const std::string scene = "Scene";
    const std::string tractorSkin = "TSkin";
    const std::string harvesterSkin = "HSkin";
    const std::string tSkinPressed = "TPressed";
    const std::string hSkinPressed = "HPressed";
    const std::string tskin1_Bought = "TSkin1_Bought";
    const std::string tskin2_Bought = "TSkin2_Bought";
    const std::string tskin3_Bought = "TSkin3_Bought";
    const std::string tskin4_Bought = "TSkin4_Bought";
    const std::string tskin5_Bought = "TSkin5_Bought";
    const std::string tskin6_Bought = "TSkin6_Bought";
    const std::string tskin7_Bought = "TSkin7_Bought";
    const std::string tskin8_Bought = "TSkin8_Bought";
    const std::string hskin1_Bought = "HSkin1_Bought";
    const std::string hskin2_Bought = "HSkin2_Bought";
    const std::string hskin3_Bought = "HSkin3_Bought";
    const std::string hskin4_Bought = "HSkin4_Bought";
    const std::string hskin5_Bought = "HSkin5_Bought";
    const std::string hskin6_Bought = "HSkin6_Bought";
    const std::string hskin7_Bought = "HSkin7_Bought";
    const std::string hskin8_Bought = "HSkin8_Bought";

  private:
    static constexpr std::string_view kCompleted = "Completed";
    static constexpr std::string_view kChorePrefix = "FC";
    static constexpr std::string_view kLastLevel = "7Completed";
};

}  // namespace fw
