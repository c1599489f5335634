/*
 * Runs one play of a mission level or a farm chore from set-up to result. Start reads the stored
 * choice, shows the vehicle and route for it and starts the clock; from then on other objects call
 * in to pause, open help and switch the machine on or off. A play ends in LevelCompleted, which
 * stores progress and pays out on a panel after a delay, or in OnMissionFailed, which offers a
 * revive or shows the failure. The methods share missionNumber, levelNumber, fcIndex and
 * isFarmChoresOpen, which completion may change, while play keeps what was started.
 */
#include "gameplay/GameController.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <exception>
#include <glm/trigonometric.hpp>

#include "ads/YandexInterstitial.h"
#include "gameplay/CameraManager.h"
#include "gameplay/CheckpointHelper.h"
#include "gameplay/CompletionStars.h"
#include "gameplay/GhostRunner.h"
#include "gameplay/HarvesterCutterRotation.h"
#include "gameplay/StartMachine.h"
#include "gameplay/TrailManager.h"
#include "gameplay/UIManager.h"
#include "platform/animation/Animation.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Hud.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/FollowCamera.h"
#include "sound/SoundManager.h"
#include "state/CampaignTable.h"
#include "state/SceneMarker.h"
#include "state/StringData.h"
#include "state/Wallet.h"

