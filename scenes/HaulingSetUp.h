#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>

namespace fw {

class CameraManager;
class GameController;
class GameObject;
class Scene;
class UIManager;
class tractorCon;

// The hauling plays of the "gameplay" scene: the trolley's load slot and trigger handling, the
// crop loaders at the field entrances and the market's drop place with its unloading view, and
// the chores' loaders, loads and drop places along the chore routes.
class HaulingSetUp {
  public:
    static void Build(Scene& scene, GameController& game, UIManager& hud, CameraManager& cameras);

    // Where the trolley meets chore n's loading and drop places, and the headings it arrives
    // at them with along the chore's roads.
    static glm::vec3 ChoreLoaderSpot(int chore);
    static glm::vec3 ChoreDropSpot(int chore);
    static float ChoreHeading(int chore);
    static float ChoreDropHeading(int chore);
    // The colour of mission m's crop, on the trolley and at the market.
    static glm::vec4 CropColour(int mission);

    // Low-poly animals and milk cans, shared with the chores' own places.
    static GameObject& Cows(Scene& scene, GameObject& parent, const std::string& name, glm::vec3 at,
                            int count, float spacing);
    static GameObject& Cans(Scene& scene, GameObject& parent, const std::string& name, glm::vec3 at,
                            glm::vec4 colour);

  private:
    static void ShapeTrolley(GameObject& trolley);
    static void BuildCrops(Scene& scene, GameController& game, tractorCon& hauling,
                           GameObject& slot);
    static void BuildMarket(Scene& scene, tractorCon& hauling, CameraManager& cameras);
    static void BuildChoreLoads(Scene& scene, GameController& game, tractorCon& hauling,
                                GameObject& slot);
    static void BuildGrainSilo(Scene& scene, GameController& game, tractorCon& hauling,
                               CameraManager& cameras);
    static void BuildDropPlaces(Scene& scene, tractorCon& hauling);
    static void MarkRoutes(GameController& game);
};

}  // namespace fw
