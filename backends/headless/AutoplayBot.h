#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "backends/headless/AutoplayPlay.h"
#include "backends/headless/ControlDriver.h"
#include "backends/headless/PlayLedger.h"

namespace fw {

class HeadlessGame;

// Plays the campaign as a person would, from the start scene on: presses the real controls of
// each scene by their paths and drives the real vehicles through their inputs, one fixed frame
// at a time. It takes up from whatever the store says, so a restarted bot carries on.
class AutoplayBot {
  public:
    struct Result {
        bool campaignComplete = false;
        bool stalled = false;
        std::string stall;  // the scene, the play and the last step when no progress was made
        int playsCompleted = 0;
        float gameSeconds = 0.0f;
    };

    AutoplayBot(HeadlessGame& game, std::function<void(const std::string&)> say);

    // Boots the start scene and plays until the campaign is complete, maxPlays plays have been
    // completed, or nothing moves on for kStallSeconds of game time.
    Result Run(int maxPlays = std::numeric_limits<int>::max());

    static constexpr float kFrame = 1.0f / 64.0f;
    static constexpr float kStallSeconds = 120.0f;

  private:
    using Handler = void (AutoplayBot::*)();

    void Frame();
    void EnterScene(const std::string& scene);
    void CloseHints();
    void StartScreen();
    void MainMenu();
    void Selection();
    void SelectLevel(const PlayLedger::Play& next);
    void SelectChore(const PlayLedger::Play& next);
    void Hub();
    void Gameplay();
    bool PressFarmerShopItem();

    // Presses the control when it shows and the last press has had time to end.
    bool Press(std::string_view path, int pointerId = 0);
    bool Shown(std::string_view path) const;
    std::string Where() const;

    HeadlessGame& game;
    ControlDriver controls;
    PlayLedger ledger;
    std::function<void(const std::string&)> say;
    std::map<std::string, Handler> handlers;
    std::unique_ptr<AutoplayPlay> play;
    std::string scene;
    std::string lastStep;
    float elapsed = 0.0f;
    float playSeconds = 0.0f;
    std::optional<float> playDone;  // game time the play took, once its completion key is stored
    float lastProgress = 0.0f;
    std::size_t playStep = 0;
    int cooldown[2] = {0, 0};
};

}  // namespace fw