namespace fw {

namespace {
constexpr float kSprayCameraDistance = 10.5f;
constexpr float kTrolleyCameraDistance = 14.7f;
constexpr float kTrolleyCameraHeight = 4.0f;
constexpr float kCompletionPanelDelay = 2.0f;
using Campaign = CampaignTable;
// TimerCoroutine takes exactly 1 off timeCounter per tick, so the counter is in seconds only while
// this stays at one second.
constexpr float kTick = 1.0f;
// TimerAnimation compares these two with the text on the screen, so they must keep the "%02d:%02d"
// form that TimerCoroutine writes.
const char* const kCountdownStart = "00:10";
const char* const kCountdownEnd = "00:00";

constexpr float kFieldAdDelay = 2.0f;
constexpr float kNextGuidelinesDelay = 1.0f;
constexpr float kReadyDelay = 0.3f;
constexpr float kPloughTrailDelay = 1.7f;
// Both plough delays count from the same moment in CamPosPloghAnimON: the trails begin at 1.7 s
// and the controls return at 2.0 s, 0.3 s later.
constexpr float kPloughControlsDelay = 2.0f;
constexpr float kPluckerCameraDistance = 18.0f;
constexpr float kPluckerCameraHeight = 6.0f;
// The harvester stands taller than the cab of a tractor: from further and higher the camera sees
// the road and the goal over its grain tank instead of its back filling the view.
constexpr float kHarvesterCameraDistance = 14.0f;
constexpr float kHarvesterCameraHeight = 6.5f;

template <std::size_t N>
GameObject* ByNumber(const std::array<GameObject*, N>& objects, int number) {
    // Numbers count from 1, as missions and chores do: 2 picks objects[1], while 0 or N + 1 gives
    // nullptr instead of reading past the array.
    return number >= 1 && number <= static_cast<int>(N)
               ? objects[static_cast<std::size_t>(number - 1)]
               : nullptr;
}

SoundManager* Sound() {
    return SoundManager::instance;
}

// A vehicle set on a route starts facing its first marker a few metres off, so a play opens
// with the vehicle pointing down the road it is to take, not turning round on the spot.
constexpr float kFacingLookAhead = 3.0f;

// Looks through the route's children in order and turns the vehicle toward the first marker that
// is far enough away. When none qualifies, or either object is null, the vehicle keeps the heading
// it has.
void FaceAlongRoute(GameObject* vehicle, const GameObject* route) {
    if (!vehicle || !route) {
        return;
    }
    Transform& pose = vehicle->GetTransform();
    const glm::vec3 from = pose.Position();
    for (const GameObject* marker : route->Children()) {
        const glm::vec3 way = marker->GetTransform().Position() - from;
        // rfind from position 0 tests only the start of the name. Distance is compared squared and
        // without height: an offset of (1, 0, 2) gives 5, below 9, and is skipped, while (3, 0, 4)
        // gives 25 and is taken.
        if (marker->Name().rfind("Marker", 0) != 0 ||
            way.x * way.x + way.z * way.z < kFacingLookAhead * kFacingLookAhead) {
            continue;
        }
        const glm::vec3 euler = pose.EulerAngles();
        // Yaw is measured from +z toward +x, which is why x comes first: an offset of (3, 0, 4)
        // gives about 37 degrees. Pitch and roll are put back unchanged.
        pose.SetEulerAngles({euler.x, glm::degrees(std::atan2(way.x, way.z)), euler.z});
        return;
    }
}
}  // namespace

GameController::GameController() {
    // Invoke finds a method by its name, so the string registered here has to match the one
    // LevelCompleted passes.
    Invokable("ObjectiveCompletedPanel", &GameController::ObjectiveCompletedPanel);
    Invokable("OnclickReviveAds", &GameController::OnclickReviveAds);
}

void GameController::Awake() {
    instance = this;
    // Time starts at normal speed whatever scale was in force before this scene, since a scale of
    // 0 would hold the clock and the delayed calls.
    GetTime().SetTimeScale(1.0f);
    GetServices().prefs->SetInt(StringData::kScene,
                                static_cast<std::int32_t>(SceneMarker::Gameplay));
}

void GameController::Start() {
    // The order matters. AssignValues fills the numbers that play copies, ActivateVehicles sets
    // the camera target that the ghost is given, and relaxed must be read before SetTimer works
    // out the allowance from it.
    AssignValues();
    // A copy of what was started: SetKeyOnLevelCompleted may later change levelNumber and
    // isFarmChoresOpen, yet the result must be recorded under this play. A chore number of 0 marks
    // an ordinary level.
    play = isFarmChoresOpen ? PlayRecords::Play{missionNumber, levelNumber, fcIndex}
                            : PlayRecords::Play{missionNumber, levelNumber, 0};
    relaxed = PlayRecords(*GetServices().prefs).Relaxed();
    ActivateVehicles();
    const CameraManager* cameras = CameraManager::instance;
    if (ghostRunner) {
        ghostRunner->Begin(play, cameras && cameras->chaseCameraScript
                                     ? cameras->chaseCameraScript->target
                                     : nullptr);
    }
    // The clock runs from the moment the player can drive.
    SetTimer();
    // The driving hints point at the HUD's controls.
    if (onDrivingShown && UIManager::instance) {
        onDrivingShown();
    }
}

void GameController::Update() {
    // Measures the played time for the best-time record, apart from the countdown. It adds nothing
    // while play is off or after the finish, and nothing while the time scale is 0.
    if (playOn && !finished) {
        playSeconds += GetTime().DeltaTime();
    }
}

void GameController::OnDisable() {
    StopAllRoutines();
    // The clock's handle is cleared along with its routine, or StopTimer would later try to stop
    // one that is already gone.
    timerRoutine = 0;
}

void GameController::OnDestroy() {
    // Cleared only if it still points here, so that a newer controller which has already
    // registered itself in Awake is not wiped out by an older one's end.
    if (instance == this) {
        instance = nullptr;
    }
}

// ---- reading the play and setting the world up -------------------------------------------

void GameController::AssignValues() {
    const PreferenceStore& prefs = *GetServices().prefs;
    const StringData& keys = *StringData::instance;
    missionNumber = prefs.HasKey(keys.mission) ? prefs.GetInt(keys.mission) : 1;
    levelNumber = prefs.HasKey(keys.level) ? prefs.GetInt(keys.level) : 1;
    if (prefs.HasKey(keys.rent)) {
        rentPaid = prefs.GetInt(keys.rent);
    }
    // The mere presence of the FC key makes this a chore play; its value says which chore.
    // SetKeyOnLevelCompleted therefore deletes the key to leave the chores, and writing any number
    // there opens them.
    isFarmChoresOpen = prefs.HasKey(keys.FC);
    if (isFarmChoresOpen) {
        fcIndex = prefs.GetInt(keys.FC);
    }
    // A chore belongs to its own mission, whichever mission the player looked at last.
    if (isFarmChoresOpen && Campaign::IsChore(fcIndex)) {
        missionNumber = Campaign::ChoreMission(fcIndex);
    }
}

// Puts on the stage what this play needs: one real vehicle in place of its fake, the route or
// waypoints, the highlighted machine and the camera distance. A chore is handled first and
// returns, so levelNumber picks the set-up only for ordinary levels.
void GameController::ActivateVehicles() {
    UIManager* hud = UIManager::instance;
    GamePlayOn();
    Hud::Show(hud ? hud->gameplayPanel : nullptr, true);
    if (hud) {
        hud->SwitchControls();
    }
    if (isFarmChoresOpen) {
        FarmChoresWayPoints();
        const Campaign::Chore* chore = Campaign::ChoreRow(fcIndex);
        if (chore && chore->vehicle == Campaign::Vehicle::Tractor) {
            // The vehicle is turned before DriveReal shows it and hands it to the chase camera, so
            // neither starts from the old heading.
            FaceAlongRoute(realTractor, ChoreRoute());
            DriveReal(realTractor, fakeTractor);
            for (MeshRenderer* part : {tractorMesh, tyre1, tyre2, tyre3, tyre4}) {
                Highlight(part, dirtMaterial);
            }
            Hud::Show(hud ? hud->washTractor : nullptr, true);
            return;
        }
        FaceAlongRoute(realTrolley, ChoreRoute());
        DriveReal(realTrolley, fakeTrolley);
        SetCamera(kTrolleyCameraDistance, kTrolleyCameraHeight);
        if (fcIndex == Campaign::kFuelChore) {
            Hud::Show(hud ? hud->fuelTank : nullptr, true);
            if (onFuelChore) {
                onFuelChore();
            }
        }
        return;
    }
    switch (levelNumber) {
        case 1:
            DriveReal(realTractor, fakeTractor);
            Hud::Show(plough_Waypoints, true);
            Highlight(ploughMesh, ploughHighlight);
            break;
        case 3:
            // Level 3 works with the seeder's object wearing another model, then shares all of
            // level 2's set-up through the fallthrough. The model is swapped first so that the
            // highlight goes onto the mesh already changed.
            if (seederMesh && spreaderModel) {
                seederMesh->model = spreaderModel;
            }
            [[fallthrough]];
        case 2:
            DriveReal(realTractor, fakeTractor);
            Hud::Show(seeder_Waypoints, true);
            Highlight(seederMesh, seederHighlight);
            break;
        case 4:
            DriveReal(realTractor, fakeTractor);
            Hud::Show(canon_Waypoints, true);
            Highlight(waterCanonMesh, waterCanonHighlight);
            break;
        case 5:
            DriveReal(realTractor, fakeTractor);
            Hud::Show(sprayer_Waypoints, true);
            Highlight(sprayerMesh, sprayerHighlight);
            SetCameraDistance(kSprayCameraDistance);
            break;
        case Campaign::kHarvestLevel:
            LevelsWaypoints();
            if (Campaign::LevelVehicle(missionNumber, levelNumber) == Campaign::Vehicle::Tractor) {
                // Only the onion harvest moves the tractor here; in other cases the call returns
                // without effect. It comes before DriveReal so that the tractor already stands in
                // the yard when it is shown.
                StartAtPluckerYard();
                DriveReal(realTractor, fakeTractor);
            } else {
                DriveReal(realHarvester, fakeHarvester);
                SetCamera(kHarvesterCameraDistance, kHarvesterCameraHeight);
            }
            break;
        case 7:
            LevelsWaypoints();
            DriveReal(realTrolley, fakeTrolley);
            SetCamera(kTrolleyCameraDistance, kTrolleyCameraHeight);
            break;
        default:
            break;
    }
}

GameObject* GameController::MissionRoute() const {
    return ByNumber(std::array{mission1_waypoints, mission2_waypoints, mission3_waypoints,
                               mission4_waypoints, mission5_waypoints},
                    missionNumber);
}

GameObject* GameController::SellCropRoute() const {
    return ByNumber(std::array{mission1_SellCropWaypoints, mission2_SellCropWaypoints,
                               mission3_SellCropWaypoints, mission4_SellCropWaypoints,
                               mission5_SellCropWaypoints},
                    missionNumber);
}

GameObject* GameController::YoungCrop() const {
    return ByNumber(std::array{smallCrops_Wheat, smallCrops_Rice, smallCrops_Sunflower,
                               smallCrops_Onions, smallCrops_Cotton},
                    missionNumber);
}

GameObject* GameController::RipeCrop() const {
    return ByNumber(std::array{harvestingWheat, harvestingRice, harvestingSunflower,
                               harvestingOnions, harvestingCotton},
                    missionNumber);
}

GameObject* GameController::ChoreRoute() const {
    return ByNumber(
        std::array{FC1_waypoints, FC2_waypoints, FC3_waypoints, FC4_waypoints, FC5_waypoints,
                   FC6_waypoints, FC7_waypoints, FC8_waypoints, FC9_waypoints, FC10_waypoints},
        fcIndex);
}

// Shows the mission's own route, then adjusts it by level: selling swaps it for the selling route,
// harvesting adds the ripe crop and, for onions, the plucker. An unknown mission number shows
// nothing.
void GameController::LevelsWaypoints() {
    if (!Campaign::IsMission(missionNumber)) {
        return;
    }
    Hud::Show(MissionRoute(), true);
    if (levelNumber == Campaign::kSellLevel) {
        Hud::Show(SellCropRoute(), true);
        Hud::Show(MissionRoute(), false);
    } else if (levelNumber == Campaign::kHarvestLevel) {
        Hud::Show(RipeCrop(), true);
        if (missionNumber == Campaign::kOnionMission) {
            Hud::Show(pluckerMachine, true);
        }
    } else if (levelNumber == Campaign::kSprayLevel) {
        Hud::Show(YoungCrop(), true);
    }
}

void GameController::FarmChoresWayPoints() {
    Hud::Show(ChoreRoute(), true);
}

void GameController::DriveReal(GameObject* real, GameObject* fake) {
    Hud::Show(real, true);
    Hud::Show(fake, false);
    CameraManager* cameras = CameraManager::instance;
    if (cameras && cameras->chaseCameraScript) {
        // Start reads this target back and passes it to the ghost runner, so the vehicle driven
        // and the one recorded stay the same object.
        cameras->chaseCameraScript->target = real;
    }
}

void GameController::SetCamera(float distance, float height) {
    if (CameraManager::instance) {
        CameraManager::instance->SetChase(distance, height);
    }
}

void GameController::SetCameraDistance(float distance) {
    if (CameraManager::instance) {
        CameraManager::instance->SetChaseDistance(distance);
    }
}

void GameController::Highlight(MeshRenderer* mesh, const MaterialRef& material) {
    // A material that was not assigned leaves the mesh with the look it has.
    if (mesh && material) {
        mesh->SetMaterial(material);
    }
}

// ---- play on and off ---------------------------------------------------------------------

void GameController::GamePlayOn() {
    UIManager* hud = UIManager::instance;
    if (Sound()) {
        Sound()->DecreaseBackMusicVolume();
    }
    Hud::Show(hud ? hud->gameplayPanel : nullptr, true);
    KinematicsFalse();
    playOn = true;
    if (!Sound()) {
        return;
    }
    Sound()->VehicleSoundOn();
    // The harvester's noise returns only if its ignition shows as on, so play that resumes with
    // the machine idle stays quiet. The onion harvest is left out because HarvestorSwitchOn does
    // not start that sound there either.
    if (hud && Hud::Shown(hud->harvesterIgnitionOn) && !IsOnionHarvest()) {
        Sound()->HarvesterSoundOn();
    }
}

// Stops driving without touching the time scale: the bodies are frozen and playSeconds halts, but
// routines waiting in scaled time go on. A full standstill needs paused or hintsUp as well.
void GameController::GamePlayOff() {
    UIManager* hud = UIManager::instance;
    if (Sound()) {
        Sound()->BackgroundMusicOff();
    }
    Hud::Show(hud ? hud->gameplayPanel : nullptr, false);
    KinematicsTrue();
    playOn = false;
    if (!Sound()) {
        return;
    }
    Sound()->VehicleSoundOff();
    if (Sound()->cropCuttingSound && Sound()->cropCuttingSound->Enabled()) {
        Sound()->HarvesterSoundOff();
    }
}

void GameController::KinematicsTrue() {
    SetKinematic(true);
}

void GameController::KinematicsFalse() {
    SetKinematic(false);
}

void GameController::SetKinematic(bool kinematic) {
    // All three bodies are switched together, whichever one this play drives, so callers need not
    // know the vehicle.
    for (Rigidbody* body : {tractorRb, harvesterRb, trolleyRb}) {
        if (body) {
            body->SetKinematic(kinematic);
        }
    }
}

void GameController::ShowInterstitialGuarded() {
    if (!YandexInterstitial::instance) {
        return;
    }
    // An ad that throws is logged and dropped here, because OnClickPauseButton calls this first
    // and the pause itself must still happen.
    try {
        YandexInterstitial::instance->ShowInterstitial();
    } catch (const std::exception& error) {
        GetEngine().Log(std::string("Interstitial at pause failed: ") + error.what());
    }
}

void GameController::OnClickPauseButton() {
    ShowInterstitialGuarded();
    Hud::Show(UIManager::instance ? UIManager::instance->pausePanel : nullptr, true);
    GamePlayOff();
    paused = true;
    ApplyTimeScale();
}

void GameController::OnClickContinue() {
    Hud::Show(UIManager::instance ? UIManager::instance->pausePanel : nullptr, false);
    GamePlayOn();
    paused = false;
    ApplyTimeScale();
}

void GameController::HoldForHints(bool up) {
    // Pause and hints keep separate flags, and time runs only when both are down. If a hint closes
    // while the pause panel is up, paused still holds the scale at 0; closing the panel then
    // brings it back to 1.
    hintsUp = up;
    ApplyTimeScale();
}

// Behind the pause panel or a first-time hint nothing that waits in scaled time moves: the
// clock, the delayed calls and the vehicles stand still.
void GameController::ApplyTimeScale() {
    GetTime().SetTimeScale(paused || hintsUp ? 0.0f : 1.0f);
}

void GameController::ShowAd() {
    if (YandexInterstitial::instance) {
        YandexInterstitial::instance->ShowInterstitial();
    }
}

// The camera control steps through the driving views; the play's own chase is one of them.
void GameController::CameraPosition() {
    if (CameraManager::instance) {
        CameraManager::instance->NextDriveView();
    }
}

void GameController::ChangeTractorMaterial() {
    if (paintWashedTractor) {
        paintWashedTractor();
    }
}

// ---- completion --------------------------------------------------------------------------

void GameController::LevelCompleted() {
    Hud::Show(UIManager::instance ? UIManager::instance->gameplayPanel : nullptr, false);
    KinematicsTrue();
    // Progress is stored at once, not with the panel two seconds later, so a game closed during
    // the delay has already kept it.
    SetKeyOnLevelCompleted();
    if (canvasAudioListener) {
        canvasAudioListener->SetEnabled(true);
    }
    if (CameraManager::instance) {
        CameraManager::instance->LevelCompletedCamField();
    }
    Invoke("ObjectiveCompletedPanel", kCompletionPanelDelay);
}

// Stops the clock, records the result and moves the stored progress on. It may also change
// levelNumber and isFarmChoresOpen, and both ObjectiveCompletedPanel and OnClickNextLevel then
// work from the changed values.
void GameController::SetKeyOnLevelCompleted() {
    // A completed play keeps no clock: it must not fail over the completion panel.
    StopTimer();
    RecordFinish();
    PreferenceStore& prefs = *GetServices().prefs;
    const StringData& keys = *StringData::instance;
    if (!isFarmChoresOpen) {
        prefs.SetInt(StringData::LevelCompletionKey(missionNumber, levelNumber),
                     StringData::LevelCompletionValue(missionNumber, levelNumber));
        if (levelNumber == Campaign::kChoresAfterLevel) {
            // Finishing this level opens the mission's chores: the next play finds the FC key and
            // starts as a chore. fcIndex is not changed, which keeps this play's award that of a
            // level.
            prefs.SetInt(keys.FC, Campaign::FirstChore(missionNumber));
            isFarmChoresOpen = true;
        }
        return;
    }
    const std::string choreKey = StringData::ChoreCompletionKey(fcIndex);
    prefs.SetInt(choreKey, fcIndex);
    prefs.DeleteKey(keys.FC);
    // Odd chores are the first of a pair. Finishing chore 3 stores 4 as the next one and stops
    // here; finishing chore 4 leaves the FC key deleted and goes on to close the pair.
    if (prefs.GetInt(choreKey) % 2 != 0) {
        prefs.SetInt(keys.FC, fcIndex + 1);
        return;
    }
    // The second chore of a pair finishes the mission's level 5 again and counts as level 6.
    levelNumber = Campaign::kChoresAfterLevel;
    prefs.SetInt(StringData::LevelCompletionKey(missionNumber, levelNumber),
                 StringData::LevelCompletionValue(missionNumber, levelNumber));
    isFarmChoresOpen = false;
    // With the chore flag down and the level moved on by one, ObjectiveCompletedPanel pays this
    // chore as that next level, and OnClickNextLevel no longer takes the branch that leads to the
    // chores.
    levelNumber = Campaign::kChoresAfterLevel + 1;
}

// Stars come from the clock as it stood at the finish; a revived play, whose clock ran out,
// earns the one star of finishing.
void GameController::RecordFinish() {
    // The first finish is the one that counts. The flag also stops playSeconds in Update, so the
    // time recorded cannot grow while the panel waits.
    if (finished) {
        return;
    }
    finished = true;
    const Campaign::Chore* chore = Campaign::ChoreRow(play.chore);
    const Campaign::Mission* mission = Campaign::MissionRow(play.mission);
    // A chore play needs a known chore; any other needs a known mission and a valid level.
    // Otherwise nothing is recorded and finish stays as it was, which also guards the mission
    // pointer read below.
    if (!(play.chore > 0 ? chore != nullptr : mission && Campaign::IsLevel(play.level))) {
        return;
    }
    const int stars = Campaign::Stars(chore ? chore->stars : mission->stars,
                                      static_cast<int>(timeCounter), relaxed);
    PlayRecords records(*GetServices().prefs);
    // A new best's ghost is stored before the best time it races: the game can be killed between
    // any two writes, and a best time left without its ghost would stay without one until a
    // faster run. The other way round, the replayed play is that new best again and writes both.
    const PlayRecords::Finish expected{stars, relaxed, playSeconds, records.BestTime(play)};
    if (ghostRunner && expected.NewBest()) {
        ghostRunner->Keep();
    }
    // Keeps the result for ObjectiveCompletedPanel, which hands it to the stars when there is at
    // least one.
    finish = records.Record(play, stars, relaxed, playSeconds);
}

void GameController::StartAtPluckerYard() {
    if (!IsOnionHarvest() || !realTractor || !pluckerYard) {
        return;
    }
    realTractor->GetTransform().SetPosition(pluckerYard->GetTransform().Position());
}

bool GameController::IsOnionHarvest() const {
    return missionNumber == Campaign::kOnionMission && levelNumber == Campaign::kHarvestLevel;
}

int GameController::PerLevelXp() const {
    return Campaign::LevelXp(missionNumber, levelNumber);
}

// Runs by name from LevelCompleted's delayed call, after SetKeyOnLevelCompleted has settled the
// numbers. The award is worked out once, so the amount given to the wallet and the one written on
// the panel agree.
void GameController::ObjectiveCompletedPanel() {
    UIManager* hud = UIManager::instance;
    CameraManager* cameras = CameraManager::instance;
    Hud::Show(hud ? hud->objectiveCompletePanel : nullptr, true);
    if (cameras) {
        Hud::Show(cameras->mainCamera ? &cameras->mainCamera->Owner() : nullptr, false);
        Hud::Show(cameras->cropDropCamera, false);
    }
    if (canvasAudioListener) {
        canvasAudioListener->SetEnabled(true);
    }
    if (Sound()) {
        Sound()->BackgroundMusicOff();
    }

    // Completing level 5 opens the first chore of the pair, but the award is still the level's:
    // only a play that began as a chore is paid as one. The panel shows what the wallet gains.
    const std::int64_t gain = isFarmChoresOpen && fcIndex >= 1
                                  ? Campaign::ChoreXpGain(fcIndex)
                                  : Campaign::LevelXpGain(missionNumber, levelNumber);
    if (Wallet::instance) {
        Wallet::instance->EarnXp(gain);
    }
    if (Sound()) {
        Sound()->ObjectiveCompleted();
    }
    if (hud) {
        Hud::WriteAmount(hud->xpGainedText, gain);
        Hud::Write(hud->rentPaidText, std::to_string(rentPaid));
    }
    if (completionStars && finish.stars > 0) {
        completionStars->Award(finish);
    }
    // The ad comes last and is not guarded here, so the award is already paid and shown if the
    // call throws.
    ShowAd();
}

// ---- leading on --------------------------------------------------------------------------

void GameController::OnClickNextLevel(const std::string& sceneName) {
    UIManager* hud = UIManager::instance;
    PreferenceStore& prefs = *GetServices().prefs;
    const StringData& keys = *StringData::instance;
    Hud::Show(hud ? hud->objectiveCompletePanel : nullptr, false);
    // Chooses where the player goes by levelNumber as completion left it. The chores' level leads
    // to the chore selection, the selling level opens a mission panel and loads no scene, and the
    // others lead to the mission's level selection.
    if (levelNumber == Campaign::kChoresAfterLevel) {
        Hud::Show(loadingPanel, true);
        // Stored before the load, since the request has to outlive this scene's objects.
        prefs.SetInt(keys.farmChoreSelection, 1);
        GetEngine().LoadScene(sceneName);
        return;
    }
    if (levelNumber == Campaign::kSellLevel) {
        Hud::Show(hud ? (missionNumber == Campaign::kMissions ? hud->allMissionCompleted
                                                              : hud->missionCompletedPanel)
                      : nullptr,
                  true);
        if (Sound()) {
            Sound()->MissionCompleted();
        }
        return;
    }
    prefs.SetInt(keys.levelSelection, missionNumber);
    GetEngine().LoadScene(sceneName);
}

void GameController::LoadScene(const std::string& sceneIndex) {
    // Leaving from the pause panel would otherwise carry a time scale of 0 into the load.
    GetTime().SetTimeScale(1.0f);
    Hud::Show(loadingPanel, true);
    GetEngine().LoadSceneAsync(sceneIndex);
}

void GameController::OnClickMainMenu(const std::string& sceneIndex) {
    LoadScene(sceneIndex);
}

void GameController::OnClickTryAgain(const std::string& sceneIndex) {
    LoadScene(sceneIndex);
}

void GameController::OpenFarmChores(const std::string& sceneIndex) {
    PreferenceStore& prefs = *GetServices().prefs;
    const StringData& keys = *StringData::instance;
    Hud::Show(loadingPanel, true);
    prefs.SetInt(keys.missionSelection, 1);
    prefs.SetInt(keys.farmChoreSelection, 1);
    LoadScene(sceneIndex);
}

// ---- the clock, failure and revive -------------------------------------------------------

void GameController::SetTimer() {
    const Campaign::Chore* chore = Campaign::ChoreRow(fcIndex);
    const Campaign::Mission* mission = Campaign::MissionRow(missionNumber);
    // A chore has its own allowance, and the levels of a mission share the mission's. If no row
    // fits, missionTime keeps the value it had.
    if (isFarmChoresOpen && chore) {
        missionTime = Campaign::Allowance(chore->seconds, relaxed);
    } else if (!isFarmChoresOpen && levelNumber <= Campaign::kLevels && mission) {
        missionTime = Campaign::Allowance(mission->seconds, relaxed);
    }
    // Unless a hint that opened at set-up holds the play, the clock runs at once.
    ApplyTimeScale();
    totalReviveCoins = Campaign::kReviveCoins;
    timeCounter = static_cast<float>(missionTime);
    timerCoroutine = TimerCoroutine();
    // The number of ticks the routine will make, read when it runs, so it must be set before
    // StartRoutine. timeCounter starts equal to it and counts down, while this one stays fixed.
    currentLevelTime = timeCounter;
    // Ends a clock that may still be running, so that two never count down the same timeCounter.
    StopTimer();
    timerRoutine = StartRoutine(std::move(timerCoroutine));
}

Routine GameController::TimerCoroutine() {
    UIManager* hud = UIManager::instance;
    Hud::Show(hud ? hud->TimerStartPanel : nullptr, true);
    const WaitForSeconds tick(kTick);
    for (int t = 0; static_cast<float>(t) < currentLevelTime; ++t) {
        // Each second first waits until no help panel is open, so reading costs no time. The tick
        // itself is in scaled time, so a pause stops it too; a panel that opens in the middle of a
        // tick does not stop that tick.
        co_await WaitUntil([this] { return !HelpShowing(); });
        co_await tick;
        timeCounter -= 1.0f;
        // With 75 seconds left, minutes is 1 and seconds is 15, and the text reads "01:15".
        minutes = std::floor(timeCounter / 60.0f);
        seconds = std::floor(std::fmod(timeCounter, 60.0f));
        char text[32];
        std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(minutes),
                      static_cast<int>(seconds));
        Hud::Write(hud ? hud->timerText : nullptr, text);
        // Must follow the write, as it reads the text from the screen. At "00:00" it ends the
        // pulse, which StopTimer will not do below because the handle is cleared first.
        TimerAnimation();
        // Exact comparison works since the counter starts whole and drops by 1 each time. An
        // allowance of 90 reaches 0 on the ninetieth tick, the loop's last.
        if (timeCounter == 0.0f) {
            // Cleared before the failure, because OnMissionFailed calls StopTimer, which would
            // otherwise stop the very routine it is running in.
            timerRoutine = 0;
            OnMissionFailed();
        }
    }
    timerRoutine = 0;
}

