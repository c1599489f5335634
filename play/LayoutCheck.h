#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <utility>
#include <vector>

namespace fw {

class PlayedGame;
class SceneRegistry;

// Opens every scene and every panel a player can open in it, on one screen shape, and runs the
// layout rules over each. The places to start from are the scenes as a player first meets them
// and the moments the game itself brings a panel up (a shortage in the hub, a completed level,
// a clock run out); from each, every button that can be pressed is pressed in a fresh copy of
// that moment, and the panel it opens is checked in turn, and the buttons of that panel too.
class LayoutCheck {
  public:
    struct Shape {
        glm::ivec2 screen{1280, 720};
        glm::vec4 insets{0.0f};  // cut-outs in pixels: left, top, right, bottom
        float uiScale = 1.0f;
        float dpi = 160.0f;
        bool keyboard = false;  // a keyboard beside the screen: the controls show their keys
    };

    // A moment to start from: a scene with a store, and what the game does there by itself.
    struct Moment {
        std::string name;
        std::string scene;
        std::vector<std::pair<std::string, int>> keys;
        std::function<void(PlayedGame&)> bringUp;
    };

    static std::vector<Moment> Moments();
    // Plays the moment and then the presses in a game booted afresh (a headless one or a
    // window); false when the way leaves the moment's scene or ends the game.
    static bool Replay(PlayedGame& game, const Moment& moment,
                       const std::vector<std::string>& presses, int uiScalePercent);

    // One line per fault, naming the moment and the presses that led there; the same fault met
    // again on another way is not repeated. Empty when everything fits.
    // With sceneNames, only the moments in those scenes.
    static std::vector<std::string> Run(const SceneRegistry& scenes, const Shape& shape,
                                        const std::vector<std::string>& sceneNames = {});
};

}  // namespace fw
