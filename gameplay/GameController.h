#pragma once

#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "state/PlayRecords.h"

namespace fw {

class GameObject;
class MeshRenderer;
class Rigidbody;
class Text;
class ParticleSystem;
class CompletionStars;
class GhostRunner;

// Runs a play of the "gameplay" scene: reads which mission level or farm chore it is, sets the
// world up for it, switches play on and off, records completion and leads on.
class GameController : public Behaviour {
  public:
    static inline GameController* instance = nullptr;

    GameController();
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void AssignValues();
    void ActivateVehicles();
    void GamePlayOn();
    void GamePlayOff();
    bool IsPlayOn() const { return playOn; }
    // The onion mission's harvest, which the tractor lifts with the plucker.
    bool IsOnionHarvest() const;
    void KinematicsTrue();
    void KinematicsFalse();
    void LevelsWaypoints();
    void FarmChoresWayPoints();
    void LevelCompleted();
    void SetKeyOnLevelCompleted();
    void ObjectiveCompletedPanel();
    int PerLevelXp() const;
    // The play as it began: a chore keeps its number even after its completion counts it as a
    // level of its mission.
    PlayRecords::Play CurrentPlay() const { return play; }
    bool Relaxed() const { return relaxed; }
    // Seconds of game time the play has been driven, holds and pauses left out.
    float PlaySeconds() const { return playSeconds; }
    void ChangeTractorMaterial();

    // The moments the play's hints wait for, bound by the scene: the driving controls are up,
    // the fuel chore has begun, the machine is ready to start.
    std::function<void()> onDrivingShown;
    std::function<void()> onFuelChore;
    std::function<void()> onMachineReady;

    // Bound to controls.
    void OnClickPauseButton();
    void OnClickContinue();
    // Freezes the play while a first-time hint waits for its OK.
    void HoldForHints(bool up);
    void OnClickMainMenu(const std::string& sceneIndex);
    void OnClickTryAgain(const std::string& sceneIndex);
    void LoadScene(const std::string& sceneIndex);
    void OnClickNextLevel(const std::string& sceneName);
    void OpenFarmChores(const std::string& sceneIndex);
    void ShowAd();
    void CameraPosition();

    // The clock, failure and revive.
    void SetTimer();
    Routine TimerCoroutine();
    void TimerAnimation();
    // A help panel is up: the play is stopped for the player to read, and the clock waits.
    bool HelpShowing() const;
    // Stops a running clock and its countdown cue; every completion calls it.
    void StopTimer();
    void OnMissionFailed();
    void MissionFailedFun();
    void OnClickReviveCoins();
    void OnclickReviveAds();
    // Back from the shortage panel: to the revive offer when that is what the wallet refused.
    void CloseNotEnoughCoins();
    void StartTimerCoroutine();
    void StopTimerCoroutine();

    // Machine help, the field entrance and the work in the field.
    void AttachMachineHelp();
    void AttachMachineHelpClose();
    void FieldEnter();
    void FieldEnterText();
    Routine PlayAd();
    void FieldGuidelinesPanelClose();
    Routine loads();
    void MachineFuncStart();
    void MAchineFuncStop();
    void CamPosPloghAnimON();
    void CamPosPloghAnimOFF();
    void StartSeeding();
    void StopSeeding();
    void StartFertilizing();
    void StopFertilizing();
    void StartCanon();
    void StopCanon();
    void StartSpraying();
    void StopSpraying();
    Routine StartEmitting();
    void StopEmitting();
    Routine StartGamePlay();
    void HarvestorSwitchOn();
    void HarvestorSwitchOff();
    void OnClickGrains();

    // The play.
    int missionNumber = 1;
    int levelNumber = 1;
    int fcIndex = 0;
    bool isFarmChoresOpen = false;
    int rentPaid = 0;

    // The clock (run time).
    int missionTime = 0;
    float timeCounter = 1.0f;
    float currentLevelTime = 0.0f;
    float minutes = 0.0f;
    float seconds = 0.0f;
    Routine timerCoroutine;
    int totalReviveCoins = 0;

    // Field work (run time).
    bool collection = false;
    int checkPointCounter = 0;

    // Vehicles: the drivable one and its display copy.
    GameObject* realTractor = nullptr;
    GameObject* fakeTractor = nullptr;
    GameObject* realHarvester = nullptr;
    GameObject* fakeHarvester = nullptr;
    GameObject* realTrolley = nullptr;
    GameObject* fakeTrolley = nullptr;
    Rigidbody* tractorRb = nullptr;
    Rigidbody* harvesterRb = nullptr;
    Rigidbody* trolleyRb = nullptr;

    // Machines and their looks.
    GameObject* plough = nullptr;
    GameObject* seeder = nullptr;
    MeshRenderer* ploughMesh = nullptr;
    MaterialRef ploughHighlight;
    MeshRenderer* seederMesh = nullptr;
    MaterialRef seederHighlight;
    MeshRef spreaderModel;  // the seeder's look while fertilizing
    MeshRenderer* waterCanonMesh = nullptr;
    MaterialRef waterCanonHighlight;
    MeshRenderer* sprayerMesh = nullptr;
    MaterialRef sprayerHighlight;
    MeshRenderer* tractorMesh = nullptr;
    MeshRenderer* tyre1 = nullptr;
    MeshRenderer* tyre2 = nullptr;
    MeshRenderer* tyre3 = nullptr;
    MeshRenderer* tyre4 = nullptr;
    MaterialRef tyreMaterial;
    MaterialRef dirtMaterial;
    // Cleans the washed tractor: bound by the scene to the skin painter, which knows the skin
    // the player equipped.
    std::function<void()> paintWashedTractor;

