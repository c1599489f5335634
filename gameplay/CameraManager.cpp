#include "gameplay/CameraManager.h"

#include <array>

#include "gameplay/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "state/CampaignTable.h"

namespace fw {

void CameraManager::Awake() {
    instance = this;
}

void CameraManager::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

GameObject* CameraManager::MissionPose(int mission) const {
    const std::array poses{wheatCam, riceCam, sunflowerCam, onionsCam, cottonsCam};
    return CampaignTable::IsMission(mission) ? poses[static_cast<std::size_t>(mission - 1)]
                                             : nullptr;
}

void CameraManager::LevelCompletedCamField() {
    if (mainCamera) {
        mainCamera->enabled = true;
    }
    GameObject* pose =
        GameController::instance ? MissionPose(GameController::instance->missionNumber) : nullptr;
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
            return;
        }
    }
    if (cow1_Cam) {
        cow1_Cam->SetActive(true);
    }
}

}  // namespace fw
