/*
 * Leads the player through the opening panels to the splash scene. Start runs a routine that shows
 * the terms and, after a delay, the agree button. TermsConfirm then either loads the splash at
 * once, if a steering scheme is stored, or opens the controls panel, where ControlsConfirm does
 * the loading.
 */
#include "frontend/LoadingScreen.h"

#include "frontend/ControlSchemeButtons.h"
#include "platform/core/Engine.h"
#include "platform/device/Application.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Hud.h"
#include "state/StringData.h"

namespace fw {

void LoadingScreen::Start() {
    StartRoutine(LoadPanel());
}

Routine LoadingScreen::LoadPanel() {
    Hud::Show(termsPanel, true);
    co_await WaitForSeconds(kAgreeDelay);
    Hud::Show(agreeButton, true);
}

void LoadingScreen::TermsConfirm() {
    Hud::Show(termsPanel, false);
    ControlsPanel();
}

void LoadingScreen::ControlsPanel() {
    if (!GetServices().prefs->HasKey(StringData::instance->controlSet)) {
        Hud::Show(controlsPanel, true);
        return;
    }
    Hud::Show(controlsPanel, false);
    GetEngine().LoadSceneAsync(kSplashScene);
}

void LoadingScreen::OnClickControlsButton(int controlNumber) {
    ControlSchemeButtons{controlButton1, controlButton1_Deactive, controlButton2,
                         controlButton2_Deactive}
        .Show(controlNumber);
    GetServices().prefs->SetInt(StringData::instance->controlSet, controlNumber);
}

void LoadingScreen::ControlsConfirm() {
    PreferenceStore& prefs = *GetServices().prefs;
    // Confirming without having picked a scheme stores the wheel, so the key exists from then on
    // and ControlsPanel goes straight to the splash.
    if (!prefs.HasKey(StringData::instance->controlSet)) {
        prefs.SetInt(StringData::instance->controlSet, ControlSchemeButtons::kWheel);
    }
    Hud::Show(controlsPanel, false);
    GetEngine().LoadSceneAsync(kSplashScene);
}

void LoadingScreen::TermsLink() {
    GetServices().application->OpenURL(termsLink);
}

}  // namespace fw
