#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <vector>

#include "platform/core/Behaviour.h"
#include "state/CampaignTable.h"

namespace fw {

class GameController;
class GameObject;
class tractorCon;

// What the player should drive to next.
enum class GoalKind {
    None,
    Machine,
    FieldEntrance,
    Checkpoint,
    Crop,
    Loader,
    DropPlace,
    Market,
    WashBay,
    FuelPump
};

// Decides the goal of the play from its state (machine hitched, field entered, checkpoints
// left, load on) and keeps the world's goal marker over it. The edge arrow, the small map and
// the rescue read the goal from here.
class GoalGuide : public Behaviour {
  public:
    static inline GoalGuide* instance = nullptr;

    struct Goal {
        GoalKind kind = GoalKind::None;
        GameObject* target = nullptr;
    };

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // The goal as of this frame; none while play is off.
    Goal Current() const { return goal; }
    // Where the goal is on the ground; only meaningful while there is a goal.
    glm::vec3 GoalPosition() const;
    // The checkpoints or crop pieces of this play's field, driven over or not.
    const std::vector<GameObject*>& FieldTargets() const { return fieldTargets; }
    // The vehicle the player drives, or null.
    GameObject* Vehicle() const;

    // Set by the scene: the places of every play.
    std::array<GameObject*, CampaignTable::kSprayLevel> machines{};  // by level 1..5
    std::array<GameObject*, CampaignTable::kMissions> fieldEntrances{};
    std::array<GameObject*, CampaignTable::kMissions> checkpoints{};  // the groups
    std::array<GameObject*, CampaignTable::kMissions> ripeCrops{};    // the groups
    std::array<GameObject*, CampaignTable::kMissions> cropLoaders{};
    std::array<GameObject*, CampaignTable::kChores> choreLoaders{};
    std::array<GameObject*, CampaignTable::kChores> choreDropPlaces{};
    GameObject* market = nullptr;  // the crop's drop place
    GameObject* washBay = nullptr;
    tractorCon* hauling = nullptr;
    // Stands over the goal; hidden while there is none.
    GameObject* marker = nullptr;
    float markerLift = 4.5f;         // metres above the goal's ground, at full size
    float markerFullSizeAt = 30.0f;  // metres from the vehicle; nearer, it shrinks
    float markerNearScale = 0.35f;   // the smallest it gets, right by the vehicle

  private:
    Goal Decide() const;
    Goal FieldGoal(const GameController& game) const;
    Goal SellGoal(const GameController& game) const;
    Goal ChoreGoal(int chore) const;
    Goal Nearest(GoalKind kind) const;
    void PlaceMarker();
    void FindFieldTargets(const GameController& game);

    std::vector<GameObject*> fieldTargets;
    int fieldTargetsOf = 0;  // the mission and level they were found for, 10 m + l
    Goal goal;
};

}  // namespace fw
