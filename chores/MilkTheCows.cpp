/*
 * Takes the milking chore from leaving the vehicle to the final shot. GoForMilking starts a
 * routine that swaps containers and cameras under a fade and then brings up the milking bar.
 * Holding the button fills the bar through Update, and each full bar runs CowMilked, which either
 * prepares the next cow or starts MilkingDone. The count in cowDone decides between the two.
 */
#include "chores/MilkTheCows.h"

#include "chores/HoldToFill.h"
#include "gameplay/CameraManager.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/Hud.h"
#include "platform/ui/Image.h"
#include "sound/SoundManager.h"

namespace fw {

namespace {
constexpr float kGetOffFade = 0.5f;
constexpr float kFirstCowDelay = 1.0f;
constexpr float kNextCowDelay = 2.0f;
constexpr float kDoneFade = 0.5f;
constexpr float kFinalShot = 4.0f;
constexpr float kMilkingMusicVolume = 0.04f;

UIManager* HudOf() {
    return UIManager::instance;
}

void FadeScreen() {
    if (HudOf()) {
        HudOf()->PlayScreenFade();
    }
}
}  // namespace

MilkTheCows::MilkTheCows() {
    Invokable("MilkingUI", &MilkTheCows::MilkingUI);
}

void MilkTheCows::Start() {
    isMouseDown = false;
    cowDone = 0;
}

void MilkTheCows::Update() {
    StartMilking();
}

void MilkTheCows::OnDisable() {
    // Stops the opening and closing sequences at whichever wait they have reached.
    StopAllRoutines();
}

void MilkTheCows::MilkingButtonDown() {
    isMouseDown = true;
}

void MilkTheCows::StartMilking() {
    if (HoldToFill::StillHeld(isMouseDown, GetEngine().GetInput())) {
        Progress();
    }
}

void MilkTheCows::Progress() {
    // Without a HUD or bar no milking happens, which is why CowMilked can use both unchecked.
    Image* bar = HudOf() ? HudOf()->milkingBarFill : nullptr;
    if (bar && HoldToFill::Fill(*bar, GetTime().DeltaTime())) {
        CowMilked();
    }
}

void MilkTheCows::CowMilked() {
    // Each cow needs a fresh press; a hold does not carry over to the next one.
    isMouseDown = false;
    ++cowDone;
    Hud::Show(HudOf()->milkingUI, false);
    // The bar must be emptied, because Fill leaves a full bar alone and would not report the next
    // cow.
    HudOf()->milkingBarFill->SetFillAmount(0.0f);
    if (cowDone < kCows) {
        if (CameraManager::instance) {
            // Called here after each cow but the last and once in MilkingProcess, which makes one
            // call per cow.
            CameraManager::instance->SwitchMilkingCemaras();
        }
        ContainerFilled();
        // The bar stays hidden for two seconds while the view moves on.
        Invoke("MilkingUI", kNextCowDelay);
        return;
    }
    // The last cow ends the play: its clock stops here, not after the closing shot.
    if (GameController::instance) {
        GameController::instance->StopTimer();
    }
    StartRoutine(MilkingDone());
}

void MilkTheCows::GoForMilking() {
    Hud::Show(HudOf() ? HudOf()->getOffTheVehicle : nullptr, false);
    FadeScreen();
    StartRoutine(MilkingProcess());
}

Routine MilkTheCows::MilkingProcess() {
    // Gives the fade half a second before the scene is rearranged.
    co_await WaitForSeconds(kGetOffFade);
    if (SoundManager::instance && SoundManager::instance->audioSource) {
        SoundManager::instance->audioSource->SetVolume(kMilkingMusicVolume);
    }
    Hud::Show(containersToFill, true);
    Hud::Show(dropContainers, false);
    CameraManager* cameras = CameraManager::instance;
    if (cameras) {
        Hud::Show(cameras->chaseCamera, false);
        if (cameras->mainCamera) {
            cameras->mainCamera->enabled = true;
        }
    }
    if (GameController::instance && GameController::instance->canvasAudioListener) {
        GameController::instance->canvasAudioListener->SetEnabled(true);
    }
    if (cameras) {
        cameras->SwitchMilkingCemaras();
    }
    Invoke("MilkingUI", kFirstCowDelay);
}

void MilkTheCows::MilkingUI() {
    Hud::Show(HudOf() ? HudOf()->milkingUI : nullptr, true);
}

void MilkTheCows::ContainerFilled() {
    // The containers' own active state is the counter: each call lights the first one still off,
    // so they fill in array order. With none left off, nothing happens.
    for (GameObject* container : filled) {
        if (container && !container->ActiveSelf()) {
            container->SetActive(true);
            return;
        }
    }
}

Routine MilkTheCows::MilkingDone() {
    FadeScreen();
    co_await WaitForSeconds(kDoneFade);
    // The last cow does not go through ContainerFilled; the finished set replaces the containers
    // being filled instead.
    Hud::Show(filledContainers, true);
    Hud::Show(containersToFill, false);
    CameraManager* cameras = CameraManager::instance;
    Hud::Show(cameras ? cameras->milkingCowsCamera : nullptr, false);
    Hud::Show(cameras ? cameras->milkinDoneCamera : nullptr, true);
    co_await WaitForSeconds(kFinalShot);
    if (GameController::instance) {
        // The result is stored before the panel comes up, as in the refuelling chore.
        GameController::instance->SetKeyOnLevelCompleted();
        GameController::instance->ObjectiveCompletedPanel();
    }
}

}  // namespace fw
