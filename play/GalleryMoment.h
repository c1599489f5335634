#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

class PlayedGame;

// A moment of the campaign worth a picture (each field job half done, the harvester emptying its
// tank into the trolley, the trolley on its way to
// market, a chore, the hub, the vehicle shop, the garage, a completion), told from what the
// screen shows, so the autoplay bot can be stopped there whatever the timings of the plays
// before it.
class GalleryMoment {
  public:
    static std::optional<GalleryMoment> Named(std::string_view name);
    static std::vector<std::string> Names();

    // Called once after every frame of delta seconds; true from the frame the moment has come.
    bool Reached(PlayedGame& game, float delta);
    const std::string& Name() const { return name; }

  private:
    struct Sign {
        const char* name;
        const char* scene;
        int level;                        // the play's level, 0 for any play
        const char* shown;                // the object on screen at the moment
        std::vector<const char*> hidden;  // objects off screen at the moment
        float progress;                   // the field's progress bar at least this full, 0 for none
        float heldSeconds;                // how long the rest holds before the picture
    };
    static const std::vector<Sign>& Signs();
    bool Showing(PlayedGame& game) const;

    std::string name;
    Sign sign{};
    float held = 0.0f;
};

}  // namespace fw
