#pragma once

#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace fw {

class GameObject;

// The start screen seen at every launch: the terms panel (its agree button appears after a
// second), then, while no steering scheme has been chosen, the controls panel; then the splash.
class LoadingScreen : public Behaviour {
  public:
    GameObject* termsPanel = nullptr;
    GameObject* agreeButton = nullptr;
    GameObject* controlsPanel = nullptr;
    GameObject* controlButton1 = nullptr;
    GameObject* controlButton1_Deactive = nullptr;
    GameObject* controlButton2 = nullptr;
    GameObject* controlButton2_Deactive = nullptr;
    std::string termsLink;

    void Start() override;

    Routine LoadPanel();
    void TermsConfirm();
    void ControlsPanel();
    void OnClickControlsButton(int controlNumber);
    void ControlsConfirm();
    void TermsLink();

    static constexpr float kAgreeDelay = 1.0f;
    static constexpr const char* kSplashScene = "SplashScreen";
};

}  // namespace fw