    // Controls in the world.
    GameObject* tractorHandle = nullptr;
    GameObject* harvestorIgnition = nullptr;
    GameObject* harvesterCutter = nullptr;
    GameObject* pluckerMachine = nullptr;
    GameObject* pluckerYard = nullptr;  // where the onion harvest's tractor starts

    // Route markers.
    GameObject* mission1_waypoints = nullptr;
    GameObject* mission2_waypoints = nullptr;
    GameObject* mission3_waypoints = nullptr;
    GameObject* mission4_waypoints = nullptr;
    GameObject* mission5_waypoints = nullptr;
    GameObject* mission1_SellCropWaypoints = nullptr;
    GameObject* mission2_SellCropWaypoints = nullptr;
    GameObject* mission3_SellCropWaypoints = nullptr;
    GameObject* mission4_SellCropWaypoints = nullptr;
    GameObject* mission5_SellCropWaypoints = nullptr;
    GameObject* plough_Waypoints = nullptr;
    GameObject* seeder_Waypoints = nullptr;
    GameObject* canon_Waypoints = nullptr;
    GameObject* sprayer_Waypoints = nullptr;
    GameObject* FC1_waypoints = nullptr;
    GameObject* FC2_waypoints = nullptr;
    GameObject* FC3_waypoints = nullptr;
    GameObject* FC4_waypoints = nullptr;
    GameObject* FC5_waypoints = nullptr;
    GameObject* FC6_waypoints = nullptr;
    GameObject* FC7_waypoints = nullptr;
    GameObject* FC8_waypoints = nullptr;
    GameObject* FC9_waypoints = nullptr;
    GameObject* FC10_waypoints = nullptr;

    // Crops: young ones for spraying, ripe ones for harvesting.
    GameObject* smallCrops_Wheat = nullptr;
    GameObject* smallCrops_Rice = nullptr;
    GameObject* smallCrops_Sunflower = nullptr;
    GameObject* smallCrops_Onions = nullptr;
    GameObject* smallCrops_Cotton = nullptr;
    GameObject* harvestingWheat = nullptr;
    GameObject* harvestingRice = nullptr;
    GameObject* harvestingSunflower = nullptr;
    GameObject* harvestingOnions = nullptr;
    GameObject* harvestingCotton = nullptr;

    // Texts of the machine help and the field entrance.
    std::string ploughing_FieldInstruction;
    std::string seeding_FieldInstruction;
    std::string fertilizing_FieldInstruction;
    std::string watering_FieldInstruction;
    std::string spraying_FieldInstruction;
    std::string harvesting_FieldInstruction;
    std::string loadCrop_FieldInstruction;
    std::string ploughAttachInstruction;
    std::string seederAttachInstruction;
    std::string fertilizerAttachInstruction;
    std::string waterTankerAttachInstruction;
    std::string sprayerAttachInstruction;
    Text* attachMachineText = nullptr;

    // Help animations and the machines' effects.
    GameObject* plough_Gif = nullptr;
    GameObject* seeder_Gif = nullptr;
    GameObject* fertilizer_Gif = nullptr;
    GameObject* canon_Gif = nullptr;
    GameObject* sprayer_Gif = nullptr;
    GameObject* waterParticles = nullptr;
    GameObject* sprayParticles = nullptr;
    GameObject* seedParticles = nullptr;

    GameObject* loadingPanel = nullptr;
    Behaviour* canvasAudioListener = nullptr;
    CompletionStars* completionStars = nullptr;
    GhostRunner* ghostRunner = nullptr;

  private:
    bool reviveRefused = false;
    PlayRecords::Play play;
    bool relaxed = false;
    bool finished = false;
    float playSeconds = 0.0f;
    PlayRecords::Finish finish;

    void RecordFinish();

    GameObject* MissionRoute() const;
    GameObject* SellCropRoute() const;
    GameObject* YoungCrop() const;
    GameObject* RipeCrop() const;
    GameObject* ChoreRoute() const;
    void DriveReal(GameObject* real, GameObject* fake);
    void SetCamera(float distance, float height);
    void SetCameraDistance(float distance);
    void Highlight(MeshRenderer* mesh, const MaterialRef& material);
    void SetKinematic(bool kinematic);
    void ShowInterstitialGuarded();
    // The onion plucker is hitched away from the yard: that harvest starts by the market.
    void StartAtPluckerYard();
    void ShowHelpAnimations(bool shown);
    void SetCountdownPulse(bool on);
    void SetTrails(GameObject* machine, bool on);
    void ApplyTimeScale();

    RoutineId timerRoutine = 0;
    bool paused = false;
    bool hintsUp = false;
    bool playOn = false;
};

}  // namespace fw
