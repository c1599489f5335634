/*
 * Runs a hauling play from the loading place to the drop place through trigger contacts and named
 * delayed calls. ReachLoader and ReachDropPoint freeze the trolley, start the fade and leave the
 * swap of load objects to a call a moment later. Crop hauls pick their objects by the controller's
 * missionNumber, chores by fcIndex, which Start reads from the preferences. Loading a haul brings
 * up its drop place; the drop leads through MissionComplete to the completion panel, or for the
 * milk chore to the prompt to get off the vehicle.
 */
#include "gameplay/tractorCon.h"

#include <array>

#include "gameplay/CameraManager.h"
#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Services.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/ui/Hud.h"
#include "sound/SoundManager.h"
#include "state/CampaignTable.h"
#include "state/StringData.h"

namespace fw {

namespace {
constexpr float kLoadCropDelay = 0.6f;
constexpr float kLoadChoreDelay = 0.5f;
constexpr float kDropCropDelay = 0.5f;
constexpr float kUnfreezeDelay = 0.5f;
constexpr float kMissionPanelDelay = 10.0f;
constexpr float kChoreDropDelay = 0.5f;
constexpr float kChorePanelDelay = 3.0f;
constexpr float kGrainViewTime = 10.0f;
constexpr float kGrainFadeTime = 0.5f;
constexpr float kRefillDelay = 0.5f;
constexpr float kGetOffDelay = 1.0f;
constexpr float kLoadLift = 0.4f;
constexpr float kTurnRound = 180.0f;
constexpr float kGrainHeading = 335.0f;
const char* const kRouteMarkerTag = "checkpoint";

using Campaign = CampaignTable;

UIManager* HudOf() {
    return UIManager::instance;
}

GameObject* PauseButton() {
    return HudOf() ? HudOf()->pauseButton : nullptr;
}

void FadeScreen() {
    if (HudOf()) {
        HudOf()->PlayScreenFade();
    }
}

// Missions count from 1, so mission 1 takes slot 0. A number that IsMission rejects gives null
// before an index is formed, and the callers hand that null on to Hud::Show.
GameObject* ByMission(const std::array<GameObject*, Campaign::kMissions>& objects, int mission) {
    return Campaign::IsMission(mission) ? objects[static_cast<std::size_t>(mission - 1)] : nullptr;
}

// A completed play keeps no clock running: left alone it would reach zero and offer a revive
// over the completion panel.
void StopClock() {
    if (GameController::instance) {
        GameController::instance->StopTimer();
    }
}
}  // namespace

// Each string must equal the one given to Invoke, since delayed calls are found by name and the
// compiler cannot check the match.
tractorCon::tractorCon() {
    Invokable("LoadCrop", &tractorCon::LoadCrop);
    Invokable("LoadFarmChores", &tractorCon::LoadFarmChores);
    Invokable("DropCrop", &tractorCon::DropCrop);
    Invokable("KinematicesFalse", &tractorCon::KinematicesFalse);
    Invokable("GrainLoading", &tractorCon::GrainLoading);
    Invokable("FinishGrainLoading", &tractorCon::FinishGrainLoading);
    Invokable("FarmchoreCompleted", &tractorCon::FarmchoreCompleted);
    Invokable("ObjectCompletedPanel", &tractorCon::ObjectCompletedPanel);
    Invokable("RefillFuel", &tractorCon::RefillFuel);
    Invokable("GetOff", &tractorCon::GetOff);
}

void tractorCon::Start() {
    const PreferenceStore& prefs = *GetServices().prefs;
    const std::string& choreKey = StringData::instance->FC;
    // With no chore stored fcIndex stays 0, which ShowChoreDropPoint takes as having no drop
    // place.
    if (prefs.HasKey(choreKey)) {
        fcIndex = prefs.GetInt(choreKey);
    }
}

// Without a controller the play is handled as a crop haul.
bool tractorCon::IsChore() const {
    return GameController::instance && GameController::instance->isFarmChoresOpen;
}

void tractorCon::OnTriggerEnter(Collider& other) {
    GameObject& place = other.Owner();
    const StringData& keys = *StringData::instance;
    if (place.CompareTag(keys.loader)) {
        ReachLoader();
    } else if (place.CompareTag(keys.dropPoint)) {
        ReachDropPoint(place);
    }
    if (place.CompareTag(kRouteMarkerTag)) {
        place.SetActive(false);
    }
}

void tractorCon::ReachLoader() {
    // The loading place loads once a play: driving back into it would load again over the load.
    if (loaded) {
        return;
    }
    // Set at the contact and not in the delayed call, so a second contact during the wait cannot
    // queue another load.
    loaded = true;
    Kinematices();
    FadeScreen();
    if (IsChore()) {
        Invoke("LoadFarmChores", kLoadChoreDelay);
    } else {
        Invoke("LoadCrop", kLoadCropDelay);
    }
}

void tractorCon::ReachDropPoint(GameObject& place) {
    Kinematices();
    FadeScreen();
    // With the place off, driving over it again cannot queue a second unloading.
    place.SetActive(false);
    Hud::Show(HudOf() ? HudOf()->gameplayPanel : nullptr, false);
    if (IsChore()) {
        // A load set down in the clock's last moments still counts; the milk cans hand over to
        // the milking, which the clock still times.
        if (fcIndex != Campaign::kMilkChore) {
            StopClock();
        }
        // Play goes off within this same contact, so the KinematicesFalse due half a second later
        // leaves the trolley frozen.
        MissionComplete();
        return;
    }
    Invoke("DropCrop", kDropCropDelay);
    StopClock();
    if (GameController::instance) {
        // Called at the contact, ahead of the drop view. ObjectCompletedPanel calls it again about
        // 10.5 s later, so it has to bear being repeated.
        GameController::instance->SetKeyOnLevelCompleted();
    }
}

void tractorCon::Kinematices() {
    GameController* game = GameController::instance;
    if (game && game->trolleyRb) {
        game->trolleyRb->SetKinematic(true);
    }
    // The release is only a request: KinematicesFalse decides, when its time comes, whether the
    // trolley may move again.
    Invoke("KinematicesFalse", kUnfreezeDelay);
}

void tractorCon::KinematicesFalse() {
    GameController* game = GameController::instance;
    // Play switched off since the contact (the drop, the fuel station, a pause) keeps the trolley
    // frozen.
    if (game && game->trolleyRb && game->IsPlayOn()) {
        game->trolleyRb->SetKinematic(false);
    }
}

void tractorCon::MissionComplete() {
    if (GameController::instance) {
        GameController::instance->GamePlayOff();
    }
    if (IsChore()) {
        // A chore that sets down a load waits 0.5 s here and 3 s more in FarmchoreCompleted, so
        // its panel opens 3.5 s after the drop.
        Invoke("FarmchoreCompleted", kChoreDropDelay);
    } else {
        // DropCrop has just switched to the drop camera, and the panel holds back ten seconds
        // while that view runs.
        Invoke("ObjectCompletedPanel", kMissionPanelDelay);
    }
}

void tractorCon::ObjectCompletedPanel() {
    Hud::Show(CameraManager::instance ? CameraManager::instance->chaseCamera : nullptr, false);
    if (GameController::instance) {
        GameController::instance->SetKeyOnLevelCompleted();
        GameController::instance->ObjectiveCompletedPanel();
    }
}

// ---- loading ---------------------------------------------------------------------------

void tractorCon::LoadCrop() {
    Transform& vehicle = GetTransform();
    const glm::vec3 angles = vehicle.EulerAngles();
    vehicle.SetPosition(vehicle.Position() + glm::vec3(0.0f, kLoadLift, 0.0f));
    // A half turn on top of the present heading, so 30 degrees becomes 210, with pitch and roll
    // kept.
    vehicle.SetEulerAngles({angles.x, angles.y + kTurnRound, angles.z});
    const int mission = GameController::instance ? GameController::instance->missionNumber : 0;
    // One mission number indexes both lists, and the one in DropCrop too, so the crops must keep
    // the same order in all three: wheat first, cotton fifth.
    Hud::Show(
        ByMission({wheatToLoad, riceToLoad, sunflowerToLoad, onionsToLoad, cottonToLoad}, mission),
        false);
    Hud::Show(
        ByMission({wheatLoaded, riceLoaded, sunflowerLoaded, onionsLoaded, cottonLoaded}, mission),
        true);
    Hud::Show(dropCropPoint, true);
}

void tractorCon::LoadFarmChores() {
    // A case that breaks has its load on and goes on to show the drop place. Grain returns early
    // because its load appears only after the camera view, and fuel because the refill panel takes
    // over from there.
    switch (fcIndex) {
        case Campaign::kCowsChore:
            HandOver(cowsLoaded, cowsToLoad);
            break;
        case Campaign::kLogsChore:
            HandOver(woodsLoaded, logsToLoad);
            break;
        case Campaign::kGrainChore:
            // What is switched for this view is put back by GrainLoading after 10 s and
            // FinishGrainLoading after 10.5 s; a view or sound added here needs its counterpart
            // there.
            Hud::Show(fakeTT_SellGrains, true);
            Hud::Show(grainsToLoad, true);
            ShowDriveCameras(false);
            Hud::Show(CameraManager::instance ? CameraManager::instance->grainCamera : nullptr,
                      true);
            Hud::Show(particlesGrains, true);
            // This is the trolley's own gameplayPanel field, bound separately from the UIManager
            // field of the same name that ReachDropPoint hides.
            Hud::Show(gameplayPanel, false);
            Hud::Show(PauseButton(), false);
            if (SoundManager::instance) {
                SoundManager::instance->GrainSoundOn();
            }
            Invoke("GrainLoading", kGrainViewTime);
            return;
        case Campaign::kSheepChore:
            HandOver(sheepsLoaded, sheepsToLoad);
            break;
        case Campaign::kMilkChore:
            HandOver(milkContainerEmptyLoaded, milkContainerEmptyToLoad);
            break;
        case Campaign::kMilkHaulChore:
            HandOver(milkContainerFullLoaded, milkContainerFullToLoad);
            break;
        case Campaign::kEggChore:
            HandOver(eggsLoaded, eggsToLoad);
            break;
        case Campaign::kFuelChore:
            Hud::Show(gameplayPanel, false);
            if (GameController::instance) {
                // There is nothing to haul, so play stops here and the refill panel follows half a
                // second later.
                GameController::instance->GamePlayOff();
            }
            Invoke("RefillFuel", kRefillDelay);
            return;
        case Campaign::kTyreChore:
            HandOver(tyreLoaded, tyreToLoad);
            break;
        default:
            return;
    }
    ShowChoreDropPoint();
}

void tractorCon::GrainLoading() {
    if (SoundManager::instance) {
        SoundManager::instance->GrainSoundOff();
    }
    FadeScreen();
    // The views change half a second into the fade, which covers the cut from the grain camera
    // back to the drive cameras.
    Invoke("FinishGrainLoading", kGrainFadeTime);
}

void tractorCon::FinishGrainLoading() {
    ShowDriveCameras(true);
    Hud::Show(CameraManager::instance ? CameraManager::instance->grainCamera : nullptr, false);
    Hud::Show(particlesGrains, false);
    // An absolute heading, unlike the half turn in LoadCrop: whichever way the trolley came in, it
    // leaves at 335 degrees.
    SetHeading(kGrainHeading);
    Hud::Show(fakeTT_SellGrains, false);
    Hud::Show(grainsLoaded, true);
    Hud::Show(gameplayPanel, true);
    Hud::Show(PauseButton(), true);
    ShowChoreDropPoint();
}

// The drop place comes alive only with the load on: reached first, it would complete an empty
// haul.
void tractorCon::ShowChoreDropPoint() {
    // Chore 1 takes slot 0 and chore 10 the last slot. Anything outside that range, such as the 0
    // of an unset chore, shows nothing instead of reading past the array.
    if (fcIndex >= 1 && fcIndex <= static_cast<int>(choreDropPoints.size())) {
        Hud::Show(choreDropPoints[static_cast<std::size_t>(fcIndex - 1)], true);
    }
}

void tractorCon::RefillFuel() {
    Hud::Show(HudOf() ? HudOf()->refillFuel : nullptr, true);
}

// ---- unloading -------------------------------------------------------------------------

void tractorCon::DropCrop() {
    const int mission = GameController::instance ? GameController::instance->missionNumber : 0;
    Hud::Show(ByMission({fakeTT_SellWheat, fakeTT_SellRice, fakeTT_SellSunflower, fakeTT_SellOnions,
                         fakeTT_SellCotton},
                        mission),
              true);
    // Both drive views go off before the drop camera takes over, and nothing in this class turns
    // them back on after a drop.
    ShowDriveCameras(false);
    Hud::Show(CameraManager::instance ? CameraManager::instance->cropDropCamera : nullptr, true);
    Hud::Show(PauseButton(), false);
    MissionComplete();
}

void tractorCon::FarmchoreCompleted() {
    switch (fcIndex) {
        case Campaign::kCowsChore:
            HandOver(cowsDropped, cowsLoaded);
            break;
        case Campaign::kLogsChore:
            HandOver(logsDropped, woodsLoaded);
            break;
        case Campaign::kSheepChore:
            HandOver(sheepsDropped, sheepsLoaded);
            break;
        case Campaign::kTyreChore:
            HandOver(tyreDropped, tyreLoaded);
            break;
        case Campaign::kMilkChore:
            HandOver(milkContainerDropped, milkContainerEmptyLoaded);
            // The milk chore is not finished by the drop: returning here skips the completion
            // panel, and the prompt to get off leads on to the milking.
            Invoke("GetOff", kGetOffDelay);
            return;
        case Campaign::kEggChore:
            // Eggs have no set-down object, so they just leave the trolley and the play completes
            // without the further wait.
            Hud::Show(eggsLoaded, false);
            CompleteAtOnce();
            return;
        case Campaign::kGrainChore:
        case Campaign::kMilkHaulChore:
        case Campaign::kFuelChore:
        case Campaign::kWashChore:
            // These chores have no load to swap at the drop, so there is nothing to linger on
            // before the panel.
            CompleteAtOnce();
            return;
        // A number without a case still gets the completion panel. MissionComplete has switched
        // play off by now, so returning here would leave the player with nothing to go on to.
        default:
            break;
    }
    Invoke("ObjectCompletedPanel", kChorePanelDelay);
}

// Takes the same steps as ObjectCompletedPanel but without a delay, so a change to how a play
// completes belongs in both.
void tractorCon::CompleteAtOnce() {
    Hud::Show(CameraManager::instance ? CameraManager::instance->chaseCamera : nullptr, false);
    if (GameController::instance) {
        GameController::instance->SetKeyOnLevelCompleted();
        GameController::instance->ObjectiveCompletedPanel();
    }
}

void tractorCon::GetOff() {
    Hud::Show(HudOf() ? HudOf()->getOffTheVehicle : nullptr, true);
}

// ---- helpers ---------------------------------------------------------------------------

void tractorCon::HandOver(GameObject* shown, GameObject* hidden) {
    // Hiding comes first, so a scene that binds one object to both roles ends with it visible.
    // When loading, the hidden object is the waiting load; when unloading, it is the one on the
    // trolley.
    Hud::Show(hidden, false);
    Hud::Show(shown, true);
}

void tractorCon::ShowDriveCameras(bool shown) {
    CameraManager* cameras = CameraManager::instance;
    if (!cameras) {
        return;
    }
    // The main camera is held as a component, so its owning object is switched; the chase camera
    // is already held as an object. The two go on and off together.
    Hud::Show(cameras->mainCamera ? &cameras->mainCamera->Owner() : nullptr, shown);
    Hud::Show(cameras->chaseCamera, shown);
}

void tractorCon::SetHeading(float degrees) {
    Transform& vehicle = GetTransform();
    const glm::vec3 angles = vehicle.EulerAngles();
    // Only the heading is replaced; pitch and roll are written back as read, so a trolley on a
    // slope keeps its tilt.
    vehicle.SetEulerAngles({angles.x, degrees, angles.z});
}

}  // namespace fw