bool GameController::HelpShowing() const {
    const UIManager* hud = UIManager::instance;
    if (!hud) {
        return false;
    }
    // These are the panels that hold the clock. A new help panel has to be listed here if reading
    // it should cost no time.
    for (const GameObject* panel :
         {hud->attachMachinePanel, hud->fieldGuidelinesPanel, hud->NextGuidelinesPanel}) {
        if (panel && panel->ActiveSelf()) {
            return true;
        }
    }
    return false;
}

void GameController::TimerAnimation() {
    const UIManager* hud = UIManager::instance;
    if (!hud || !hud->timerText) {
        return;
    }
    // The text is first written after a second has passed, so an allowance of 11 or more reaches
    // "00:10" and starts the pulse, while one of 10 begins at "00:09" and never does.
    if (hud->timerText->text == kCountdownStart) {
        SetCountdownPulse(true);
    } else if (hud->timerText->text == kCountdownEnd) {
        SetCountdownPulse(false);
    }
}

void GameController::SetCountdownPulse(bool on) {
    const UIManager* hud = UIManager::instance;
    Animation* pulse =
        hud && hud->timerPanel ? hud->timerPanel->GetComponent<Animation>() : nullptr;
    if (pulse) {
        pulse->SetEnabled(on);
    }
    if (!Sound()) {
        return;
    }
    if (on) {
        Sound()->TimerCountdownStart();
    } else {
        Sound()->TimerCountdownStop();
    }
}

