#pragma once

#include "platform/render/Material.h"

namespace fw {

class FarmingEquipements;
class GameObject;
class Scene;

// Scene set-up for the paint skins: the main menu's garage (display models on a turntable,
// the two rows of skin buttons, the equip button, the flip arrows and the drag surface) and
// the gameplay scene's painter of the real and display vehicles.
class GarageSetUp {
  public:
    static constexpr const char* kPanelName = "GaragePanel";
    static constexpr const char* kBackButton = "Back";
    static constexpr const char* kObjectName = "FarmingEquipements";
    static constexpr const char* kTractorName = "Tractor";
    static constexpr const char* kHarvesterName = "Harvester";
    static constexpr const char* kEquippedString = "Equipped";
    static constexpr const char* kEquipString = "Equip";
    static constexpr const char* kEquipSprite = "equip_button";
    static constexpr const char* kEquippedSprite = "equipped_button";
    static constexpr float kDefaultRotation = 12.0f;

    // The garage screen under parent, below the headerRoom canvas units at its top that the
    // menu's header keeps (hidden until opened), and its models, framed by camera while it
    // shows; returns the controller, which lives on an object of its own so that it reads the
    // screen marker on the menu's first frame.
    static FarmingEquipements& BuildGarage(Scene& scene, GameObject& parent, float headerRoom,
                                           GameObject& camera);
    // Opens the garage: shows it, runs the skins' entry sequence and the tractor page.
    static void OpenGarage(FarmingEquipements& garage, GameObject& panel);
    // Puts the models away and brings the menu's fog back.
    static void CloseGarage(FarmingEquipements& garage, GameObject& panel);

    // The gameplay scene's painter: paints the real and display copies of the tractor and the
    // harvester (built by VehicleKit) with the equipped skins on its first frame, and the real
    // tractor dirty for the washing chore.
    static FarmingEquipements& AddGameplayPainter(Scene& scene, GameObject& realTractor,
                                                  GameObject& fakeTractor,
                                                  GameObject& realHarvester,
                                                  GameObject& fakeHarvester,
                                                  const MaterialRef& tyreMaterial);
};

}  // namespace fw
