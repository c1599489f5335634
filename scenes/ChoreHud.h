#pragma once

namespace fw {

class FuelRefilling;
class GameObject;
class MilkTheCows;
class UIManager;
class WashTractor;

// The chores' part of the play HUD: the get-off prompt and milking bar, the fuel gauge with its
// colour bands and the refuel panel, the wash bar; each hold button bound to its task.
class ChoreHud {
  public:
    static void Build(GameObject& canvas, UIManager& hud, MilkTheCows& milking, WashTractor& wash,
                      FuelRefilling& fuel);

  private:
    static void BuildMilking(GameObject& canvas, UIManager& hud, MilkTheCows& milking);
    static void BuildFuel(GameObject& canvas, UIManager& hud, FuelRefilling& fuel);
    static void BuildWash(UIManager& hud, WashTractor& wash);
};

}  // namespace fw
