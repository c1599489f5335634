#pragma once

#include <string_view>

namespace fw {

class Engine;
class GameObject;
class PreferenceStore;

// A running game that a driver (a test, a bot) boots, steps a frame at a time and reads: the
// headless game, or the game in a window that a person watches.
class PlayedGame {
  public:
    virtual ~PlayedGame() = default;

    virtual bool Boot(std::string_view sceneName) = 0;
    // Runs one frame of delta seconds; false once the game has ended (its window was closed).
    virtual bool Advance(float delta) = 0;
    virtual Engine& GetEngine() const = 0;
    virtual PreferenceStore& Prefs() = 0;

    GameObject* Find(std::string_view path) const;
    bool IsActive(std::string_view path) const;
    // Drives the vehicle at path as its pedals and wheel would; false when it has no controller.
    bool SetVehicleInputs(std::string_view path, float throttle, float brake, float steering);
};

}  // namespace fw
