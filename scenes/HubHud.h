#pragma once

#include <array>
#include <string>

namespace fw {

class GameManager;
class GameObject;
class Scene;
class UIManager;

// The farm hub's HUD: wallet, objective, shortage and loan panels, the farmer shop with its
// four pages, the vehicle shop, pause and loading, each control bound to the hub.
class HubHud {
  public:
    // What the farmer shop shows for one mission's goods.
    struct Goods {
        std::array<std::string, 5> names;  // by mission
        int price = 0;                     // times the mission number
    };
    struct ShopStock {
        Goods seeds;
        Goods fertilizers;
        Goods pesticides;
        std::array<const char*, 5> cropIcons{};  // by mission
    };

    static GameObject& Build(Scene& scene, GameManager& hub, UIManager& hud,
                             const ShopStock& stock);
};

}  // namespace fw