void GameController::StopTimer() {
    if (timerRoutine == 0) {
        return;
    }
    StopRoutine(timerRoutine);
    timerRoutine = 0;
    const UIManager* hud = UIManager::instance;
    Animation* pulse =
        hud && hud->timerPanel ? hud->timerPanel->GetComponent<Animation>() : nullptr;
    // The pulse and its sound are ended only if the countdown had begun, so stopping the clock
    // early in a play makes no call to the sound manager.
    if (pulse && pulse->Enabled()) {
        SetCountdownPulse(false);
    }
}

void GameController::OnMissionFailed() {
    // A play that failed by other means (the eggs dropped) must not fail again at zero.
    StopTimer();
    UIManager* hud = UIManager::instance;
    Hud::Show(hud ? hud->TimerStartPanel : nullptr, false);
    // Dropped eggs cannot be bought back: this chore goes straight to the failed panel, while
    // every other play is offered a revive.
    if (isFarmChoresOpen && fcIndex == Campaign::kEggChore) {
        GamePlayOff();
        if (Sound()) {
            Sound()->VehicleSoundOff();
            Sound()->MissionFailedSound();
        }
        Hud::Show(hud ? hud->failedPanel : nullptr, true);
        return;
    }
    Hud::Show(hud ? hud->revivePanel : nullptr, true);
    Hud::Write(hud ? hud->reviveCoinsText : nullptr, std::to_string(totalReviveCoins));
    if (Sound()) {
        Sound()->ReviveSound();
    }
    GamePlayOff();
    if (Sound()) {
        Sound()->VehicleSoundOff();
    }
}

