/*
 * Turns a held button into a rising fuel gauge. RefuelButtonDown raises isMouseDown, and from then
 * on each Update adds to the HUD's bar through HoldToFill until the pointer is released or the bar
 * is full. The frame that fills it runs Refuelled, which stops the clock and schedules Completed
 * to store the result and show the closing panel.
 */
#include "chores/FuelRefilling.h"

#include <cmath>
#include <cstdio>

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
constexpr float kCompletedDelay = 2.0f;
constexpr float kOrangeFrom = 0.3f;
constexpr float kYellowFrom = 0.6f;
constexpr float kGreenFrom = 0.9f;
const char* const kFullReading = "100%";
}  // namespace

FuelRefilling::FuelRefilling() {
    Invokable("Completed", &FuelRefilling::Completed);
}

void FuelRefilling::Update() {
    StartRefilling();
}

void FuelRefilling::RefuelButtonDown() {
    isMouseDown = true;
}

void FuelRefilling::StartRefilling() {
    if (HoldToFill::StillHeld(isMouseDown, GetEngine().GetInput())) {
        Progress();
    }
}

std::string FuelRefilling::FuelReading(float fill) {
    char digits[16];
    // Rounds to the nearest whole: 0.08 reads "08%" and 0.456 reads "46%".
    std::snprintf(digits, sizeof digits, "%02ld", std::lround(fill * 100.0f));
    return std::string(digits) + "%";
}

void FuelRefilling::Progress() {
    Hud::Show(handAnimation, false);
    UIManager* hud = UIManager::instance;
    // Returning on a full bar keeps Refuelled from running twice. The HUD test also covers
    // ShowBand and Refuelled, which use the instance unchecked.
    if (!hud || !hud->fuelBarFill || hud->fuelBarFill->fillAmount >= 1.0f) {
        return;
    }
    const bool full = HoldToFill::Fill(*hud->fuelBarFill, GetTime().DeltaTime());
    const float fill = hud->fuelBarFill->fillAmount;
    Hud::Write(hud->fuelText, FuelReading(fill));
    ShowBand(fill);
    if (full) {
        Refuelled();
    }
}

// Lights a band and leaves the earlier ones on: 0.45 lights orange, 0.9 still yellow, 0.95 green.
// A full bar lights none.
void FuelRefilling::ShowBand(float fill) {
    UIManager& hud = *UIManager::instance;
    if (fill > kOrangeFrom && fill < kYellowFrom) {
        Hud::Show(hud.orangeFuelBar, true);
    } else if (fill > kYellowFrom && fill <= kGreenFrom) {
        Hud::Show(hud.yellowFuelBar, true);
    } else if (fill > kGreenFrom && fill < 1.0f) {
        Hud::Show(hud.greenFuelBar, true);
    }
}

void FuelRefilling::Refuelled() {
    // Ends the hold, so a finger still down does not go on filling.
    isMouseDown = false;
    UIManager& hud = *UIManager::instance;
    Hud::Write(hud.fuelText, kFullReading);
    Hud::Show(hud.refillFuel, false);
    hud.PlayScreenFade();
    // A full tank ends the play: its clock stops here, not after the closing fade.
    if (GameController::instance) {
        GameController::instance->StopTimer();
    }
    Invoke("Completed", kCompletedDelay);
}

void FuelRefilling::Completed() {
    Hud::Show(CameraManager::instance ? CameraManager::instance->chaseCamera : nullptr, false);
    if (GameController::instance) {
        GameController::instance->SetKeyOnLevelCompleted();
        GameController::instance->ObjectiveCompletedPanel();
    }
}

}  // namespace fw
