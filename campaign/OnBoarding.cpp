/*
 * Runs the hints from request to closing. A check raises the hint's flag, darkens the screen and
 * passes the matching open method to OpenInTurn, which calls it at once or puts it in the waiting
 * queue while another hint is up. A close steps to the next hint of its chain or ends in
 * FinishChain, which works through the queue and then lifts the overlay. Report compares what is
 * on screen with hintUp, so holdPlay hears of changes and not of every step.
 */
#include "campaign/OnBoarding.h"

#include <algorithm>
#include <iterator>

#include "gameplay/GameController.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Hud.h"
#include "state/CampaignTable.h"
#include "state/StringData.h"

namespace fw {

namespace {
constexpr float kControlsHintDelay = 0.5f;
constexpr int kWheelControls = 1;
constexpr int kButtonControls = 2;
// One constant serves to register, schedule and look up the delayed call, since the three must
// agree on the name.
const char* const kOpenSteering = "OpenSteeringBoarding";

// Dereferences the instance without a test, so StringData must be set up before a check or an open
// runs.
const StringData& Keys() {
    return *StringData::instance;
}
}  // namespace

OnBoarding::OnBoarding() {
    Invokable(kOpenSteering, &OnBoarding::OpenSteeringBoarding);
}

void OnBoarding::Awake() {
    instance = this;
}

void OnBoarding::Start() {
    // Only the main menu has a start hint; elsewhere the check would darken the screen with
    // nothing to show and use the hint up.
    if (startButton) {
        CheckStartBoarding();
    }
}

void OnBoarding::OnDestroy() {
    // Another scene's copy may have taken over the instance in its Awake by now; clearing without
    // this test would drop that one.
    if (instance == this) {
        instance = nullptr;
    }
}

bool OnBoarding::Has(Key key) const {
    // Presence of the key is what counts; the 1 that Mark writes is not read back here.
    return GetServices().prefs->HasKey(*key);
}

void OnBoarding::Mark(Key key) const {
    GetServices().prefs->SetInt(*key, 1);
}

void OnBoarding::Check(Key key, bool& flag, void (OnBoarding::*open)()) {
    if (Has(key)) {
        return;
    }
    // Raised before the open is asked for, because the open does nothing without it. It stays up
    // while the open waits its turn.
    flag = true;
    Hud::Show(screenFade, true);
    OpenInTurn(open);
}

void OnBoarding::OpenInTurn(void (OnBoarding::*open)()) {
    if (AnyHintShown()) {
        // The same hint may be queued twice if its check runs again meanwhile. The first open
        // clears the flag, so the second one finds nothing to do.
        waiting.push_back(open);
        return;
    }
    (this->*open)();
}

void OnBoarding::Open(Key key, bool& flag, GameObject* hint) {
    if (!flag || Has(key)) {
        return;
    }
    Hud::Show(hint, true);
    // Stored on opening, so a hint counts as seen even if the scene ends before it is closed.
    Mark(key);
    flag = false;
    Report();
}

void OnBoarding::Close(GameObject* hint, GameObject* next) {
    Hud::Show(hint, false);
    if (next) {
        // The next hint of a chain is shown directly, with no flag or key of its own. No report is
        // needed, as a hint is still up and holdPlay should not see a gap.
        Hud::Show(next, true);
        return;
    }
    FinishChain();
}

void OnBoarding::FinishChain() {
    // A loop and not a single step, because a waiting open may decline to show its hint; the one
    // behind it then gets its turn.
    while (!AnyHintShown() && !waiting.empty()) {
        const auto open = waiting.front();
        // Taken off the queue before the call, so the queue is already in order if the open adds
        // to it.
        waiting.erase(waiting.begin());
        (this->*open)();
    }
    // The overlay stays for a driving hint still on its way.
    if (!AnyHintShown() && !IsInvoking(kOpenSteering)) {
        Hud::Show(screenFade, false);
    }
    Report();
}

bool OnBoarding::AnyHintShown() const {
    // This list decides what counts as a hint on screen. A new hint object must be added here, or
    // others will open over it and the overlay may lift while it is up.
    const GameObject* const hints[] = {startButton,
                                       storeButton,
                                       coinsButton,
                                       missions,
                                       levels,
                                       joystickBoarding,
                                       walletBoarding,
                                       timerBoarding,
                                       leftRightBoarding,
                                       steeringBoarding,
                                       acceleratorBoarding,
                                       brakeBoarding,
                                       handleBoarding,
                                       harvestorSwitchBoarding,
                                       fuelBoarding};
    return std::any_of(std::begin(hints), std::end(hints),
                       [](const GameObject* hint) { return Hud::Shown(hint); });
}

void OnBoarding::Report() {
    const bool up = AnyHintShown();
    if (up == hintUp) {
        return;
    }
    // Updated before the callback, so that a call leading back here compares with the new state.
    hintUp = up;
    if (holdPlay) {
        holdPlay(up);
    }
}

// ---- main menu ---------------------------------------------------------------------------

void OnBoarding::CheckStartBoarding() {
    Check(&Keys().onBoardingStartButton, startButtonDone, &OnBoarding::OpenStartBoarding);
}

void OnBoarding::OpenStartBoarding() {
    Open(&Keys().onBoardingStartButton, startButtonDone, startButton);
}

void OnBoarding::CloseStartButton() {
    Hud::Show(startButton, false);
    Hud::Show(storeButton, true);
}

void OnBoarding::CloseStoreButton() {
    Close(storeButton, nullptr);
}

// The key named for the store guards the coins hint. The store button's hint has no key and
// follows the start button's.
void OnBoarding::CheckStoreOnBorading() {
    Check(&Keys().onBoardingStore, coinsButtonDone, &OnBoarding::OpenCoinsButton);
}

void OnBoarding::OpenCoinsButton() {
    Open(&Keys().onBoardingStore, coinsButtonDone, coinsButton);
}

void OnBoarding::CloseCoinsButton() {
    Close(coinsButton, nullptr);
}

void OnBoarding::CheckBuyCoinsOnBorading() {
    if (Has(&Keys().onBoardingCoins)) {
        return;
    }
    buyCoinsButtonDone = true;
    Hud::Show(screenFade, false);
}

// ---- selection screen --------------------------------------------------------------------

void OnBoarding::CheckMissionsOnBorading() {
    Check(&Keys().onBoardingMissions, missionsButtonDone, &OnBoarding::OpenMissionsButton);
}

void OnBoarding::OpenMissionsButton() {
    Open(&Keys().onBoardingMissions, missionsButtonDone, missions);
}

void OnBoarding::CloseMissionsButton() {
    Close(missions, nullptr);
}

void OnBoarding::CheckLevelsOnBorading() {
    Check(&Keys().onBoardingLevels, levelButtonDone, &OnBoarding::OpenLevelsOnBorading);
}

void OnBoarding::OpenLevelsOnBorading() {
    Open(&Keys().onBoardingLevels, levelButtonDone, levels);
}

void OnBoarding::CloseLevelsOnBorading() {
    Close(levels, nullptr);
}

// ---- play --------------------------------------------------------------------------------

void OnBoarding::CheckJoystickBoarding() {
    Check(&Keys().onBoardingJoystick, joystickBoardingDone, &OnBoarding::OpenJoystickBoarding);
}

void OnBoarding::OpenJoystickBoarding() {
    Open(&Keys().onBoardingJoystick, joystickBoardingDone, joystickBoarding);
}

void OnBoarding::CloseJoystickBoarding() {
    Close(joystickBoarding, walletBoarding);
}

void OnBoarding::CloseWalletBoarding() {
    Close(walletBoarding, nullptr);
}

// Does not go through Check because the hint comes half a second later. The overlay is up during
// that delay with no hint shown, which is why FinishChain asks IsInvoking before lifting it.
void OnBoarding::CheckControlsBoarding() {
    if (Has(&Keys().onBoardingControls)) {
        return;
    }
    controlsBoardingDone = true;
    Hud::Show(screenFade, true);
    Invoke(kOpenSteering, kControlsHintDelay);
}

void OnBoarding::OpenSteeringBoarding() {
    const Key key = &Keys().onBoardingControls;
    // Tested again since the key or flag may have changed during the delay or in the queue.
    if (!controlsBoardingDone || Has(key)) {
        return;
    }
    // The delayed call arrives here without passing OpenInTurn, so the method has to queue itself.
    // When FinishChain calls it later no hint is up, and it goes on.
    if (AnyHintShown()) {
        waiting.push_back(&OnBoarding::OpenSteeringBoarding);
        return;
    }
    // Read at opening, so the control set in force at that moment picks the hint: 1 starts the
    // chain of steering, accelerator and brake, 2 shows the left and right buttons alone.
    const int controls = GetServices().prefs->GetInt(Keys().controlSet);
    if (controls == kWheelControls) {
        Hud::Show(steeringBoarding, true);
    } else if (controls == kButtonControls) {
        Hud::Show(leftRightBoarding, true);
    }
    Mark(key);
    controlsBoardingDone = false;
    Report();
}

void OnBoarding::CloseSteeringBoarding() {
    Close(steeringBoarding, acceleratorBoarding);
}

void OnBoarding::CloseAcceleratorBoarding() {
    Close(acceleratorBoarding, brakeBoarding);
}

void OnBoarding::CloseBrakeBoarding() {
    Close(brakeBoarding, nullptr);
}

void OnBoarding::CloseLeftRightBoarding() {
    Close(leftRightBoarding, nullptr);
}

void OnBoarding::CheckFieldBoarding() {
    Check(&Keys().onBoardingField, fieldBoardingDone, &OnBoarding::OpenHandleBoarding);
}

void OnBoarding::OpenHandleBoarding() {
    if (!fieldBoardingDone || Has(&Keys().onBoardingField)) {
        return;
    }
    Hud::Show(handleBoarding, true);
    fieldBoardingDone = false;
    Report();
}

void OnBoarding::CloseHandleBoarding() {
    Hud::Show(handleBoarding, false);
    // Must come before FinishChain. If the check ran again while the handle hint was up, its open
    // is waiting with the flag raised, and without the key it would bring the hint straight back.
    Mark(&Keys().onBoardingField);
    FinishChain();
}

bool OnBoarding::IsHarvestLevel() {
    // With no game controller in the scene the answer is false, so the harvester hint is not
    // offered.
    return GameController::instance &&
           GameController::instance->levelNumber == CampaignTable::kHarvestLevel;
}

void OnBoarding::CheckHarvestorSwitchBorading() {
    if (!IsHarvestLevel()) {
        return;
    }
    Check(&Keys().onBoardingHarvester, harvestorSwitchDone,
          &OnBoarding::OpenHarvestorSwitchBorading);
}

void OnBoarding::OpenHarvestorSwitchBorading() {
    // Asked again because the open may have waited behind another hint since the check.
    if (!IsHarvestLevel()) {
        return;
    }
    Open(&Keys().onBoardingHarvester, harvestorSwitchDone, harvestorSwitchBoarding);
}

void OnBoarding::CloseHarvestorSwitchBorading() {
    Close(harvestorSwitchBoarding, nullptr);
}

void OnBoarding::CheckFuelBorading() {
    Check(&Keys().onBoardingFuel, fuelDone, &OnBoarding::OpenFuelBorading);
}

void OnBoarding::OpenFuelBorading() {
    Open(&Keys().onBoardingFuel, fuelDone, fuelBoarding);
}

void OnBoarding::CloseFuelBorading() {
    Close(fuelBoarding, nullptr);
}

void OnBoarding::CloseTimerBoarding() {
    Close(timerBoarding, nullptr);
}

}  // namespace fw