void GameController::MissionFailedFun() {
    Hud::Show(UIManager::instance ? UIManager::instance->failedPanel : nullptr, true);
}

void GameController::OnClickReviveCoins() {
    UIManager* hud = UIManager::instance;
    Hud::Show(hud ? hud->revivePanel : nullptr, false);
    // Remembers that the coins ran short over a revive. AttachMachineHelp opens the same
    // notEnoughCoins panel, and CloseNotEnoughCoins uses this flag to bring back the revive offer
    // only when it came from here.
    reviveRefused = !Wallet::instance || !Wallet::instance->Spend(totalReviveCoins);
    if (reviveRefused) {
        Hud::Show(hud ? hud->notEnoughCoins : nullptr, true);
        if (Sound()) {
            Sound()->NoCoins();
        }
        return;
    }
    // Play goes on without a clock: OnMissionFailed stopped it and nothing here starts it again,
    // so timeCounter keeps its value until the finish.
    GamePlayOn();
    if (Sound()) {
        Sound()->LoanReceived();
    }
}

void GameController::CloseNotEnoughCoins() {
    UIManager* hud = UIManager::instance;
    Hud::Show(hud ? hud->notEnoughCoins : nullptr, false);
    if (reviveRefused) {
        reviveRefused = false;
        Hud::Show(hud ? hud->revivePanel : nullptr, true);
    }
}

