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
class MeshRenderer;
class Scene;

// The farm the missions are played on: ground, the five fields, the yard with its buildings,
// the market, the route markers and the crops.
class FarmWorld {
  public:
    static constexpr int kMissions = CampaignTable::kMissions;
    static constexpr int kChores = CampaignTable::kChores;

    // Where things stand; the vehicles and machines are placed from these.
    static constexpr glm::vec3 kTractorSpawn{-6.0f, 0.0f, 0.0f};
    static constexpr glm::vec3 kHarvesterSpawn{12.0f, 0.0f, -120.0f};
    // The onion harvest's tractor waits with the plucker hitched by the market.
    static constexpr glm::vec3 kPluckerYard{-12.0f, 0.0f, -220.0f};
    static constexpr glm::vec3 kTrolleySpawn{0.0f, 0.0f, -4.0f};
    static constexpr glm::vec3 kPloughSpot{-14.0f, 0.0f, 14.0f};
    static constexpr glm::vec3 kSeederSpot{-5.0f, 0.0f, 16.0f};
    static constexpr glm::vec3 kWaterTankSpot{5.0f, 0.0f, 16.0f};
    static constexpr glm::vec3 kSprayerSpot{14.0f, 0.0f, 14.0f};
    static constexpr glm::vec3 kMarketSpot{0.0f, 0.0f, -240.0f};
    static constexpr glm::vec3 kFieldSize{26.0f, 0.1f, 36.0f};

    static glm::vec3 FieldCentre(int mission);
    static glm::vec3 FieldEntrance(int mission);
    // Each chore's job on the farm's roads: from the vehicle's spawn to where its load waits
    // (or its station stands), then on to the building or place its objective names. The
    // chore spot is the end of the first leg.
    static std::vector<glm::vec3> ChoreLoadRoute(int chore);
    static std::vector<glm::vec3> ChoreDropRoute(int chore);
    static glm::vec3 ChoreSpot(int chore);
    // The yard's lane from the pasture in the west to the wood in the east, and the farm's
    // buildings and places the chores name.
    static constexpr float kLaneZ = -20.0f;
    static constexpr float kLoopX = 240.0f;
    static constexpr float kFieldRoadZ = 40.0f;
    static constexpr glm::vec3 kBarnDoor{-13.0f, 0.0f, -6.0f};
    static constexpr glm::vec3 kShedDoor{13.0f, 0.0f, -6.0f};
    static constexpr glm::vec3 kPastureGate{-kLoopX, 0.0f, 20.0f};
    static constexpr glm::vec3 kWoodPile{kLoopX, 0.0f, 20.0f};
    static constexpr glm::vec3 kSiloSpot{-180.0f, 0.0f, kFieldRoadZ};
    static constexpr glm::vec3 kMarketFront{0.0f, 0.0f, kMarketSpot.z + 8.0f};
    static constexpr glm::vec3 kSheepFold{140.0f, 0.0f, kFieldRoadZ};
    static constexpr glm::vec3 kSheepPen{-70.0f, 0.0f, kLaneZ};
    static constexpr glm::vec3 kDairyDoor{75.0f, 0.0f, kLaneZ};
    static constexpr glm::vec3 kHenHouse{190.0f, 0.0f, kLaneZ};
    static constexpr glm::vec3 kFuelStation{60.0f, 0.0f, kFieldRoadZ};
    static constexpr glm::vec3 kWorkshopDoor{90.0f, 0.0f, kLaneZ};
    static constexpr glm::vec3 kWashBay{-100.0f, 0.0f, kFieldRoadZ + 12.0f};
    // The field's checkpoints in the order a machine works the rows; 34 for cotton, else 25.
    static std::vector<glm::vec3> CheckpointSpots(int mission);
    // The ripe crop pieces, column by column.
    static std::vector<glm::vec3> CropSpots(int mission);

    // A stretch of the farm's roads: its middle and size on the ground.
    struct Road {
        const char* name;
        glm::vec3 centre;
        glm::vec3 size;
    };
    // The track from the yard to the fields and the market, the field road, the yard's lane and
    // the loop that joins them, as they lie on the ground and on the map.
    static std::vector<Road> Roads();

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
    // The pasture, the pens, the wood and the plucker's yard, with the animals that live there.
    static void BuildPens(Scene& scene, GameObject& yard);
    static void BuildHens(Scene& scene, GameObject& yard);
    // The mission's field's strips of ground, one along each row of work, their looks hidden.
    static std::vector<MeshRenderer*> BuildGroundStrips(Scene& scene, GameObject& field,
                                                        int mission, const MaterialRef& ploughed,
                                                        const MaterialRef& watered);
};

}  // namespace fw
