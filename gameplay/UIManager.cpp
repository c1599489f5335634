#include "gameplay/UIManager.h"

#include <string>

#include "gameplay/Hud.h"
#include "hub/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/vehicle/VehicleController.h"
#include "sound/SoundManager.h"
#include "state/StringData.h"

namespace fw {

namespace {
constexpr int kMinimumConvertibleXp = 6;
constexpr int kXpPerCoin = 5;
constexpr int kWheelControls = 1;
constexpr int kButtonControls = 2;
constexpr float kBackToHubDelay = 0.5f;
}  // namespace

UIManager::UIManager() {
    Invokable("XpPanel", &UIManager::XpPanel);
}

void UIManager::Awake() {
    instance = this;
}

void UIManager::Start() {
    UpdateCurrentCoins();
    UpdateCurrentXP();
}

void UIManager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

void UIManager::SwitchControls() {
    const int controls = GetServices().prefs->GetInt(StringData::instance->controlSet);
    if (controls != kWheelControls && controls != kButtonControls) {
        return;
    }
    const bool wheel = controls == kWheelControls;
    VehicleController::steerByWheel = wheel;
    Hud::Show(steerWheel, wheel);
    Hud::Show(rightButton, !wheel);
    Hud::Show(leftButton, !wheel);
}

void UIManager::PlayScreenFade() {
    Hud::Show(ScreenFade, false);
    Hud::Show(ScreenFade, true);
}

void UIManager::UpdateCurrentCoins() {
    currentCoinsBalance = GetServices().prefs->GetInt(StringData::instance->totalCoins);
}

void UIManager::UpdateCurrentXP() {
    currentTotalXP = GetServices().prefs->GetInt(StringData::instance->totalXP);
}

void UIManager::ZeroTimeScale() {
    GetTime().SetTimeScale(0.0f);
}

void UIManager::OneTimeScale() {
    GetTime().SetTimeScale(1.0f);
}

void UIManager::OnClickCoinsPanel() {
    const PreferenceStore& prefs = *GetServices().prefs;
    const StringData& keys = *StringData::instance;
    totalBankLoan = prefs.GetInt(keys.bankLoan);
    Hud::Write(totalCoinsText, std::to_string(prefs.GetInt(keys.totalCoins)));
    Hud::Write(walletBankLoan, std::to_string(totalBankLoan));
    Hud::Show(payOffButton, totalBankLoan > 0);
}

void UIManager::OnClickXpPanel() {
    const int xp = GetServices().prefs->GetInt(StringData::instance->totalXP);
    if (xp < kMinimumConvertibleXp) {
        Hud::Write(convertXpPanelText,
                   "You have no enough xp in your wallet to convert into coins");
        Hud::Show(convertXpButton, false);
        return;
    }
    Hud::Write(convertXpPanelText, "You can convert your " + std::to_string(xp) + " XP into " +
                                       std::to_string(xp / kXpPerCoin) + " coins");
    Hud::Show(convertXpButton, true);
}

void UIManager::ConvertXP() {
    PreferenceStore& prefs = *GetServices().prefs;
    const StringData& keys = *StringData::instance;
    const int xp = prefs.GetInt(keys.totalXP);
    prefs.AddInt(keys.totalCoins, xp / kXpPerCoin);
    prefs.SetInt(keys.totalXP, xp % kXpPerCoin);
    Hud::Write(convertXpPanelText, "Convert Succesfully");
    Hud::Show(convertXpButton, false);
}

void UIManager::GetCoinsByXp() {
    Invoke("XpPanel", kBackToHubDelay);
}

void UIManager::XpPanel() {
    GameManager* hub = GameManager::instance;
    if (!hub || GetServices().prefs->GetInt(StringData::instance->totalCoins) < hub->requiredRent) {
        return;
    }
    Hud::Show(xpConvertPanel, false);
    Hud::Show(bankLoanPanel, false);
    hub->LevelAfterWatchAdsOrXp();
}

void UIManager::BankLoanPayOff() {
    PreferenceStore& prefs = *GetServices().prefs;
    const StringData& keys = *StringData::instance;
    const int loan = prefs.GetInt(keys.bankLoan);
    const int coins = prefs.GetInt(keys.totalCoins);
    totalBankLoan = loan;
    if (coins < loan || loan == 0) {
        Hud::Show(notEnoughText, true);
        return;
    }
    Hud::Write(totalCoinsText, std::to_string(coins - loan));
    prefs.SetInt(keys.totalCoins, coins - loan);
    totalBankLoan = 0;
    Hud::Write(walletBankLoan, "0");
    prefs.SetInt(keys.bankLoan, 0);
    if (SoundManager::instance) {
        SoundManager::instance->LoanPaid();
    }
    Hud::Show(payOffButton, false);
}

}  // namespace fw
