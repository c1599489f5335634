/*
 * Picks the one object the player should head for and holds a marker above it. Each Update
 * refreshes the cached field targets, decides the goal and then places the marker, in that order
 * because each step reads what the one before left. The choice depends first on the kind of play
 * (chore, selling or field work) and then on progress, such as whether the machine is hitched or
 * the load taken. A goal without a usable target is empty, which hides the marker.
 */
#include "gameplay/GoalGuide.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <limits>

#include "gameplay/CameraManager.h"
#include "gameplay/GameController.h"
#include "gameplay/tractorCon.h"
#include "platform/core/GameObject.h"
#include "platform/vehicle/FollowCamera.h"

namespace fw {

namespace {
using Campaign = CampaignTable;

// Numbers count from 1: number 1 reads slot 0, while 0, a negative or anything above N gives null
// instead of reading outside the array.
template <std::size_t N>
GameObject* ByNumber(const std::array<GameObject*, N>& objects, int number) {
    return number >= 1 && number <= static_cast<int>(N)
               ? objects[static_cast<std::size_t>(number - 1)]
               : nullptr;
}

bool Shown(const GameObject* object) {
    return object && object->ActiveInHierarchy();
}

GoalGuide::Goal Aim(GoalKind kind, GameObject* target) {
    return Shown(target) ? GoalGuide::Goal{kind, target} : GoalGuide::Goal{};
}
}  // namespace

void GoalGuide::Awake() {
    instance = this;
}

void GoalGuide::OnDestroy() {
    // Cleared only while it still points here, so another guide that has since registered itself
    // keeps its place.
    if (instance == this) {
        instance = nullptr;
    }
}

void GoalGuide::Update() {
    if (const GameController* game = GameController::instance) {
        FindFieldTargets(*game);
    }
    goal = Decide();
    PlaceMarker();
}

// The play is read from the store on the controller's first frame, so the field is looked up
// once it is known, and again only if it changes.
void GoalGuide::FindFieldTargets(const GameController& game) {
    // A store may hold any number: outside the campaign there is no field to look up.
    const bool field = !game.isFarmChoresOpen && Campaign::IsMission(game.missionNumber) &&
                       Campaign::IsLevel(game.levelNumber);
    // Mission and level share one key, so mission 2, level 3 gives 23; 0 stands for no field.
    const int play = field ? 10 * game.missionNumber + game.levelNumber : 0;
    if (play == fieldTargetsOf) {
        return;
    }
    // Stored before the early return below, so a play without field targets is also settled once
    // and not looked up again each frame.
    fieldTargetsOf = play;
    fieldTargets.clear();
    if (play == 0 || game.levelNumber >= Campaign::kSellLevel) {
        return;
    }
    GameObject* group = game.levelNumber == Campaign::kHarvestLevel
                            ? ByNumber(ripeCrops, game.missionNumber)
                            : ByNumber(checkpoints, game.missionNumber);
    if (group) {
        fieldTargets = group->Children();
    }
}

GameObject* GoalGuide::Vehicle() const {
    const CameraManager* cameras = CameraManager::instance;
    return cameras && cameras->chaseCameraScript ? cameras->chaseCameraScript->target : nullptr;
}

glm::vec3 GoalGuide::GoalPosition() const {
    return goal.target ? goal.target->GetTransform().Position() : glm::vec3(0.0f);
}

GoalGuide::Goal GoalGuide::Decide() const {
    const GameController* game = GameController::instance;
    // Past this check there is a vehicle, which Nearest and PlaceMarker rely on when they use it
    // without testing: both need a goal decided here in the same Update.
    if (!game || !game->IsPlayOn() || !Vehicle()) {
        return {};
    }
    if (game->isFarmChoresOpen) {
        return ChoreGoal(game->fcIndex);
    }
    if (game->levelNumber == Campaign::kSellLevel) {
        return SellGoal(*game);
    }
    return Campaign::IsLevel(game->levelNumber) ? FieldGoal(*game) : Goal{};
}

GoalGuide::Goal GoalGuide::FieldGoal(const GameController& game) const {
    GameObject* machine = ByNumber(machines, game.levelNumber);
    // The machine stays the goal until its direct parent is the real tractor. A level with no
    // machine entry goes straight on to the field.
    if (machine && machine->Parent() != game.realTractor) {
        return Aim(GoalKind::Machine, machine);
    }
    if (GameObject* entrance = ByNumber(fieldEntrances, game.missionNumber); Shown(entrance)) {
        return {GoalKind::FieldEntrance, entrance};
    }
    return Nearest(game.levelNumber == Campaign::kHarvestLevel ? GoalKind::Crop
                                                               : GoalKind::Checkpoint);
}

GoalGuide::Goal GoalGuide::SellGoal(const GameController& game) const {
    // With no hauling object the loading step is skipped and the market is the goal at once.
    if (hauling && !hauling->loaded) {
        return Aim(GoalKind::Loader, ByNumber(cropLoaders, game.missionNumber));
    }
    return Aim(GoalKind::Market, market);
}

GoalGuide::Goal GoalGuide::ChoreGoal(int chore) const {
    // Tested before the load, since this chore's goal does not depend on hauling.
    if (chore == Campaign::kWashChore) {
        return Aim(GoalKind::WashBay, washBay);
    }
    if (hauling && !hauling->loaded) {
        return Aim(chore == Campaign::kFuelChore ? GoalKind::FuelPump : GoalKind::Loader,
                   ByNumber(choreLoaders, chore));
    }
    return Aim(GoalKind::DropPlace, ByNumber(choreDropPlaces, chore));
}

// The closest of the field's targets still standing, from where the vehicle is.
GoalGuide::Goal GoalGuide::Nearest(GoalKind kind) const {
    const glm::vec3 from = Vehicle()->GetTransform().Position();
    Goal best;
    float bestDistance = std::numeric_limits<float>::max();
    for (GameObject* target : fieldTargets) {
        if (!target->ActiveInHierarchy()) {
            continue;
        }
        const glm::vec3 d = target->GetTransform().Position() - from;
        // Squared distance over the ground, height ignored: offsets of 3 and 4 compare as 25, and
        // the order is the same without a square root.
        const float distance = d.x * d.x + d.z * d.z;
        // Strictly less, so of two equally near targets the earlier one wins; with none active the
        // goal stays empty.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = {kind, target};
        }
    }
    return best;
}

void GoalGuide::PlaceMarker() {
    if (!marker) {
        return;
    }
    const bool shown = goal.kind != GoalKind::None;
    if (marker->ActiveSelf() != shown) {
        marker->SetActive(shown);
    }
    if (!shown) {
        return;
    }
    // Full size from afar; close by it shrinks and comes down towards its goal, so it never
    // hangs across the top of the view while the vehicle drives up to it.
    const glm::vec3 ground = GoalPosition();
    const glm::vec3 from = Vehicle()->GetTransform().Position();
    const float distance = glm::length(glm::vec2(ground.x - from.x, ground.z - from.z));
    // At half of markerFullSizeAt the scale is 0.5, unless markerNearScale is larger and holds it
    // up. The same factor multiplies the lift below.
    const float scale = glm::clamp(distance / markerFullSizeAt, markerNearScale, 1.0f);
    Transform& placed = marker->GetTransform();
    placed.SetLocalScale(glm::vec3(scale));
    placed.SetPosition(ground + glm::vec3(0.0f, markerLift * scale, 0.0f));
}

}  // namespace fw
