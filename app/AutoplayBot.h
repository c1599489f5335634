#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/AutoplayPlay.h"
#include "app/PlayLedger.h"
#include "backends/headless/ControlDriver.h"

namespace fw {

class PlayedGame;

// Plays the campaign as a person would, from the start scene on: presses the real controls of
// each scene by their paths and drives the real vehicles through their inputs, one fixed frame
// at a time. It takes up from whatever the store says, so a restarted bot carries on.
class AutoplayBot {
  public:
    struct Result {
        bool campaignComplete = false;
        bool stalled = false;
        bool closed = false;  // the game ended first: its window was closed
        std::string stall;    // the scene, the play and the last step when no progress was made
        int playsCompleted = 0;
        float gameSeconds = 0.0f;
    };

    AutoplayBot(PlayedGame& game, std::function<void(const std::string&)> say);

    // Boots the start scene and plays until the campaign is complete, maxPlays plays have been
    // completed, or nothing moves on for kStallSeconds of game time.
    Result Run(int maxPlays = std::numeric_limits<int>::max());
    const PlayLedger::Sums& Seen() const { return ledger.Seen(); }
    int CampaignPlaysDone() const { return ledger.PlaysDone(); }

    static constexpr float kFrame = 1.0f / 64.0f;
    static constexpr float kStallSeconds = 120.0f;

  private:
    using Handler = void (AutoplayBot::*)();

    // False once the game has ended under the bot.
    bool Frame();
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
    // Once a campaign, when the rent is short and the XP on offer covers it, converts the XP.
    bool ConvertXp();
    // Once a run, from the main menu: buys and equips a tractor skin when the wallet allows it.
    // True while the garage holds the menu.
    bool Garage();
    // Once a campaign: lets the egg chore's clock run out and plays the chore again. True while
    // the detour holds the play.
    bool Detour();
    // Notes in the ledger what the panel behind a pressed control told the player.
    void Account(std::string_view pressed);

    // Presses the control when it shows and the last press has had time to end.
    bool Press(std::string_view path, int pointerId = 0);
    bool Shown(std::string_view path) const;
    std::string Where() const;

    PlayedGame& game;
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
    bool machineRentSeen = false;  // this play's machine rent and XP are read off once each
    bool xpSeen = false;
    bool convertOffered = false;  // this hub visit's XP offer was looked at
    bool xpConverted = false;
    bool eggsFailed = false;
    int garageStep = 0;  // open, pick a skin, buy, equip, back
    int cooldown[2] = {0, 0};
};

}  // namespace fw
