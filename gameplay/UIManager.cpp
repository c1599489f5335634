/*
 * Draws the wallet figures and steering controls on the HUD and answers presses on the coins, XP
 * and loan panels. Start subscribes ShowWallet to the wallet, so the press handlers change the
 * wallet and leave the redrawing to it; OnDestroy ends that subscription. Prompts that time out
 * hide themselves through delayed calls, which are found by the names registered in the
 * constructor.
 */
#include "gameplay/UIManager.h"

#include <string>

#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Hud.h"
#include "platform/vehicle/VehicleController.h"
#include "sound/SoundManager.h"
#include "state/StringData.h"
#include "state/Wallet.h"

namespace fw {

namespace {
constexpr int kWheelControls = 1;
constexpr int kButtonControls = 2;
constexpr float kBackToHubDelay = 0.5f;
// The loan offer and the refusal are answers to a press; they go once the player has read them.
constexpr float kPayOffOfferTime = 5.0f;
constexpr float kNotEnoughTime = 3.0f;
}  // namespace

UIManager::UIManager() {
    Invokable("XpPanel", &UIManager::XpPanel);
    Invokable("HidePayOff", &UIManager::HidePayOff);
    Invokable("HideNotEnough", &UIManager::HideNotEnough);
}

void UIManager::HidePayOff() {
    Hud::Show(payOffButton, false);
}

void UIManager::HideNotEnough() {
    Hud::Show(notEnoughText, false);
}

void UIManager::HideLater(std::string_view hide, float seconds) {
    // Dropping the pending call restarts the countdown: an offer shown at 0 s and asked for again
    // at 4 s goes at 9 s, not at 5 s.
    CancelInvoke(hide);
    Invoke(hide, seconds);
}

void UIManager::Awake() {
    instance = this;
}

void UIManager::Start() {
    if (Wallet::instance) {
        walletListener = Wallet::instance->Listen([this] { ShowWallet(); });
    }
    // Draws the opening figures without waiting for a first change.
    ShowWallet();
}

void UIManager::OnDestroy() {
    if (Wallet::instance) {
        Wallet::instance->StopListening(walletListener);
    }
    // Another manager may have taken the slot in its Awake, so only the present holder clears it.
    if (instance == this) {
        instance = nullptr;
    }
}

void UIManager::SwitchControls() {
    const int controls = GetServices().prefs->GetInt(StringData::instance->controlSet);
    // A stored value other than 1 or 2 leaves the steering as it is.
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

void UIManager::ShowWallet() {
    const Wallet* wallet = Wallet::instance;
    if (!wallet) {
        return;
    }
    totalBankLoan = wallet->Loan();
    Hud::WriteAmount(totalCoinsText, wallet->Coins());
    Hud::WriteAmount(walletBankLoan, totalBankLoan);
    Hud::WriteAmount(coinsTotalInWallet, wallet->Coins());
    Hud::WriteAmount(loanTakenText, totalBankLoan);
    Hud::WriteAmount(totalXpText, wallet->Xp());
    // A paid loan takes the button away, but an open one does not bring it up; that is left to
    // OnClickCoinsPanel.
    if (totalBankLoan <= 0) {
        Hud::Show(payOffButton, false);
    }
}

void UIManager::ZeroTimeScale() {
    GetTime().SetTimeScale(0.0f);
}

void UIManager::OneTimeScale() {
    GetTime().SetTimeScale(1.0f);
}

void UIManager::OnClickCoinsPanel() {
    // Refreshes totalBankLoan, which the next line tests.
    ShowWallet();
    Hud::Show(payOffButton, totalBankLoan > 0);
    HideLater("HidePayOff", kPayOffOfferTime);
}

void UIManager::OnClickXpPanel() {
    const Wallet* wallet = Wallet::instance;
    if (!wallet) {
        return;
    }
    const int xp = wallet->Xp();
    if (!wallet->CanConvertXp()) {
        Hud::Write(convertXpPanelText,
                   "You have no enough xp in your wallet to convert into coins");
        Hud::Show(convertXpButton, false);
        return;
    }
    Hud::Write(convertXpPanelText, "You can convert your " + std::to_string(xp) + " XP into " +
                                       std::to_string(xp / Wallet::kXpPerCoin) + " coins");
    Hud::Show(convertXpButton, true);
}

void UIManager::ConvertXP() {
    if (Wallet::instance) {
        Wallet::instance->ConvertXp();
    }
    Hud::Write(convertXpPanelText, "Converted successfully");
    Hud::Show(convertXpButton, false);
}

void UIManager::GetCoinsByXp() {
    Invoke("XpPanel", kBackToHubDelay);
}

void UIManager::XpPanel() {
    // Calling an empty std::function throws, so a scene that bound no step is passed over.
    if (afterXpConversion) {
        afterXpConversion();
    }
}

void UIManager::BankLoanPayOff() {
    // A missing wallet counts as a refusal. The refusal text goes after 3 s, while the offer's own
    // countdown starts again and runs 5 s from this press.
    if (!Wallet::instance || !Wallet::instance->PayOffLoan()) {
        Hud::Show(notEnoughText, true);
        HideLater("HideNotEnough", kNotEnoughTime);
        HideLater("HidePayOff", kPayOffOfferTime);
        return;
    }
    if (SoundManager::instance) {
        SoundManager::instance->LoanPaid();
    }
    Hud::Show(payOffButton, false);
}

}  // namespace fw
