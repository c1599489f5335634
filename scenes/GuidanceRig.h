#pragma once

#include <glm/vec3.hpp>

namespace fw {

class GameController;
class GameObject;
class Scene;
class tractorCon;

// What shows the player the way in a play and gets them back on it: the goal guide with the
// marker over the goal, the arrow at the screen's edge, the small map, the rings and flags of the
// drop places, and the vehicles' rescue with its reset control and offer. One colour marks "go
// here" and nothing else: the palette's accent.
class GuidanceRig {
  public:
    static void Build(Scene& scene, GameController& game, tractorCon& hauling, GameObject& canvas);
    // A ring on the ground and a flag beside it, at ground (local to place).
    static void DropMark(Scene& scene, GameObject& place, glm::vec3 ground);

  private:
    static void BuildGuide(Scene& scene, GameController& game, tractorCon& hauling);
    static GameObject& BuildMarker(Scene& scene);
    static void BuildArrow(GameObject& canvas);
    static void BuildRescue(GameController& game, GameObject& canvas);
    static void BuildMap(GameObject& canvas);
};

}  // namespace fw
