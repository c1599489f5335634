#pragma once

namespace fw {

class Scene;

// The farm behind the main menu: a track up to the field, a barn and silo, a windmill turning, a
// ripe wheat field, grazing cows, a fence with straw bales and hens pecking by them, trees to the
// horizon, and a tractor doing its rounds in front of the field. Only looks: nothing in it is
// solid or driven.
class MenuBackdrop {
  public:
    static void Build(Scene& scene);
};

}  // namespace fw
