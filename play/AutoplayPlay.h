#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputMap.h"
#include "play/Autopilot.h"
#include "play/PlayLedger.h"
#include "play/TouchHands.h"

namespace fw {

class ControlDriver;
class GameObject;
class VehicleController;
class PlayedGame;

// One play of the "gameplay" scene as a player plays it: a list of steps, each driving the real
// vehicle with the autopilot or pressing the HUD's own controls, and each done when the scene
// shows what the player waits for. Everything goes through the hands: thumbs on the HUD unless
// others (keys, a pad) are handed in. Made when the scene has loaded; dies with it.
class AutoplayPlay {
  public:
    AutoplayPlay(PlayedGame& game, ControlDriver& controls, PlayLedger::Play play,
                 DriverHands* hands = nullptr);

    // Works the current step for one frame (inputs and presses for the frame about to run) and
    // moves on when the step is done.
    void Tick();
    // Brakes and lets go of the wheel for one frame: the player stops working and waits.
    void Idle();
    const std::string& StepName() const;
    std::size_t StepIndex() const { return at; }
    // The step and where the vehicle is, for a report of a stuck play.
    std::string Describe() const;

  private:
    struct Step {
        std::string name;
        std::function<bool()> tick;  // true when done
    };

    void AddFieldWork();
    void AddHarvest();
    void AddSelling();
    void AddHauling();
    void AddHold(const std::string& name, std::string_view panel, std::string_view button);
    void AddHoldStep(const std::string& name, std::string_view button);
    void AddDrive(const std::string& name, std::function<std::vector<glm::vec3>()> points,
                  std::function<bool()> done);
    void AddReverse(const std::string& name, glm::vec3 target, std::function<bool()> done);
    void AddPress(const std::string& name, std::string path, Action action,
                  std::function<bool()> done);
    void AddGuidelines(std::string controlShown);
    void AddFinish();

    bool Press(std::string_view path, Action action = Action::Confirm);
    // Brakes to a stop and lets the steering go.
    void Halt();
    VehicleController* Controller() const;
    // One frame of holding a hold-to-fill control; true once the play is done and the finger up.
    bool Hold(const std::string& button);
    bool Shown(std::string_view path) const;
    bool Done() const;
    bool VehicleFrozen() const;
    glm::vec3 VehicleAt() const;
    std::vector<glm::vec3> RouteMarkers(const std::string& route) const;
    std::vector<glm::vec3> ActiveChildren(const std::string& path) const;

    PlayedGame& game;
    ControlDriver& controls;
    TouchHands thumbs;
    DriverHands& hands;
    PlayLedger::Play play;
    GameObject* vehicle = nullptr;
    std::function<GameObject*()> pickVehicle;  // set when the vehicle is known only once live
    std::optional<Autopilot> pilot;
    std::vector<Step> steps;
    std::size_t at = 0;
    int cooldown = 0;  // frames until the next press, so a press and its release never overlap
    int holdFrames = 0;
    glm::vec2 holdPoint{0.0f};
};

}  // namespace fw
