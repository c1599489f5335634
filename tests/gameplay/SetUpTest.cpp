/*
 * Boots the gameplay scene with chosen stored values and checks what the level opens with: the
 * vehicle the camera follows, the routes, materials and panels on show, and how pausing freezes
 * and resumes it. Missions go through the fixture's Play, while the chore, panel and pump tests
 * build a HeadlessGame of their own and fill its store before booting. The controllers are then
 * reached through their static instances, so these may only be read after the boot.
 */
#include <glm/geometric.hpp>

#include "ads/YandexInterstitial.h"
#include "gameplay/GameplayFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "platform/vehicle/FollowCamera.h"
#include "scenes/HaulingSetUp.h"
#include "sound/SoundManager.h"

namespace fw {
namespace {

using SetUpTest = GameplayFixture;

// Goes through the camera manager's instance, so a game must have been booted first.
GameObject* Target() {
    return CameraManager::instance->chaseCameraScript->target;
}

// An empty store has to fall back to mission 1, level 1, with the drivable tractor shown in place
// of the fake one and its body left to the physics.
TEST_F(SetUpTest, FreshStorePlaysMissionOneLevelOneWithTheTractorAndPlough) {
    Play();
    EXPECT_EQ(controller->missionNumber, 1);
    EXPECT_EQ(controller->levelNumber, 1);
    EXPECT_FALSE(controller->isFarmChoresOpen);
    EXPECT_EQ(Stored("Scene"), 2);
    EXPECT_TRUE(game.IsActive("Routes/PloughWaypoints"));
    EXPECT_EQ(controller->ploughMesh->SharedMaterial(), controller->ploughHighlight);
    EXPECT_TRUE(controller->realTractor->ActiveInHierarchy());
    EXPECT_FALSE(controller->fakeTractor->ActiveInHierarchy());
    EXPECT_EQ(Target(), controller->realTractor);
    EXPECT_FALSE(controller->tractorRb->IsKinematic());
    EXPECT_TRUE(hud->gameplayPanel->ActiveInHierarchy());
}

// This harvest is the exception among the level 6 ones: the tractor does it with the plucker, so
// the harvester stays hidden and its cutter must not be heard.
TEST_F(SetUpTest, OnionHarvestDrivesTheTractorWithThePluckerAndNoCutterSound) {
    Play({{"Mission", 4}, {"Level", 6}});
    EXPECT_EQ(Target(), controller->realTractor);
    EXPECT_FALSE(controller->realHarvester->ActiveInHierarchy());
    EXPECT_TRUE(controller->harvestingOnions->ActiveInHierarchy());
    EXPECT_TRUE(controller->pluckerMachine->ActiveInHierarchy());
    EXPECT_TRUE(controller->mission4_waypoints->ActiveInHierarchy());
    EXPECT_FALSE(SoundManager::instance->cropCuttingSound->IsPlaying());
}

TEST_F(SetUpTest, ChoreSetUps) {
    struct Case {
        int chore;
        // A pointer to member, because the table is written before the case's controller exists;
        // it is resolved against the live one after the boot.
        GameObject* GameController::*vehicle;
        float distance;
        float height;
    };
    const float laidOutHeight = 3.7f;
    for (const Case& c : {Case{8, &GameController::realTrolley, 14.7f, 4.0f},
                          Case{10, &GameController::realTractor, 10.1f, laidOutHeight}}) {
        SCOPED_TRACE(c.chore);
        SceneRegistry registry;
        RegisterAllScenes(registry);
        HeadlessGame local(registry, {.ads = &ads});
        SeeThePlayHints(local.Prefs());
        // Stored before the boot, as the chore to open is chosen from it.
        local.Prefs().SetInt("FC", c.chore);
        ASSERT_TRUE(local.Boot("gameplay"));
        // Two steps let the set-up run before anything is read.
        local.Step(2);
        GameController& g = *GameController::instance;
        EXPECT_TRUE(g.isFarmChoresOpen);
        EXPECT_EQ(Target(), g.*c.vehicle);
        EXPECT_TRUE((g.*c.vehicle)->ActiveInHierarchy());
        EXPECT_FLOAT_EQ(CameraManager::instance->chaseCameraScript->distance, c.distance);
        EXPECT_FLOAT_EQ(CameraManager::instance->chaseCameraScript->height, c.height);
        // Comparing with the chore number checks both sides: chore 8 must show the fuel tank and
        // chore 10 must not, and the other way round for the wash panel.
        EXPECT_EQ(UIManager::instance->fuelTank->ActiveInHierarchy(), c.chore == 8);
        EXPECT_EQ(UIManager::instance->washTractor->ActiveInHierarchy(), c.chore == 10);
        // Only the tractor to be washed wears the dirt; for chore 8 the same line demands that it
        // does not.
        EXPECT_EQ(g.tractorMesh->SharedMaterial() == g.dirtMaterial, c.chore == 10);
        EXPECT_EQ(g.tyre3->SharedMaterial() == g.dirtMaterial, c.chore == 10);
        EXPECT_TRUE(local.IsActive("Routes/FC" + std::to_string(c.chore) + "Waypoints"));
    }
}

TEST_F(SetUpTest, PanelsThatStopPlayDrawOverEveryPartOfTheHud) {
    SceneRegistry registry;
    RegisterAllScenes(registry);
    HeadlessGame local(registry, {.ads = &ads});
    SeeThePlayHints(local.Prefs());
    ASSERT_TRUE(local.Boot("gameplay"));
    // Siblings on a canvas are drawn in order, so the one with the higher index covers the one
    // with the lower.
    const auto drawn = [&local](const char* name) {
        return local.Find(std::string("Canvas/") + name)->GetTransform().SiblingIndex();
    };
    // Each of the six parts is held against each of the three covers, 18 pairs in all, so a panel
    // moved in the canvas shows up by name.
    for (const char* hud : {"GameplayPanel", "FuelTank", "WashTractor", "MilkingCows", "RefillFuel",
                            "AttachMachinePanel"}) {
        for (const char* cover : {"ObjectiveCompletePanel", "RevivePanel", "FailedPanel"}) {
            EXPECT_LT(drawn(hud), drawn(cover)) << hud << " over " << cover;
        }
    }
    // The fade has to hide the failed panel too, and the loading panel has to stay visible over
    // the fade.
    EXPECT_LT(drawn("FailedPanel"), drawn("ScreenFade"));
    EXPECT_LT(drawn("ScreenFade"), drawn("LoadingPanel"));
}

TEST_F(SetUpTest, ThePumpStandsAtTheRefuellingChoresLoader) {
    SceneRegistry registry;
    RegisterAllScenes(registry);
    HeadlessGame local(registry, {.ads = &ads});
    SeeThePlayHints(local.Prefs());
    ASSERT_TRUE(local.Boot("gameplay"));
    const GameObject* pump = local.Find("Routes/FC8Waypoints/FuelStation/Pump");
    ASSERT_NE(pump, nullptr);
    // Near is enough: the pump may stand up to 5 units from the loading spot, measured in all
    // three axes.
    EXPECT_LT(glm::distance(pump->GetTransform().Position(), HaulingSetUp::ChoreLoaderSpot(8)),
              5.0f);
    EXPECT_EQ(local.Find("Pump"), nullptr);  // nothing of the station is left at the origin
}

// Both routes belong to mission 2, so showing the selling one is not enough; the field's own must
// be off as well.
TEST_F(SetUpTest, SellingTheCropShowsTheSellRouteOnly) {
    Play({{"Mission", 2}, {"Level", 7}});
    EXPECT_EQ(Target(), controller->realTrolley);
    EXPECT_TRUE(controller->mission2_SellCropWaypoints->ActiveInHierarchy());
    EXPECT_FALSE(controller->mission2_waypoints->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(CameraManager::instance->chaseCameraScript->distance, 14.7f);
}

TEST_F(SetUpTest, PauseStopsPlayAndContinueResumesIt) {
    Play();
    SoundManager& sound = *SoundManager::instance;
    // The playing volume, which pausing must take to zero and continuing must bring back.
    EXPECT_FLOAT_EQ(sound.audioSource->Volume(), 0.01f);
    ASSERT_TRUE(Press("Canvas/GameplayPanel/PauseButton"));
    EXPECT_TRUE(game.IsActive("Canvas/PausePanel"));
    EXPECT_FALSE(game.IsActive("Canvas/GameplayPanel"));
    // A kinematic body is not moved by forces, which is how the pause holds the tractor.
    EXPECT_TRUE(controller->tractorRb->IsKinematic());
    EXPECT_FLOAT_EQ(sound.audioSource->Volume(), 0.0f);
    // Pausing also asks for an advertisement. None is ready here, and only that part of the
    // message is looked for, whatever stands round it.
    EXPECT_NE(YandexInterstitial::instance->message.Text().find("Interstitial is not ready yet"),
              std::string::npos);
    ASSERT_TRUE(Press("Canvas/PausePanel/Continue"));
    EXPECT_FALSE(game.IsActive("Canvas/PausePanel"));
    EXPECT_TRUE(game.IsActive("Canvas/GameplayPanel"));
    EXPECT_FALSE(controller->tractorRb->IsKinematic());
    EXPECT_FLOAT_EQ(sound.audioSource->Volume(), 0.01f);
}

TEST_F(SetUpTest, PedalsDriveTheTractorAndPauseFreezesIt) {
    Play();
    const glm::vec3 start = controller->realTractor->GetTransform().Position();
    ASSERT_TRUE(controls.Hold("Canvas/GameplayPanel/VehicleControls/Accelerator"));
    game.StepSeconds(2.0f);
    ASSERT_TRUE(controls.Release("Canvas/GameplayPanel/VehicleControls/Accelerator"));
    game.Step();
    const glm::vec3 moved = controller->realTractor->GetTransform().Position();
    // The tractor starts out facing +Z, so its progress is read from z alone.
    EXPECT_GT(moved.z - start.z, 2.0f);
    ASSERT_TRUE(Press("Canvas/GameplayPanel/PauseButton"));
    // Read after the press, since the tractor may still be rolling until the pause takes hold.
    const glm::vec3 paused = controller->realTractor->GetTransform().Position();
    // A bot's inputs stand until the pedals are touched; a frozen tractor ignores them.
    ASSERT_TRUE(game.SetVehicleInputs("RealTractor", 1.0f, 0.0f, 0.0f));
    game.StepSeconds(2.0f);
    EXPECT_EQ(controller->realTractor->GetTransform().Position(), paused);
    ASSERT_TRUE(Press("Canvas/PausePanel/Continue"));
    // Nothing is pressed again: the full throttle set during the pause still stands and moves the
    // tractor once play resumes.
    game.StepSeconds(1.0f);
    EXPECT_GT(controller->realTractor->GetTransform().Position().z, paused.z + 0.5f);
}

}  // namespace
}  // namespace fw
