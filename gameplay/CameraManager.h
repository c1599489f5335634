#pragma once

#include "platform/core/Behaviour.h"

namespace fw {

class Camera;
class FollowCamera;
class GameObject;

// The cameras of a play or of the hub: the follow camera, the level-completed view, the shop
// views and the milking views. Mostly a registry the other managers show and hide.
class CameraManager : public Behaviour {
  public:
    static inline CameraManager* instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    // The completed view stands at the mission's pose and takes over from the follow camera.
    void LevelCompletedCamField();
    // Moves the milking view on to the next cow.
    void SwitchMilkingCemaras();

    GameObject* chaseCamera = nullptr;
    FollowCamera* chaseCameraScript = nullptr;
    Camera* mainCamera = nullptr;
    GameObject* tractor_Cam = nullptr;
    GameObject* harvestor_Cam = nullptr;
    GameObject* trolley_Cam = nullptr;
    GameObject* ShopCam = nullptr;
    GameObject* LevelCompCamfield = nullptr;
    GameObject* wheatCam = nullptr;
    GameObject* riceCam = nullptr;
    GameObject* sunflowerCam = nullptr;
    GameObject* onionsCam = nullptr;
    GameObject* cottonsCam = nullptr;
    GameObject* cropDropCamera = nullptr;
    GameObject* grainCamera = nullptr;
    GameObject* milkingCowsCamera = nullptr;
    GameObject* milkinDoneCamera = nullptr;
    GameObject* cow1_Cam = nullptr;
    GameObject* cow2_Cam = nullptr;
    GameObject* cow3_Cam = nullptr;
    GameObject* cow4_Cam = nullptr;
    GameObject* cow5_Cam = nullptr;

  private:
    GameObject* MissionPose(int mission) const;
};

}  // namespace fw
