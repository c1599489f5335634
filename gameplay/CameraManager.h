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

    // The views the camera control cycles through while driving: behind the vehicle, high
    // above it, and close beside it.
    enum class DriveView { Chase, Overview, Side };
    void NextDriveView();
    DriveView CurrentDriveView() const { return driveView; }
    // The play's chase distance and height, in force whenever the chase view is.
    void SetChase(float distance, float height);
    void SetChaseDistance(float distance);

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
    void ApplyDriveView();
    void KeepChase();

    DriveView driveView = DriveView::Chase;
    bool chaseKept = false;
    float chaseDistance = 0.0f;
    float chaseHeight = 0.0f;
};

}  // namespace fw
