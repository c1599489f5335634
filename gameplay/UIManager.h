#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/core/Behaviour.h"

namespace fw {

class GameObject;
class Image;
class Text;

// The HUD of a play and of the hub: a registry of panels and texts the other managers show
// and hide, plus the wallet with its XP conversion and loan pay-off, the steering controls and
// the screen fade.
class UIManager : public Behaviour {
  public:
    static inline UIManager* instance = nullptr;

    UIManager();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Wheel or left and right buttons, as the stored control set says.
    void SwitchControls();
    // Replays the fade from its start.
    void PlayScreenFade();
    // Redraws the wallet texts from the wallet; runs on every change of it.
    void ShowWallet();

    // Bound to controls.
    void ZeroTimeScale();
    void OneTimeScale();
    void OnClickCoinsPanel();
    void OnClickXpPanel();
    void ConvertXP();
    void BankLoanPayOff();
    // In the hub: a moment after a conversion, hands over to the rent step the scene bound.
    void GetCoinsByXp();
    void XpPanel();
    std::function<void()> afterXpConversion;
    // Delayed-call targets: the loan offer and the refusal go once their moment has passed.
    void HidePayOff();
    void HideNotEnough();

    int totalBankLoan = 0;

    // The hub's panels.
    GameObject* levelObjectivePanel = nullptr;
    GameObject* gotoShopPanel = nullptr;
    GameObject* bankLoanPanel = nullptr;
    GameObject* boughtFromFShopPanel = nullptr;
    GameObject* farmerShopPanel = nullptr;
    GameObject* gotoFShop = nullptr;
    Text* gotoFShopText = nullptr;
    GameObject* ShopUI = nullptr;
    GameObject* BankLoanReceivedPanel = nullptr;
    GameObject* vehicleRentedOutPanel = nullptr;
    GameObject* loadingPanel = nullptr;
    Text* bankLoanOrXpText = nullptr;
    Text* farmerShopText = nullptr;
    Text* vehicleRentFees = nullptr;
    Text* vehicleRentedOutText = nullptr;

    // A play's panels.
    GameObject* pausePanel = nullptr;
    GameObject* gameplayPanel = nullptr;
    GameObject* pauseButton = nullptr;
    GameObject* vehicleControls = nullptr;
    GameObject* timerPanel = nullptr;
    GameObject* TimerStartPanel = nullptr;
    Text* timerText = nullptr;
    GameObject* fieldGuidelinesPanel = nullptr;
    GameObject* NextGuidelinesPanel = nullptr;
    Text* fieldEnterText = nullptr;
    GameObject* attachMachinePanel = nullptr;
    Text* attachMachineRent = nullptr;
    GameObject* progressBar = nullptr;
    Image* progressFill = nullptr;
    Text* progressText = nullptr;
    GameObject* harvesterIgnitionOn = nullptr;
    GameObject* objectiveCompletePanel = nullptr;
    GameObject* missionCompletedPanel = nullptr;
    GameObject* allMissionCompleted = nullptr;
    Text* xpGainedText = nullptr;
    Text* rentPaidText = nullptr;
    Text* loanTakenText = nullptr;
    Text* totalXpText = nullptr;
    Text* coinsTotalInWallet = nullptr;
    GameObject* revivePanel = nullptr;
    Text* reviveCoinsText = nullptr;
    GameObject* notEnoughCoins = nullptr;
    GameObject* failedPanel = nullptr;

    // The chores' panels.
    GameObject* milkingCows = nullptr;
    GameObject* getOffTheVehicle = nullptr;
    GameObject* milkingUI = nullptr;
    Image* milkingBarFill = nullptr;
    GameObject* fuelTank = nullptr;
    GameObject* orangeFuelBar = nullptr;
    GameObject* yellowFuelBar = nullptr;
    GameObject* greenFuelBar = nullptr;
    GameObject* refillFuel = nullptr;
    Image* fuelBarFill = nullptr;
    Text* fuelText = nullptr;
    GameObject* washTractor = nullptr;
    Image* washBarFill = nullptr;
    GameObject* washProgressBar = nullptr;

    // The wallet, controls and fade.
    GameObject* ScreenFade = nullptr;
    GameObject* steerWheel = nullptr;
    GameObject* rightButton = nullptr;
    GameObject* leftButton = nullptr;
    GameObject* walletPanel = nullptr;
    Text* totalCoinsText = nullptr;
    Text* walletBankLoan = nullptr;
    GameObject* notEnoughText = nullptr;
    GameObject* payOffButton = nullptr;
    GameObject* xpConvertPanel = nullptr;
    Text* convertXpPanelText = nullptr;
    GameObject* convertXpButton = nullptr;

  private:
    // Hides by the named delayed call that many seconds from now, however often it is asked.
    void HideLater(std::string_view hide, float seconds);

    std::uint64_t walletListener = 0;
};

}  // namespace fw