void GameController::OnclickReviveAds() {
    Hud::Show(UIManager::instance ? UIManager::instance->revivePanel : nullptr, false);
    GamePlayOn();
}

void GameController::StartTimerCoroutine() {}

void GameController::StopTimerCoroutine() {
    StopTimer();
}

// ---- machine help and the field entrance -------------------------------------------------

void GameController::AttachMachineHelp() {
    UIManager* hud = UIManager::instance;
    Hud::Show(hud ? hud->vehicleControls : nullptr, false);
    GamePlayOff();
    Hud::Show(hud ? hud->attachMachinePanel : nullptr, true);
    const std::array<const std::string*, 5> texts{
        &ploughAttachInstruction, &seederAttachInstruction, &fertilizerAttachInstruction,
        &waterTankerAttachInstruction, &sprayerAttachInstruction};
    const std::array<GameObject*, 5> gifs{plough_Gif, seeder_Gif, fertilizer_Gif, canon_Gif,
                                          sprayer_Gif};
    if (levelNumber >= 1 && levelNumber <= 5) {
        // Both tables are in level order from level 1, so level 3 reads row 2, the fertilizer's
        // text and animation. Levels beyond 5 have no row and keep the panel as it is.
        const auto row = static_cast<std::size_t>(levelNumber - 1);
        Hud::Write(attachMachineText, *texts[row]);
        Hud::Show(gifs[row], true);
    }
    PreferenceStore& prefs = *GetServices().prefs;
    const StringData& keys = *StringData::instance;
    if (!prefs.HasKey(keys.machineRent)) {
        return;
    }
    const int rent = prefs.GetInt(keys.machineRent);
    // The price is written before the payment is tried, so the panel shows it even when the wallet
    // cannot cover it.
    Hud::Write(hud ? hud->attachMachineRent : nullptr, std::to_string(rent));
    if (!Wallet::instance || !Wallet::instance->Spend(rent)) {
        // The machine is lent all the same: play goes on, and the wallet stays at what it holds.
        Hud::Show(hud ? hud->notEnoughCoins : nullptr, true);
        if (Sound()) {
            Sound()->NoCoins();
        }
    }
}

