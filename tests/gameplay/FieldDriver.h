#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "gameplay/GameplayFixture.h"
#include "gameplay/GoalGuide.h"
#include "platform/core/GameObject.h"
#include "platform/vehicle/VehicleController.h"
#include "play/Autopilot.h"
#include "scenes/FarmWorld.h"

namespace fw {

// A play of a field level driven as a player would: the autopilot at the wheel, the HUD's
// controls pressed by their paths.
class FieldDriver : public GameplayFixture {
  protected:
    static constexpr float kLeg = 60.0f;  // seconds any one leg of a drive may take

    Autopilot Pilot(GameObject* vehicle) {
        return Autopilot(*vehicle->GetComponent<VehicleController>());
    }
    glm::vec3 At(GameObject* object) { return object->GetTransform().Position(); }

    // Drives through the machine (so the hitch passes over it): the help opens on the way.
    bool DriveIntoMachine(glm::vec3 machine) {
        Autopilot pilot = Pilot(controller->realTractor);
        pilot.DriveTo(machine);
        return pilot.Drive(game, kLeg, [&] { return game.IsActive("Canvas/AttachMachinePanel"); });
    }
    bool DriveOnto(glm::vec3 machine, const std::function<bool()>& done) {
        Autopilot pilot = Pilot(controller->realTractor);
        const glm::vec3 from = At(controller->realTractor);
        const glm::vec3 ahead = machine + glm::normalize(machine - from) * 4.0f;
        pilot.Follow({machine, ahead});
        return pilot.Drive(game, kLeg, done);
    }
    // The mission route's markers in order, then into the field entrance.
    bool DriveToField(GameObject* vehicle, int mission) {
        GameObject* route = game.Find("Routes/Mission" + std::to_string(mission) + "Waypoints");
        std::vector<glm::vec3> points;
        for (GameObject* child : route->Children()) {
            if (child->Name().starts_with("Marker")) {
                points.push_back(At(child));
            }
        }
        points.push_back(FarmWorld::FieldEntrance(mission) + glm::vec3(0.0f, 0.0f, 3.0f));
        Autopilot pilot = Pilot(vehicle);
        pilot.Follow(points);
        return pilot.Drive(game, 2.0f * kLeg,
                           [&] { return game.IsActive("Canvas/FieldGuidelinesPanel"); });
    }
    // Past the guidelines and the interstitial to the machine's controls.
    void ReadTheGuidelines() {
        game.StepSeconds(3.1f);
        ASSERT_TRUE(game.IsActive("Canvas/NextGuidelinesPanel"));
        ASSERT_TRUE(Press("Canvas/NextGuidelinesPanel/Close"));
        game.StepSeconds(0.4f);
    }
    // Mission 2's sowing up to its lever: the seeder hitched, the field reached, the guidelines
    // read.
    void HitchTheSeederAndReachTheField() {
        GameObject* seeder = controller->seeder;
        ASSERT_TRUE(DriveIntoMachine(FarmWorld::kSeederSpot));
        ASSERT_TRUE(Press("Canvas/AttachMachinePanel/Close"));
        ASSERT_TRUE(DriveOnto(FarmWorld::kSeederSpot,
                              [&] { return seeder->Parent() == controller->realTractor; }));
        ASSERT_TRUE(DriveToField(controller->realTractor, 2));
        ReadTheGuidelines();
    }
    // Drives a chore's roads round the buildings, as the guide's marks lead a player.
    bool DriveRoads(HeadlessGame& play, GameObject* vehicle, const std::vector<glm::vec3>& roads,
                    const std::function<bool()>& done) {
        Autopilot pilot = Pilot(vehicle);
        pilot.Follow(roads);
        return pilot.Drive(play, 4.0f * kLeg, done);
    }
    // Drives the vehicle to wherever the guidance points until done() holds.
    GoalGuide::Goal Goal() { return GoalGuide::instance->Current(); }
    bool FollowTheGuide(GameObject* vehicle, const std::function<bool()>& done) {
        return FollowTheGuide(game, vehicle, done);
    }
    bool FollowTheGuide(HeadlessGame& play, GameObject* vehicle,
                        const std::function<bool()>& done) {
        Autopilot pilot = Pilot(vehicle);
        GameObject* aimedAt = nullptr;
        for (float t = 0.0f; t < 4.0f * kLeg && !done(); t += HeadlessGame::kDefaultDelta) {
            if (Goal().target != aimedAt) {
                aimedAt = Goal().target;
                pilot.DriveTo(GoalGuide::instance->GoalPosition());
            }
            if (aimedAt) {
                pilot.Steer();
            }
            play.Step();
        }
        vehicle->GetComponent<VehicleController>()->SetInputs(0.0f, 1.0f, 0.0f);
        return done();
    }
    // Over the points in order, until done.
    bool Work(GameObject* vehicle, const std::vector<glm::vec3>& points,
              const std::function<bool()>& done) {
        Autopilot pilot = Pilot(vehicle);
        pilot.Follow(points);
        return pilot.Drive(game, 4.0f * kLeg, done);
    }
};

}  // namespace fw
