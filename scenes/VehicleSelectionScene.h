#pragma once

namespace fw {

class Scene;

// "VehicleSelection": the farm hub before every play, with the objective, the rent and the
// bank loan, the farmer's walks to the bank and the farmer shop, and the vehicle shop.
class VehicleSelectionScene {
  public:
    static constexpr const char* kName = "VehicleSelection";
    static void Build(Scene& scene);
};

}  // namespace fw