void GameController::ShowHelpAnimations(bool shown) {
    for (GameObject* gif : {plough_Gif, seeder_Gif, fertilizer_Gif, canon_Gif, sprayer_Gif}) {
        Hud::Show(gif, shown);
    }
}

void GameController::AttachMachineHelpClose() {
    UIManager* hud = UIManager::instance;
    Hud::Show(hud ? hud->attachMachinePanel : nullptr, false);
    GamePlayOn();
    // Hides all five animations, so it need not know which level's was opened.
    ShowHelpAnimations(false);
    Hud::Show(hud ? hud->vehicleControls : nullptr, true);
    if (Sound()) {
        Sound()->OkSound();
    }
}

void GameController::FieldEnter() {
    UIManager* hud = UIManager::instance;
    Hud::Show(hud ? hud->fieldGuidelinesPanel : nullptr, true);
    Hud::Show(hud ? hud->vehicleControls : nullptr, false);
    FieldEnterText();
    // Only the bodies are frozen here, not the whole play as in GamePlayOff: the gameplay panel,
    // playOn and the sounds stay as they are. KinematicsFalse in loads() releases them.
    KinematicsTrue();
    if (levelNumber == Campaign::kHarvestLevel) {
        Hud::Show(MissionRoute(), false);
    }
    StartRoutine(PlayAd());
}

void GameController::FieldEnterText() {
    const std::array<const std::string*, 7> texts{
        &ploughing_FieldInstruction, &seeding_FieldInstruction,  &fertilizing_FieldInstruction,
        &watering_FieldInstruction,  &spraying_FieldInstruction, &harvesting_FieldInstruction,
        &loadCrop_FieldInstruction};
    // The level check keeps the index within the seven texts, which must stay in level order.
    if (!Campaign::IsLevel(levelNumber) || !UIManager::instance) {
        return;
    }
    Hud::Write(UIManager::instance->fieldEnterText,
               *texts[static_cast<std::size_t>(levelNumber - 1)]);
}

// Counted from entering the field, the ad comes at 2 s and the second panel replaces the first at
// 3 s. There is no wait between hiding one and showing the other, so the clock finds no gap in
// which to run.
Routine GameController::PlayAd() {
    if (Sound()) {
        Sound()->ObjectiveCompleted();
    }
    co_await WaitForSeconds(kFieldAdDelay);
    ShowAd();
    co_await WaitForSeconds(kNextGuidelinesDelay);
    UIManager* hud = UIManager::instance;
    Hud::Show(hud ? hud->fieldGuidelinesPanel : nullptr, false);
    Hud::Show(hud ? hud->NextGuidelinesPanel : nullptr, true);
}

void GameController::FieldGuidelinesPanelClose() {
    StartRoutine(loads());
}

// Ends the field's introduction after a short wait: the controls and progress bar appear, the
// bodies are freed, and the ignition or the tractor's handle is offered. onMachineReady comes
// last, when everything it might point at is already shown.
Routine GameController::loads() {
    co_await WaitForSeconds(kReadyDelay);
    UIManager* hud = UIManager::instance;
    Hud::Show(hud ? hud->NextGuidelinesPanel : nullptr, false);
    Hud::Show(hud ? hud->vehicleControls : nullptr, true);
    Hud::Show(hud ? hud->progressBar : nullptr, true);
    if (Sound()) {
        Sound()->OkSound();
    }
    KinematicsFalse();
    Hud::Show(levelNumber == Campaign::kHarvestLevel ? harvestorIgnition : tractorHandle, true);
    if (onMachineReady) {
        onMachineReady();
    }
}

// ---- the machine at work -----------------------------------------------------------------

