#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/Input.h"
#include "play/GameInvariants.h"
#include "play/MonkeyStores.h"
#include "play/SeededRandom.h"

namespace fw {

class HeadlessGame;
class PreferenceStore;
class SceneRegistry;

// A random player: from a seed it presses, holds, releases and drags the controls on screen
// with up to three fingers, taps anywhere, sets sliders, switches the network off and on, and
// drives whatever vehicle there is with random keys and pad sticks, checking the game's
// invariants after every frame. The same seed, scene and store give the same run, so a failure
// it reports can be played again exactly.
class Monkey {
  public:
    struct Run {
        std::uint64_t seed = 0;
        std::string scene;
        int frames = 0;
    };
    struct Result {
        bool held = true;
        int frames = 0;      // frames played
        std::string report;  // on a failure: seed, scene, store, frame and the last actions
    };

    explicit Monkey(std::uint64_t seed) : random(seed) {}

    // Plays up to frames frames of whatever scene the game is in, until the game asks to quit;
    // empty, or the broken invariant with the frame and the last actions.
    std::string Play(HeadlessGame& game, int frames);
    int Frames() const { return frame; }

    // The run on a fresh store of the shape; the run's seed is mixed with the scene and store,
    // so every pair plays differently and each replays alone.
    static Result Play(const SceneRegistry& scenes, const Run& run, MonkeyStores::Shape shape);
    // The run on a store handed in, named in the report as storeName.
    static Result Play(const SceneRegistry& scenes, const Run& run, PreferenceStore& prefs,
                       std::string_view storeName);

    static constexpr float kFrameDelta = 1.0f / 60.0f;
    static constexpr std::size_t kActionsKept = 20;
    static constexpr int kFingers = 3;

  private:
    struct Finger {
        bool down = false;
        glm::vec2 at{0.0f};
        glm::vec2 step{0.0f};  // moved each frame while down
        int framesLeft = 0;
    };
    struct HeldKey {
        Key key;
        int framesLeft;
    };

    void Act();
    void MoveFingers();
    void ReleaseKeys();
    void PressControl(bool drag);
    void TapPoint();
    void SetSlider();
    void ToggleNetwork();
    void HoldKey();
    void SteerPad();
    // A finger that is up, or null when all three are down.
    Finger* FreeFinger(int& id);
    void Down(int id, Finger& finger, glm::vec2 at, glm::vec2 step, int frames);
    void Note(std::string action);
    std::string Recent() const;

    HeadlessGame* game = nullptr;  // the game being played
    SeededRandom random;
    std::array<Finger, kFingers> fingers{};
    std::vector<HeldKey> heldKeys;
    std::deque<std::string> actions;
    int frame = 0;  // counted across the games of a run
    int restFrames = 0;
};

}  // namespace fw
