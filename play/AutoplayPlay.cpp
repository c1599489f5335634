/*
 * Carries out one play as a list of steps, built in the constructor from the play's chore or level
 * and worked through in order by Tick. A step is a function called once a tick that returns true
 * when its goal holds: driving steps steer through an Autopilot, pressing steps repeat a press,
 * holding steps keep a finger down. The steps share the vehicle, the pilot and the press gap, and
 * Tick drops the pilot and brakes between them. They capture this, so the object must stay where
 * it was built.
 */
#include "play/AutoplayPlay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/vehicle/VehicleController.h"
#include "play/ControlDriver.h"
#include "play/PlayedGame.h"
#include "scenes/FarmWorld.h"
#include "scenes/HaulingSetUp.h"
#include "state/CampaignTable.h"
#include "state/StringData.h"

namespace fw {

namespace {

constexpr int kPressGap = 4;          // frames between two presses of the play's controls
// At the bot's 64 frames a second this is 2.5 seconds.
constexpr int kHoldFrames = 160;      // a hold-to-fill control is held this long at a time
constexpr float kHitchOvershoot = 4;  // metres driven past a machine so the hitch meets it
constexpr float kBackingThrottle = 0.5f;
constexpr float kFullTurn = 6.28318531f;
constexpr float kNear = 2.0f;  // metres
using Campaign = CampaignTable;
constexpr float kCornerNear = 4.0f;  // metres: a corner backed round needs no more

// Indexed by level - 1 together with kMachines, so both arrays must keep the same order: level 1
// takes the plough, levels 2 and 3 the seeder, 4 the water tank, 5 the sprayer.
constexpr std::array<glm::vec3, 5> kMachineSpots{FarmWorld::kPloughSpot, FarmWorld::kSeederSpot,
                                                 FarmWorld::kSeederSpot, FarmWorld::kWaterTankSpot,
                                                 FarmWorld::kSprayerSpot};
constexpr std::array<const char*, 5> kMachines{"Plough", "Seeder", "Seeder", "WaterTank",
                                               "Sprayer"};

const char* const kCompletePanel = "Canvas/ObjectiveCompletePanel";

}  // namespace

AutoplayPlay::AutoplayPlay(PlayedGame& game, ControlDriver& controls, PlayLedger::Play play,
                           DriverHands* hands)
    : game(game),
      controls(controls),
      thumbs(game, controls),
      hands(hands ? *hands : thumbs),
      play(play) {
    // Chores are sorted out before levels because a chore's play has level 0, which would
    // otherwise pass for field work and give AddFieldWork a row of -1.
    if (play.chore == Campaign::kWashChore) {
        AddHold("wash the tractor", "Canvas/WashTractor/WashProgress",
                "Canvas/WashTractor/WashProgress/WashButton");
    } else if (play.chore == Campaign::kFuelChore) {
        AddHold("refuel", "Canvas/RefillFuel", "Canvas/RefillFuel/RefuelButton");
    } else if (play.chore) {
        AddHauling();
    } else if (play.level < Campaign::kHarvestLevel) {
        AddFieldWork();
    } else if (play.level == Campaign::kHarvestLevel) {
        AddHarvest();
    } else {
        AddSelling();
    }
    // Added for all kinds of play, so steps is not empty; StepName relies on that when it takes
    // steps.size() - 1.
    AddFinish();
}

void AutoplayPlay::Idle() {
    Halt();
}

// A throttle of 0 makes PedalFor choose the pedal that stops the vehicle. Without a vehicle or
// controller nothing happens.
void AutoplayPlay::Halt() {
    if (const VehicleController* controller = Controller()) {
        hands.Drive(*controller, Autopilot::PedalFor(*controller, 0.0f), 0.0f);
    }
}

VehicleController* AutoplayPlay::Controller() const {
    return vehicle ? vehicle->GetComponent<VehicleController>() : nullptr;
}

const std::string& AutoplayPlay::StepName() const {
    return steps[std::min(at, steps.size() - 1)].name;
}

std::string AutoplayPlay::Describe() const {
    std::string text = "step '" + StepName() + "'";
    if (vehicle) {
        // This local at is a position and hides the member of the same name, the step index.
        const glm::vec3 at = VehicleAt();
        char where[96];
        std::snprintf(where, sizeof where, ", %s at (%.1f, %.1f)", vehicle->Name().c_str(), at.x,
                      at.z);
        text += where;
    }
    return text;
}

void AutoplayPlay::Tick() {
    cooldown = std::max(0, cooldown - 1);
    // Asked again on each tick of the first step, since the right vehicle may not be switched on
    // when the play is built. A change drops the pilot, which holds a reference to the old
    // vehicle's controller.
    if (pickVehicle && at == 0) {
        GameObject* const picked = pickVehicle();
        if (picked != vehicle) {
            vehicle = picked;
            pilot.reset();
        }
    }
    // A landed press on either panel uses up the tick, so the step does not act as well.
    if (Press("Canvas/RevivePanel/NoThanks") || Press("Canvas/FailedPanel/TryAgain") ||
        at >= steps.size()) {
        return;
    }
    // The next step starts on the next tick. Dropping the pilot makes it plan its own route, and
    // braking keeps the last throttle and steering from carrying over.
    if (steps[at].tick()) {
        ++at;
        pilot.reset();
        Halt();
    }
}

// Runs for levels below the harvest level; the level must be 1 to 5 to fit the machine tables.
void AutoplayPlay::AddFieldWork() {
    const auto row = static_cast<std::size_t>(play.level - 1);
    vehicle = game.Find("RealTractor");
    GameObject* machine = game.Find(kMachines[row]);
    const glm::vec3 spot = kMachineSpots[row];
    AddDrive(
        "drive into the " + std::string(kMachines[row]), [spot] { return std::vector{spot}; },
        [this] { return Shown("Canvas/AttachMachinePanel"); });
    AddPress("close the attach help", "Canvas/AttachMachinePanel/Close", Action::Confirm,
             [this] { return !Shown("Canvas/AttachMachinePanel"); });
    AddDrive(
        "hitch the " + std::string(kMachines[row]),
        [this, spot] {
            // Worked out when the step starts, from where the tractor then stands: coming from x =
            // 0 to a spot at x = 10, the second point is x = 14.
            const glm::vec3 ahead = spot + glm::normalize(spot - VehicleAt()) * kHitchOvershoot;
            return std::vector{spot, ahead};
        },
        [this, machine] { return machine && machine->Parent() == vehicle; });
    AddGuidelines("Canvas/GameplayPanel/TractorHandle/LeverUp");
    AddPress("lower the lever", "Canvas/GameplayPanel/TractorHandle/LeverUp", Action::Lever,
             [this] { return Shown("Canvas/GameplayPanel/TractorHandle/LeverDown"); });
    // The drive asks for its points again after a full round, and children switched off by then
    // are left out, so another round visits just the checkpoints still on.
    const std::string checkpoints =
        "Routes/Mission" + std::to_string(play.mission) + "Waypoints/Checkpoints";
    AddDrive(
        "work the field", [this, checkpoints] { return ActiveChildren(checkpoints); },
        [this] { return Done(); });
}

// vehicle is left unset here; Tick fills it through pickVehicle during the first step, the drive
// to the field.
void AutoplayPlay::AddHarvest() {
    // The scene shows the play's vehicle on its first frame: the harvester, or the tractor with
    // the onion plucker.
    pickVehicle = [this] {
        return game.Find(game.IsActive("RealHarvester") ? "RealHarvester" : "RealTractor");
    };
    AddGuidelines("Canvas/GameplayPanel/HarvestorIgnition/IgnitionOff");
    AddPress("switch the harvester on", "Canvas/GameplayPanel/HarvestorIgnition/IgnitionOff",
             Action::Lever,
             [this] { return Shown("Canvas/GameplayPanel/HarvestorIgnition/IgnitionOn"); });
    const int mission = play.mission;
    AddDrive(
        "harvest the crop", [mission] { return FarmWorld::CropSpots(mission); },
        [this] { return Done(); });
}

// Loading ends when the drop place shows and the trolley's body is no longer kinematic; without
// the second test the drive to market could start while the trolley is still held in place.
void AutoplayPlay::AddSelling() {
    vehicle = game.Find("RealTrolley");
    const std::string mission = std::to_string(play.mission);
    const glm::vec3 entrance = FarmWorld::FieldEntrance(play.mission);
    // The market's drop place opens once the crop is on the trolley.
    AddDrive(
        "load the crop",
        [this, mission, entrance] {
            auto points = RouteMarkers("Routes/Mission" + mission + "Waypoints");
            points.push_back(entrance);
            return points;
        },
        [this] { return Shown("Market/CropDropPoint") && !VehicleFrozen(); });
    AddDrive(
        "sell at the market",
        [this, mission] {
            auto points = RouteMarkers("Routes/Mission" + mission + "SellCropWaypoints");
            points.push_back(FarmWorld::kMarketSpot);
            return points;
        },
        [this] { return Done(); });
}

void AutoplayPlay::AddHauling() {
    vehicle = game.Find("RealTrolley");
    const int chore = play.chore;
    // The chore's drop place opens once the load is on the trolley.
    const std::string drop = "ChoreDropPoints/DropPoint" + std::to_string(chore);
    AddDrive(
        "drive to the load", [chore] { return FarmWorld::ChoreLoadRoute(chore); },
        [this, drop] { return Shown(drop) && !VehicleFrozen(); });
    if (chore == Campaign::kEggChore) {
        // Eggs ride home in reverse and slowly, so the crate stays in the trailer bed.
        const std::vector<glm::vec3> home = FarmWorld::ChoreDropRoute(chore);
        // A route of three points gives two lane steps, ended within 4 metres of their corner, and
        // a last one ended by the play's completion. The corner is copied into the step because
        // home is gone when it runs. The route needs at least one point for back().
        for (std::size_t i = 0; i + 1 < home.size(); ++i) {
            AddReverse("back along the lane", home[i], [this, corner = home[i]] {
                return glm::distance(VehicleAt(), corner) < kCornerNear;
            });
        }
        AddReverse("back up to the drop", home.back(), [this] { return Done(); });
        return;
    }
    // In the milk chore the trolley being frozen at the drop ends the drive, since getting off and
    // milking still follow; other chores end here with their completion.
    AddDrive(
        "drive to the drop", [chore] { return FarmWorld::ChoreDropRoute(chore); },
        [this, chore] { return Done() || (chore == Campaign::kMilkChore && VehicleFrozen()); });
    if (chore != Campaign::kMilkChore) {
        return;
    }
    AddPress("get off the vehicle", "Canvas/MilkingCows/GetOffTheVehicle/GetOff", Action::Confirm,
             [this] { return Done() || Shown("Canvas/MilkingCows/MilkingUI"); });
    AddHoldStep("milk the cows", "Canvas/MilkingCows/MilkingUI/MilkButton");
}

// panel is kept as a view inside the step, so callers must pass text that outlives the play, as
// string literals do. button is copied by AddHoldStep.
void AutoplayPlay::AddHold(const std::string& name, std::string_view panel,
                           std::string_view button) {
    const bool wash = play.chore == Campaign::kWashChore;
    vehicle = game.Find(wash ? "RealTractor" : "RealTrolley");
    const int chore = play.chore;
    AddDrive(
        "drive to the " + std::string(wash ? "wash bay" : "fuel pump"),
        [chore] { return FarmWorld::ChoreLoadRoute(chore); },
        [this, panel] { return Shown(panel); });
    AddHoldStep(name, button);
}

// Holds the control a while, lifts the finger where it pressed (the control may have hidden
// itself meanwhile), and again, until the play is done.
void AutoplayPlay::AddHoldStep(const std::string& name, std::string_view button) {
    steps.push_back({name, [this, button = std::string(button)] { return Hold(button); }});
}

// holdFrames above 0 means the finger is down. When the play completes during a hold, this call
// lifts the finger and returns false, and the next one returns true, so the step does not end with
// the pointer still pressed.
bool AutoplayPlay::Hold(const std::string& button) {
    const bool done = Done();
    if (done && holdFrames == 0) {
        return true;
    }
    if (holdFrames > 0) {
        // The finger lifts after the hold, or at once when the play is done.
        holdFrames = done ? 0 : holdFrames - 1;
        if (holdFrames == 0) {
            game.GetEngine().GetInput().PushPointer({0, PointerPhase::Up, holdPoint});
            cooldown = kPressGap;
        }
        return false;
    }
    // Taken before the hold starts so the lift can use the same place later; a control without a
    // press point is not held.
    const auto point = controls.PressPoint(button);
    if (cooldown == 0 && Shown(button) && point && controls.Hold(button)) {
        holdPoint = *point;
        holdFrames = kHoldFrames;
    }
    return false;
}

// The goal is tested first, so a step whose goal already holds passes without moving. The points
// are fetched when the pilot is made, not when the step is added. With no points Arrived holds at
// once, so they are asked for again each tick while the vehicle brakes.
void AutoplayPlay::AddDrive(const std::string& name, std::function<std::vector<glm::vec3>()> points,
                            std::function<bool()> done) {
    steps.push_back({name, [this, points = std::move(points), done = std::move(done)] {
                         if (done()) {
                             return true;
                         }
                         VehicleController* controller = Controller();
                         if (!controller) {
                             return false;
                         }
                         // Arrived and not done: go round what is left once more.
                         if (!pilot || pilot->Arrived()) {
                             pilot.emplace(*controller, hands);
                             pilot->Follow(points());
                         }
                         pilot->Steer();
                         return false;
                     }});
}

// Steers by itself instead of through a pilot, and needs a vehicle with a controller from its
// first tick.
void AutoplayPlay::AddReverse(const std::string& name, glm::vec3 target,
                              std::function<bool()> done) {
    steps.push_back(
        {name, [this, target, done = std::move(done)] {
             if (done()) {
                 return true;
             }
             // Aims the tail at the target; backing, the wheel turns the other way.
             const Transform& pose = vehicle->GetTransform();
             const glm::vec3 back = -pose.Forward();
             const glm::vec3 to = target - pose.Position();
             // The remainder brings the angle into half a turn either way, so the shorter turn is
             // taken. With the target at 3.0 and the tail at -3.0 radians, 6.0 becomes about
             // -0.28; steer is then -0.57 and the hands get 0.57. Full lock is reached at an error
             // of 0.5.
             const float error =
                 std::remainder(std::atan2(to.x, to.z) - std::atan2(back.x, back.z), kFullTurn);
             const float steer = std::clamp(error * 2.0f, -1.0f, 1.0f);
             const VehicleController& controller = *Controller();
             hands.Drive(controller, Autopilot::PedalFor(controller, -kBackingThrottle), -steer);
             return false;
         }});
}

// A landed press does not end the step; done does. A press that had no effect is therefore
// repeated once the gap has passed.
void AutoplayPlay::AddPress(const std::string& name, std::string path, Action action,
                            std::function<bool()> done) {
    steps.push_back({name, [this, path = std::move(path), action, done = std::move(done)] {
                         if (done()) {
                             return true;
                         }
                         Press(path, action);
                         return false;
                     }});
}

void AutoplayPlay::AddGuidelines(std::string controlShown) {
    const int mission = play.mission;
    AddDrive(
        "drive to the field",
        [this, mission] {
            auto points = RouteMarkers("Routes/Mission" + std::to_string(mission) + "Waypoints");
            // The last point lies 3 metres further along z than the entrance: an entrance at z =
            // 20 gives 23.
            points.push_back(FarmWorld::FieldEntrance(mission) + glm::vec3(0.0f, 0.0f, 3.0f));
            return points;
        },
        [this] { return Shown("Canvas/FieldGuidelinesPanel"); });
    // Both panels being hidden is not enough: the control the following step presses must be up
    // too, or a moment between the panels could end the step early.
    AddPress("read the guidelines", "Canvas/NextGuidelinesPanel/Close", Action::Confirm,
             [this, controlShown = std::move(controlShown)] {
                 return !Shown("Canvas/FieldGuidelinesPanel") &&
                        !Shown("Canvas/NextGuidelinesPanel") && Shown(controlShown);
             });
}

// The step returns false throughout, so the index stays on it until the bot leaves the scene and
// drops the play. When Next lands, the gap refuses the second press on that tick.
void AutoplayPlay::AddFinish() {
    steps.push_back({"press next", [this] {
                         hands.LetGo();
                         Press(std::string(kCompletePanel) + "/Next");
                         Press("Canvas/MissionCompletedPanel/Missions");
                         return false;
                     }});
}

// One gap serves all controls of the play, and AddHoldStep's finger waits for it as well.
bool AutoplayPlay::Press(std::string_view path, Action action) {
    if (cooldown > 0 || !Shown(path) || !hands.Press(path, action)) {
        return false;
    }
    cooldown = kPressGap;
    return true;
}

bool AutoplayPlay::Shown(std::string_view path) const {
    return game.IsActive(path);
}

// Tests that the key exists, not its value. For a play completed earlier this holds from the
// start, and steps that end on it pass at once.
bool AutoplayPlay::Done() const {
    return game.Prefs().HasKey(play.chore
                                   ? StringData::ChoreCompletionKey(play.chore)
                                   : StringData::LevelCompletionKey(play.mission, play.level));
}

// Without a vehicle or a rigidbody the answer is false, so a wait for release passes.
bool AutoplayPlay::VehicleFrozen() const {
    const auto* body = vehicle ? vehicle->GetComponent<Rigidbody>() : nullptr;
    return body && body->IsKinematic();
}

glm::vec3 AutoplayPlay::VehicleAt() const {
    return vehicle ? vehicle->GetTransform().Position() : glm::vec3(0.0f);
}

// The points keep the order of the children, which must be the driving order. A missing route
// gives an empty list; the callers add their end point, so the vehicle then heads straight for it.
std::vector<glm::vec3> AutoplayPlay::RouteMarkers(const std::string& route) const {
    std::vector<glm::vec3> points;
    if (const GameObject* parent = game.Find(route)) {
        for (const GameObject* child : parent->Children()) {
            if (child->Name().starts_with("Marker")) {
                points.push_back(child->GetTransform().Position());
            }
        }
    }
    return points;
}

// Looks at each child's own switch, not its parents'. A missing path gives no points.
std::vector<glm::vec3> AutoplayPlay::ActiveChildren(const std::string& path) const {
    std::vector<glm::vec3> points;
    if (const GameObject* parent = game.Find(path)) {
        for (const GameObject* child : parent->Children()) {
            if (child->ActiveSelf()) {
                points.push_back(child->GetTransform().Position());
            }
        }
    }
    return points;
}

}  // namespace fw
