/*
 * Shows and hides camera objects, and sets the distance, height and orbit of the follow camera.
 * The completed view and the milking views work by switching objects on and off. The driving views
 * work on the one follow camera: the manager remembers the current view and the chase values, and
 * ApplyDriveView copies the right set into the camera after each change.
 */
#include "gameplay/CameraManager.h"

#include <array>

#include "gameplay/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/vehicle/FollowCamera.h"
#include "state/CampaignTable.h"

namespace fw {

namespace {
// High over the vehicle, looking down the way it faces; and close at its right-hand side.
constexpr float kOverviewDistance = 16.0f;
constexpr float kOverviewHeight = 26.0f;
constexpr float kSideDistance = 7.0f;
constexpr float kSideHeight = 2.2f;
constexpr float kSideOrbit = 90.0f;
}  // namespace

void CameraManager::Awake() {
    instance = this;
}

void CameraManager::OnDestroy() {
    // A newer manager may have woken before this one is destroyed, and its pointer must then be
    // left alone.
    if (instance == this) {
        instance = nullptr;
    }
}

GameObject* CameraManager::MissionPose(int mission) const {
    const std::array poses{wheatCam, riceCam, sunflowerCam, onionsCam, cottonsCam};
    // Missions count from 1 and follow the order of the array: mission 3 takes index 2,
    // sunflowerCam. The check comes before the index, and the result may still be null when that
    // pose is unset.
    return CampaignTable::IsMission(mission) ? poses[static_cast<std::size_t>(mission - 1)]
                                             : nullptr;
}

void CameraManager::LevelCompletedCamField() {
    if (mainCamera) {
        mainCamera->enabled = true;
    }
    GameObject* pose =
        GameController::instance ? MissionPose(GameController::instance->missionNumber) : nullptr;
    // Without a pose the completed view is still shown below, from wherever it already stands.
    if (pose && LevelCompCamfield) {
        pose->SetActive(true);
        LevelCompCamfield->GetTransform().SetPosition(pose->GetTransform().Position());
        LevelCompCamfield->GetTransform().SetRotation(pose->GetTransform().Rotation());
    }
    if (LevelCompCamfield) {
        LevelCompCamfield->SetActive(true);
    }
    if (chaseCamera) {
        chaseCamera->SetActive(false);
    }
}

void CameraManager::SwitchMilkingCemaras() {
    const std::array cows{cow1_Cam, cow2_Cam, cow3_Cam, cow4_Cam, cow5_Cam};
    for (std::size_t i = 0; i + 1 < cows.size(); ++i) {
        if (cows[i] && cows[i]->ActiveSelf()) {
            cows[i]->SetActive(false);
            if (cows[i + 1]) {
                cows[i + 1]->SetActive(true);
            }
            // Stops after one hand-over; otherwise the next turn would find the camera just shown
            // active and pass the view along again.
            return;
        }
    }
    if (cow1_Cam) {
        cow1_Cam->SetActive(true);
    }
}

}  // namespace fw

namespace fw {

// The chase values are the follow camera's own until a play sets them.
void CameraManager::KeepChase() {
    // Read from the camera only once. The other views overwrite its fields, so a later reading
    // during the overview would keep 26 as the chase height.
    if (chaseKept || !chaseCameraScript) {
        return;
    }
    chaseKept = true;
    chaseDistance = chaseCameraScript->distance;
    chaseHeight = chaseCameraScript->height;
}

void CameraManager::SetChase(float distance, float height) {
    KeepChase();
    chaseDistance = distance;
    chaseHeight = height;
    ApplyDriveView();
}

void CameraManager::SetChaseDistance(float distance) {
    // Needed before the distance is stored: it fills chaseHeight from the camera, which would
    // otherwise be applied as 0, and stops a later call from replacing the new distance.
    KeepChase();
    chaseDistance = distance;
    ApplyDriveView();
}

void CameraManager::NextDriveView() {
    KeepChase();
    switch (driveView) {
        case DriveView::Chase:
            driveView = DriveView::Overview;
            break;
        case DriveView::Overview:
            driveView = DriveView::Side;
            break;
        case DriveView::Side:
            driveView = DriveView::Chase;
            break;
    }
    ApplyDriveView();
}

void CameraManager::ApplyDriveView() {
    if (!chaseCameraScript) {
        return;
    }
    FollowCamera& camera = *chaseCameraScript;
    switch (driveView) {
        case DriveView::Chase:
            camera.distance = chaseDistance;
            camera.height = chaseHeight;
            // The side view leaves the orbit at 90, so the views behind the vehicle must put it
            // back.
            camera.orbit = 0.0f;
            return;
        case DriveView::Overview:
            camera.distance = kOverviewDistance;
            camera.height = kOverviewHeight;
            camera.orbit = 0.0f;
            return;
        case DriveView::Side:
            camera.distance = kSideDistance;
            camera.height = kSideHeight;
            camera.orbit = kSideOrbit;
            return;
    }
}

}  // namespace fw
