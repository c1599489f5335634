/*
 * Runs the main menu by switching panels on and off in answer to button calls, while the lasting
 * state sits in Wallet and the preference store. Awake publishes the instance and marks the scene;
 * Start subscribes to the wallet, draws its amounts and the stored steering scheme, and makes the
 * ad requests. Wallet changes come back through the listener, so the handlers that convert XP or
 * pay off the loan do not redraw the amounts themselves. Camera sensitivity is stored in scaled
 * form, and feedback goes out as a mailto link.
 */
#include "frontend/MainManager.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "ads/YandexBanner.h"
#include "ads/YandexInterstitial.h"
#include "frontend/ControlSchemeButtons.h"
#include "frontend/Splash.h"
#include "platform/core/Engine.h"
#include "platform/device/Application.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Hud.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEntry.h"
#include "sound/SoundManager.h"
#include "state/SceneMarker.h"
#include "state/StringData.h"
#include "state/Wallet.h"

namespace fw {

namespace {
void ShowText(Text* label, bool shown) {
    if (label) {
        label->Owner().SetActive(shown);
    }
}

// The search resumes behind the inserted text, so a replacement that contains the sought text is
// not matched again. In "a+b+c" the hit at 1 becomes "%20" and the search goes on from 4. The
// sought text must not be empty.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}
}  // namespace

void MainManager::Awake() {
    shareInstance = this;
    GetServices().prefs->SetInt(StringData::kScene,
                                static_cast<std::int32_t>(SceneMarker::MainMenu));
    // Resets a time scale that an earlier scene may have changed.
    GetTime().SetTimeScale(1.0f);
}

void MainManager::Start() {
    if (SoundManager::instance) {
        SoundManager::instance->AppliedVolumeUI();
    }
    if (Wallet::instance) {
        walletListener = Wallet::instance->Listen([this] {
            UpdateCurrentCoins();
            UpdateCurrentXP();
        });
    }
    // Draws the opening amounts without waiting for a wallet change.
    UpdateCurrentCoins();
    UpdateCurrentXP();
    CheckAppliedControls();
    // The flag is true once a menu has passed this point, so later menus stop here; it is set even
    // when neither ad instance exists.
    if (Splash::FirstLaunch) {
        return;
    }
    if (YandexBanner::instance) {
        YandexBanner::instance->RequestBanner();
    }
    if (YandexInterstitial::instance) {
        YandexInterstitial::instance->RequestInterstitial();
    }
    Splash::FirstLaunch = true;
}

void MainManager::OnDestroy() {
    // The listener captures this, so it must be removed before the object goes away.
    if (Wallet::instance) {
        Wallet::instance->StopListening(walletListener);
    }
    // A newer menu may already have put itself here, and its pointer must stay.
    if (shareInstance == this) {
        shareInstance = nullptr;
    }
}

void MainManager::UpdateCurrentCoins() {
    const Wallet* wallet = Wallet::instance;
    if (!wallet) {
        return;
    }
    Hud::WriteAmount(currentCoinsText, wallet->Coins());
    Hud::WriteAmount(totalCoinsText, wallet->Coins());
    totalBankLoan = wallet->Loan();
    Hud::Write(bankLoanText, std::to_string(totalBankLoan));
    Hud::Show(payOffButton, totalBankLoan > 0);
}

void MainManager::UpdateCurrentXP() {
    if (Wallet::instance) {
        Hud::WriteAmount(currentXpText, Wallet::instance->Xp());
    }
}

void MainManager::OnClickCoins() {
    for (GameObject* panel : {buyCoinsPanel, balancePanel, convertXpPanel, settingsPanel}) {
        Hud::Show(panel, false);
    }
    Hud::Show(balancePanel, true);
}

void MainManager::OnClickPlus() {
    for (GameObject* panel : {balancePanel, convertXpPanel, settingsPanel}) {
        Hud::Show(panel, false);
    }
    Hud::Show(buyCoinsPanel, true);
}

void MainManager::OnClickXpPanel() {
    for (GameObject* panel : {buyCoinsPanel, balancePanel, settingsPanel}) {
        Hud::Show(panel, false);
    }
    Hud::Show(convertXpPanel, true);
    const Wallet* wallet = Wallet::instance;
    if (!wallet) {
        return;
    }
    const std::int32_t xp = wallet->Xp();
    if (!wallet->CanConvertXp()) {
        Hud::Write(convertXpPanelText, kNoXpText);
        Hud::Show(convertXpButton, false);
        return;
    }
    // Whole-number division drops the remainder, so the text names full coins only.
    Hud::Write(convertXpPanelText, "You can convert your " + std::to_string(xp) + " XP into " +
                                       std::to_string(xp / Wallet::kXpPerCoin) + " coins");
    Hud::Show(convertXpButton, true);
}

void MainManager::ConvertXP() {
    if (Wallet::instance) {
        Wallet::instance->ConvertXp();
    }
    Hud::Write(convertXpPanelText, kConvertedText);
    ConvertXPAnimationON();
    Hud::Show(convertXpButton, false);
    Hud::Show(xpCoinsAnimation, false);
}

void MainManager::ConvertXPAnimationON() {
    Hud::Show(xpCoinsAnimation, true);
}

void MainManager::BankLoanPayOff() {
    // A missing wallet gets the same message as a refused payment.
    if (!Wallet::instance || !Wallet::instance->PayOffLoan()) {
        ShowText(notEnoughText, true);
        return;
    }
    if (SoundManager::instance) {
        SoundManager::instance->LoanPaid();
    }
    Hud::Show(loanCoinsAnimation, true);
    Hud::Show(loanCoinsAnimation, false);
    Hud::Show(payOffButton, false);
}

void MainManager::OnClickRateUsButton() {
    Hud::Show(rateUsPanel, true);
    Hud::Show(feedbackDialogue, false);
    Hud::Show(rateUsButton, false);
    Hud::Show(feedbackButton, true);
    // Reopening clears the stars on screen, while totalStars keeps its last value until
    // StarClicked changes it.
    for (GameObject* star : {activeStar1, activeStar2, activeStar3, activeStar4, activeStar5}) {
        Hud::Show(star, false);
    }
}

void MainManager::StarClicked(int starNumber) {
    totalStars = starNumber;
}

void MainManager::RateUsLink() {
    GetServices().application->OpenURL(rateUsLink);
}

void MainManager::TermsLink() {
    GetServices().application->OpenURL(termsLink);
}

void MainManager::PrivacyPolicyLink() {
    GetServices().application->OpenURL(privacyPolicyLink);
}

void MainManager::CreditsLink() {
    GetServices().application->OpenURL(creditsLink);
}

void MainManager::SendEmail() {
    // The star count closes the subject and is 0 if no star was ever clicked; without a feedback
    // field the body is empty.
    const std::string subject = MyEscapeURL(kFeedbackSubject + std::to_string(totalStars));
    const std::string body = MyEscapeURL(feedbackText ? feedbackText->Value() : std::string());
    GetServices().application->OpenURL("mailto:" + supportEmail + "?subject=" + subject +
                                       "&body=" + body);
}

std::string MainManager::MyEscapeURL(const std::string& url) {
    std::string escaped = Application::EscapeURL(url);
    // In a mailto link a plus sign stands for itself, so spaces escaped as "+" have to become
    // "%20".
    ReplaceAll(escaped, "+", "%20");
    return escaped;
}

void MainManager::QuitGame() {
    GetServices().application->Quit();
}

void MainManager::LoadScene() {
    Hud::Show(loadingPanel, true);
    StartRoutine(loadscene());
}

Routine MainManager::loadscene() {
    // Leaves the loading panel on screen for a moment before the scene is replaced.
    co_await WaitForSeconds(kLoadDelay);
    NextSceneName = kLevelSelectionScene;
    GetTime().SetTimeScale(1.0f);
    GetEngine().LoadScene(NextSceneName);
}

void MainManager::OnClickSettingButtons(int buttonNumber) {
    GameObject* const active[] = {controlButton_Active, audioButton_Active, aboutButton_Active};
    GameObject* const plain[] = {controlButton_Deactive, audioButton_Deactive,
                                 aboutButton_Deactive};
    GameObject* const content[] = {controlDialogue, audioDialogue, aboutUsDialogue};
    // All three tabs are first put into the unselected state, so a number outside 1 to 3 leaves
    // none selected. Number 2 maps to index 1 and selects the audio tab.
    for (int tab = 0; tab < 3; ++tab) {
        Hud::Show(active[tab], false);
        Hud::Show(plain[tab], true);
        Hud::Show(content[tab], false);
    }
    if (buttonNumber < 1 || buttonNumber > 3) {
        return;
    }
    Hud::Show(active[buttonNumber - 1], true);
    Hud::Show(plain[buttonNumber - 1], false);
    Hud::Show(content[buttonNumber - 1], true);
}

void MainManager::CloseSettingPanel(int buttonNumber) {
    for (GameObject* content : {controlDialogue, audioDialogue, aboutUsDialogue}) {
        Hud::Show(content, false);
    }
    // This shows the chosen tab's content again after the loop above hid it, so the panel is
    // closed with that tab in front.
    OnClickSettingButtons(buttonNumber);
    Hud::Show(settingsPanel, false);
}

void MainManager::OnClickControlsButton(int controlNumber) {
    // The braces fill the fields by position, so this order must stay that of the class.
    ControlSchemeButtons{controlButton1, controlButton1_Deactive, controlButton2,
                         controlButton2_Deactive}
        .Show(controlNumber);
    GetServices().prefs->SetInt(StringData::instance->controlSet, controlNumber);
}

void MainManager::CheckAppliedControls() {
    const PreferenceStore& prefs = *GetServices().prefs;
    // With no stored scheme the buttons keep their present state.
    if (!prefs.HasKey(StringData::instance->controlSet)) {
        return;
    }
    ControlSchemeButtons{controlButton1, controlButton1_Deactive, controlButton2,
                         controlButton2_Deactive}
        .Show(prefs.GetInt(StringData::instance->controlSet));
}

void MainManager::CheckCameraSentivity() {
    if (!cSensitivitySlider) {
        return;
    }
    const PreferenceStore& prefs = *GetServices().prefs;
    const std::string& key = StringData::instance->cameraSensitivity;
    const std::optional<float> stored = prefs.GetFiniteFloat(key);
    // The store holds the slider value times sensitivityMultiplier: with a multiplier of 2, a
    // slider at 0.7 is stored as 1.4 and divided back here. A multiplier of zero cannot be undone,
    // so the default is used then, as it is when no value comes back from the store.
    const float value = stored && sensitivityMultiplier != 0.0f ? *stored / sensitivityMultiplier
                                                                : kDefaultSensitivity;
    cSensitivitySlider->SetValueWithoutNotify(value);
    // The label reads the slider back, so it shows what the slider really holds.
    Hud::Write(cSensitivityText, SensitivityLabel(cSensitivitySlider->Value()));
}

void MainManager::ChangeCameraSentivity() {
    if (!cSensitivitySlider) {
        return;
    }
    const float value = cSensitivitySlider->Value();
    Hud::Write(cSensitivityText, SensitivityLabel(value));
    GetServices().prefs->SetFloat(StringData::instance->cameraSensitivity,
                                  value * sensitivityMultiplier);
}

std::string MainManager::SensitivityLabel(float value) {
    // Rounding matters because 0.7f lies slightly below 0.7: truncating would give 69 instead of
    // 70. A value of 0.05 gives "05%", while 0.004 rounds to 0 and gives "0%".
    const long percent = std::lround(static_cast<double>(value) * 100.0);
    if (percent == 0) {
        return "0%";
    }
    char label[32];
    std::snprintf(label, sizeof label, "%02ld%%", percent);
    return label;
}

}  // namespace fw
