#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace fw {

class GameObject;
class Slider;
class Text;
class TextEntry;

// The main menu: the wallet (coins, XP, bank loan) with XP conversion and loan pay-off, the side
// panels, the settings panel's tabs, steering scheme and camera sensitivity, the rate-us panel
// and feedback mail, the web links, quitting, and the way on to the selection screen. On the
// first menu of a process it asks for a banner and an interstitial.
class MainManager : public Behaviour {
  public:
    static inline MainManager* shareInstance = nullptr;

    GameObject* buyCoinsPanel = nullptr;
    GameObject* balancePanel = nullptr;
    GameObject* convertXpPanel = nullptr;
    GameObject* settingsPanel = nullptr;
    GameObject* loadingPanel = nullptr;

    GameObject* controlButton_Active = nullptr;
    GameObject* audioButton_Active = nullptr;
    GameObject* aboutButton_Active = nullptr;
    GameObject* controlButton_Deactive = nullptr;
    GameObject* audioButton_Deactive = nullptr;
    GameObject* aboutButton_Deactive = nullptr;
    GameObject* controlDialogue = nullptr;
    GameObject* audioDialogue = nullptr;
    GameObject* aboutUsDialogue = nullptr;
    Slider* cSensitivitySlider = nullptr;
    Text* cSensitivityText = nullptr;
    float sensitivityMultiplier = 1.0f;
    GameObject* controlButton1 = nullptr;
    GameObject* controlButton1_Deactive = nullptr;
    GameObject* controlButton2 = nullptr;
    GameObject* controlButton2_Deactive = nullptr;

    GameObject* rateUsPanel = nullptr;
    GameObject* feedbackDialogue = nullptr;
    GameObject* rateUsButton = nullptr;
    GameObject* feedbackButton = nullptr;
    GameObject* activeStar1 = nullptr;
    GameObject* activeStar2 = nullptr;
    GameObject* activeStar3 = nullptr;
    GameObject* activeStar4 = nullptr;
    GameObject* activeStar5 = nullptr;
    TextEntry* feedbackText = nullptr;
    std::int32_t totalStars = 0;

    Text* totalCoinsText = nullptr;
    Text* currentCoinsText = nullptr;
    Text* currentXpText = nullptr;
    Text* convertXpPanelText = nullptr;
    Text* bankLoanText = nullptr;
    GameObject* payOffButton = nullptr;
    GameObject* convertXpButton = nullptr;
    Text* notEnoughText = nullptr;
    GameObject* xpCoinsAnimation = nullptr;
    GameObject* loanCoinsAnimation = nullptr;

    std::int32_t totalBankLoan = 0;

    std::string rateUsLink;
    std::string termsLink;
    std::string privacyPolicyLink;
    std::string creditsLink;
    std::string NextSceneName;
    std::string supportEmail;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Wallet. The two redraws run on every change of the wallet.
    void UpdateCurrentCoins();
    void UpdateCurrentXP();
    void OnClickCoins();
    void OnClickPlus();
    void OnClickXpPanel();
    void ConvertXP();
    void ConvertXPAnimationON();
    void BankLoanPayOff();

    // Rate us, feedback and links.
    void OnClickRateUsButton();
    void StarClicked(int starNumber);
    void RateUsLink();
    void TermsLink();
    void PrivacyPolicyLink();
    void CreditsLink();
    void SendEmail();
    static std::string MyEscapeURL(const std::string& url);

    void QuitGame();
    void LoadScene();
    Routine loadscene();

    // Settings.
    void OnClickSettingButtons(int buttonNumber);
    void CloseSettingPanel(int buttonNumber);
    void OnClickControlsButton(int controlNumber);
    void CheckAppliedControls();
    void CheckCameraSentivity();
    void ChangeCameraSentivity();
    // "0#%", with "00%" written as "0%".
    static std::string SensitivityLabel(float value);

    static constexpr float kDefaultSensitivity = 0.7f;
    static constexpr float kLoadDelay = 1.5f;
    static constexpr const char* kLevelSelectionScene = "LevelSelection";
    static constexpr const char* kNoXpText =
        "You have no enough xp in your wallet to convert into coins";
    static constexpr const char* kConvertedText = "Converted successfully";
    static constexpr const char* kFeedbackSubject = "Game Feedback: <Furrowick> Star Received: ";

  private:
    std::uint64_t walletListener = 0;
};

}  // namespace fw