void GameController::MachineFuncStart() {
    // This flag is what lets FieldArrows count checkpoints. The levels not listed only set it; the
    // harvest has its own pair, HarvestorSwitchOn and HarvestorSwitchOff.
    collection = true;
    switch (levelNumber) {
        case 1:
            CamPosPloghAnimON();
            break;
        case 2:
            StartSeeding();
            break;
        case 3:
            StartFertilizing();
            break;
        case 4:
            StartCanon();
            break;
        case 5:
            StartSpraying();
            break;
        default:
            break;
    }
}

void GameController::MAchineFuncStop() {
    // Checkpoints driven over from now on stay in the field, since FieldArrows returns before
    // switching them off, and can be collected once the machine runs again.
    collection = false;
    switch (levelNumber) {
        case 1:
            CamPosPloghAnimOFF();
            break;
        case 2:
            StopSeeding();
            break;
        case 3:
            StopFertilizing();
            break;
        case 4:
            StopCanon();
            break;
        case 5:
            StopSpraying();
            break;
        default:
            break;
    }
}

void GameController::SetTrails(GameObject* machine, bool on) {
    // A machine that is null or carries no TrailManager is passed over.
    TrailManager* trails = machine ? machine->GetComponent<TrailManager>() : nullptr;
    if (!trails) {
        return;
    }
    if (on) {
        trails->StartEmiting();
    } else {
        trails->StopEmitting();
    }
}

// Starts the plough in steps: the controls are taken away while it moves, then two independent
// routines bring on the trails and give the controls back.
void GameController::CamPosPloghAnimON() {
    if (Sound()) {
        Sound()->VehicleON();
    }
    Hud::Show(UIManager::instance ? UIManager::instance->vehicleControls : nullptr, false);
    if (StartMachine* tilt = plough ? plough->GetComponent<StartMachine>() : nullptr) {
        tilt->StartingMachine();
        tilt->StopHere();
    }
    StartRoutine(StartEmitting());
    StartRoutine(StartGamePlay());
}

void GameController::CamPosPloghAnimOFF() {
    if (Sound()) {
        Sound()->VehicleOFF();
    }
    SetTrails(plough, false);
    StopEmitting();
}

Routine GameController::StartEmitting() {
    co_await WaitForSeconds(kPloughTrailDelay);
    if (levelNumber == 1) {
        SetTrails(plough, true);
    }
}

// Works on the plough's StartMachine, not on its trails; those are ended by SetTrails in
// CamPosPloghAnimOFF just before this is called.
void GameController::StopEmitting() {
    if (StartMachine* tilt = plough ? plough->GetComponent<StartMachine>() : nullptr) {
        tilt->StopMachine();
        tilt->StopHere();
    }
}

Routine GameController::StartGamePlay() {
    co_await WaitForSeconds(kPloughControlsDelay);
    Hud::Show(UIManager::instance ? UIManager::instance->vehicleControls : nullptr, true);
}

void GameController::StartSeeding() {
    Hud::Show(seedParticles, true);
    Hud::Show(UIManager::instance ? UIManager::instance->vehicleControls : nullptr, true);
}

void GameController::StopSeeding() {
    Hud::Show(seedParticles, false);
}

void GameController::StartFertilizing() {
    // The trails come from the seeder because level 3 drives that same object with its model
    // changed.
    SetTrails(seeder, true);
    Hud::Show(UIManager::instance ? UIManager::instance->vehicleControls : nullptr, true);
}

void GameController::StopFertilizing() {
    SetTrails(seeder, false);
}

void GameController::StartCanon() {
    Hud::Show(waterParticles, true);
    Hud::Show(UIManager::instance ? UIManager::instance->vehicleControls : nullptr, true);
}

void GameController::StopCanon() {
    Hud::Show(waterParticles, false);
}

void GameController::StartSpraying() {
    Hud::Show(sprayParticles, true);
    Hud::Show(UIManager::instance ? UIManager::instance->vehicleControls : nullptr, true);
}

void GameController::StopSpraying() {
    Hud::Show(sprayParticles, false);
}

void GameController::HarvestorSwitchOn() {
    collection = true;
    // Onions are pulled by the plucker behind the tractor, so this case runs its animation and
    // draws the camera back to 18 and 6, and leaves the harvester's sound and cutter alone.
    if (IsOnionHarvest()) {
        const auto plucking = pluckerMachine ? pluckerMachine->GetComponentsInChildren<Animation>()
                                             : std::vector<Animation*>{};
        if (!plucking.empty()) {
            // Only the first animation found is switched, and HarvestorSwitchOff picks it in the
            // same way, so the two act on the same one.
            plucking.front()->SetEnabled(true);
        }
        SetCamera(kPluckerCameraDistance, kPluckerCameraHeight);
        return;
    }
    if (Sound()) {
        Sound()->HarvesterSoundOn();
    }
    if (auto* cutter =
            harvesterCutter ? harvesterCutter->GetComponent<HarvesterCutterRotation>() : nullptr) {
        cutter->SetEnabled(true);
    }
}

void GameController::HarvestorSwitchOff() {
    collection = false;
    if (IsOnionHarvest()) {
        const auto plucking = pluckerMachine ? pluckerMachine->GetComponentsInChildren<Animation>()
                                             : std::vector<Animation*>{};
        if (!plucking.empty()) {
            plucking.front()->SetEnabled(false);
        }
        // The camera is not moved back: it keeps the distance set when the plucker was switched
        // on.
        return;
    }
    if (Sound()) {
        Sound()->HarvesterSoundOff();
    }
    if (auto* cutter =
            harvesterCutter ? harvesterCutter->GetComponent<HarvesterCutterRotation>() : nullptr) {
        cutter->SetEnabled(false);
    }
}

void GameController::OnClickGrains() {
    // The flag is static, shared by all checkpoint helpers, so this needs no reference to a
    // particular one.
    CheckpointHelper::CollectCheckPoint = true;
}

}  // namespace fw
