/*
 * Turns a held button into a filled bar and then into a short chain of delayed steps. Each Update
 * asks HoldToFill whether the press still holds, and while it does the frame's delta time feeds
 * the wash bar. A full bar leads to Washed, which schedules ChangeMaterials, which in turn
 * schedules Completed, so the completion step is due 3.5 seconds after the bar fills.
 */
#include "chores/WashTractor.h"

#include "chores/HoldToFill.h"
#include "gameplay/CameraManager.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/ui/Hud.h"
#include "platform/ui/Image.h"

namespace fw {

namespace {
constexpr float kCleanDelay = 0.5f;
constexpr float kCompletedDelay = 3.0f;
}  // namespace

// Invoke finds its target by string, so these names must match those passed in Washed and
// ChangeMaterials.
WashTractor::WashTractor() {
    Invokable("ChangeMaterials", &WashTractor::ChangeMaterials);
    Invokable("Completed", &WashTractor::Completed);
}

void WashTractor::Update() {
    StartWashing();
}

void WashTractor::WashButtonDown() {
    isMouseDown = true;
}

void WashTractor::StartWashing() {
    if (HoldToFill::StillHeld(isMouseDown, GetEngine().GetInput())) {
        Progress();
    }
}

void WashTractor::Progress() {
    Hud::Show(handAnimation, false);
    UIManager* hud = UIManager::instance;
    if (hud && hud->washBarFill && HoldToFill::Fill(*hud->washBarFill, GetTime().DeltaTime())) {
        Washed();
    }
}

void WashTractor::Washed() {
    isMouseDown = false;
    // Progress has already found the instance non-null, so it is dereferenced without another
    // check.
    UIManager& hud = *UIManager::instance;
    Hud::Show(hud.washProgressBar, false);
    hud.PlayScreenFade();
    // The wash is the whole play: its clock stops with the full bar.
    if (GameController::instance) {
        GameController::instance->StopTimer();
    }
    Invoke("ChangeMaterials", kCleanDelay);
}

void WashTractor::ChangeMaterials() {
    if (GameController::instance) {
        GameController::instance->ChangeTractorMaterial();
    }
    Invoke("Completed", kCompletedDelay);
}

void WashTractor::Completed() {
    Hud::Show(CameraManager::instance ? CameraManager::instance->chaseCamera : nullptr, false);
    if (GameController::instance) {
        GameController::instance->SetKeyOnLevelCompleted();
        GameController::instance->ObjectiveCompletedPanel();
    }
}

}  // namespace fw
