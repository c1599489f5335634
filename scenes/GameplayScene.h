#pragma once

namespace fw {

class Scene;

// The "gameplay" scene: the farm, its vehicles and machines, the HUD and the managers that run
// a mission level or a farm chore.
class GameplayScene {
  public:
    static constexpr const char* kName = "gameplay";
    static void Build(Scene& scene);
};

}  // namespace fw
