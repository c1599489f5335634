#pragma once

#include <functional>

namespace fw {

class Scene;
class VehicleController;
class Slider;
class SoundManager;
class Text;

// Sets up a scene's sound: the "SoundManager" object with one child per audio source, named
// after the manager's field ("SoundManager/okSound"), each with its clip, volume and loop
// setting. Scene builders call Build; the settings screen's builder hands over its two sliders
// and their labels, then or later through BindSettings.
class SoundRig {
  public:
    // The settings screen's volume controls; any of them may be absent.
    struct Settings {
        Slider* musicSlider = nullptr;
        Slider* sfxSlider = nullptr;
        Text* musicPercentageText = nullptr;
        Text* sfxPercentageText = nullptr;
    };

    static constexpr const char* kObjectName = "SoundManager";

    // Scenes without a settings screen pass {}.
    static SoundManager& Build(Scene& scene, const Settings& settings);
    // Gives the manager the controls, puts the sliders on 0..1 at the default volumes and binds
    // their value-changed notification to the manager's change operations.
    static void BindSettings(SoundManager& manager, const Settings& settings);
    // The farm's ambience, looping from the start under everything else, as an effect that
    // follows the Sounds slider.
    static void AddAmbience(Scene& scene, SoundManager& manager);
    // The running engine of whichever vehicle driven() names, following its revs.
    static void AddEngine(Scene& scene, SoundManager& manager,
                          std::function<VehicleController*()> driven);

    // The click cues of the scenes' own controls; silent while the scene has no manager.
    static void PlayOk();
    static void PlayCancel();
    static void PlayStar();
};

}  // namespace fw
