#pragma once

namespace fw {

class CameraManager;
class GameManager;
class Scene;

// The farm hub's world: the yard with the bank, the farmer shop and the vehicle shop, their
// door volumes, the farmer with his routes, the ground markers, the shop's three vehicles and
// the hub's cameras.
class HubWorld {
  public:
    static void Build(Scene& scene, GameManager& hub, CameraManager& cameras);
};

}  // namespace fw
