#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace fw {

class GameObject;

// First-time hints over a darkening overlay. Each hint opens once per installation: opening it
// stores its key, and while the key is present its check does nothing. Every scene holds its
// own copy with the hint objects of that scene; the scene's controllers and controls call the
// checks, and each hint's own control calls its close. Hints come one at a time: one asked for
// while another is up opens when that one's chain ends, and the overlay stays until the last.
class OnBoarding : public Behaviour {
  public:
    static inline OnBoarding* instance = nullptr;

    OnBoarding();
    void Awake() override;
    // The first frame asks for the start hint.
    void Start() override;
    void OnDestroy() override;

    // Main menu: start button, then store button.
    void CheckStartBoarding();
    void OpenStartBoarding();
    void CloseStartButton();
    void CloseStoreButton();
    // Main menu: coins button.
    void CheckStoreOnBorading();
    void OpenCoinsButton();
    void CloseCoinsButton();
    // Main menu: the buy-coins hint only lifts the overlay.
    void CheckBuyCoinsOnBorading();
    // Selection screen: missions, then levels.
    void CheckMissionsOnBorading();
    void OpenMissionsButton();
    void CloseMissionsButton();
    void CheckLevelsOnBorading();
    void OpenLevelsOnBorading();
    void CloseLevelsOnBorading();
    // Play: joystick, then wallet.
    void CheckJoystickBoarding();
    void OpenJoystickBoarding();
    void CloseJoystickBoarding();
    void CloseWalletBoarding();
    // Play: steering wheel, accelerator, brake; or the left and right buttons.
    void CheckControlsBoarding();
    void OpenSteeringBoarding();
    void CloseSteeringBoarding();
    void CloseAcceleratorBoarding();
    void CloseBrakeBoarding();
    void CloseLeftRightBoarding();
    // Play: the machine handle; its key is stored on closing, so it returns until closed once.
    void CheckFieldBoarding();
    void OpenHandleBoarding();
    void CloseHandleBoarding();
    // Play, harvest level only: the harvester switch.
    void CheckHarvestorSwitchBorading();
    void OpenHarvestorSwitchBorading();
    void CloseHarvestorSwitchBorading();
    // Play: the fuel refill.
    void CheckFuelBorading();
    void OpenFuelBorading();
    void CloseFuelBorading();
    void CloseTimerBoarding();

    GameObject* screenFade = nullptr;
    GameObject* startButton = nullptr;
    GameObject* storeButton = nullptr;
    GameObject* coinsButton = nullptr;
    GameObject* missions = nullptr;
    GameObject* levels = nullptr;
    GameObject* joystickBoarding = nullptr;
    GameObject* walletBoarding = nullptr;
    GameObject* timerBoarding = nullptr;
    GameObject* leftRightBoarding = nullptr;
    GameObject* steeringBoarding = nullptr;
    GameObject* acceleratorBoarding = nullptr;
    GameObject* brakeBoarding = nullptr;
    GameObject* handleBoarding = nullptr;
    GameObject* progressBarBoarding = nullptr;
    GameObject* harvestorSwitchBoarding = nullptr;
    GameObject* fuelBoarding = nullptr;
    GameObject* missioSelectionPanel = nullptr;
    // Told true when a hint comes up over none and false when the last one goes: the play
    // scene holds its play meanwhile.
    std::function<void(bool)> holdPlay;

    // Each check sets its flag; the open clears it.
    bool startButtonDone = false;
    bool coinsButtonDone = false;
    bool buyCoinsButtonDone = false;
    bool missionsButtonDone = false;
    bool levelButtonDone = false;
    bool joystickBoardingDone = false;
    bool controlsBoardingDone = false;
    bool fieldBoardingDone = false;
    bool harvestorSwitchDone = false;
    bool fuelDone = false;

  private:
    using Key = const std::string*;
    bool Has(Key key) const;
    void Mark(Key key) const;
    // The common check: unless the key is stored, flag the hint, darken and open it.
    void Check(Key key, bool& flag, void (OnBoarding::*open)());
    // The common open: with the flag set and the key absent, show the hint and store the key.
    void Open(Key key, bool& flag, GameObject* hint);
    // Opens at once, or after the hint on screen, in the order asked.
    void OpenInTurn(void (OnBoarding::*open)());
    // Hides the hint, then shows the next of its chain or, at the end, the next one waiting.
    void Close(GameObject* hint, GameObject* next);
    // Opens the next hint waiting; with none, lifts the overlay.
    void FinishChain();
    bool AnyHintShown() const;
    // Tells holdPlay when a hint comes up or the last one goes.
    void Report();
    static bool IsHarvestLevel();

    std::vector<void (OnBoarding::*)()> waiting;
    bool hintUp = false;
};

}  // namespace fw
