#pragma once

#include <array>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "state/CampaignTable.h"

namespace fw {

class GameController;
class GameObject;
class Scene;

// The farm the missions are played on: ground, the five fields, the yard with its buildings,
// the market, the route markers and the crops.
class FarmWorld {
  public:
    static constexpr int kMissions = CampaignTable::kMissions;
    static constexpr int kChores = CampaignTable::kChores;

    // Where things stand; the vehicles and machines are placed from these.
    static constexpr glm::vec3 kTractorSpawn{-6.0f, 0.0f, 0.0f};
    static constexpr glm::vec3 kHarvesterSpawn{6.0f, 0.0f, 0.0f};
    static constexpr glm::vec3 kTrolleySpawn{0.0f, 0.0f, -4.0f};
    static constexpr glm::vec3 kPloughSpot{-14.0f, 0.0f, 14.0f};
    static constexpr glm::vec3 kSeederSpot{-5.0f, 0.0f, 16.0f};
    static constexpr glm::vec3 kWaterTankSpot{5.0f, 0.0f, 16.0f};
    static constexpr glm::vec3 kSprayerSpot{14.0f, 0.0f, 14.0f};
    static constexpr glm::vec3 kMarketSpot{0.0f, 0.0f, -70.0f};
    static constexpr glm::vec3 kFieldSize{26.0f, 0.1f, 36.0f};

    static glm::vec3 FieldCentre(int mission);
    static glm::vec3 FieldEntrance(int mission);
    static glm::vec3 ChoreSpot(int chore);
    // The field's checkpoints in the order a machine works the rows; 34 for cotton, else 25.
    static std::vector<glm::vec3> CheckpointSpots(int mission);
    // The ripe crop pieces, column by column.
    static std::vector<glm::vec3> CropSpots(int mission);

    static void BuildGround(Scene& scene);
    static void BuildYard(Scene& scene);
    static void BuildFields(Scene& scene, GameController& game);
    static void BuildRoutes(Scene& scene, GameController& game);

    // Markers every few metres along a path, hidden until a play shows them.
    static GameObject& Route(Scene& scene, GameObject& parent, const std::string& name,
                             const std::vector<glm::vec3>& path);

  private:
    // From the yard to a machine: markers that go as they are driven over, and the machine's
    // help at its end.
    static GameObject& MachineRoute(Scene& scene, GameObject& parent, const std::string& name,
                                    glm::vec3 machine);
    // A mission route's unfolding markers, its field entrance and the field's checkpoints.
    static void BuildFieldWork(Scene& scene, GameObject& route, int mission);
    static void BuildGroundStrips(Scene& scene, GameObject& field, const MaterialRef& ploughed,
                                  const MaterialRef& watered);
};

}  // namespace fw
