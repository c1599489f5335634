#pragma once

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "play/AutoplayPlay.h"
#include "play/ControlDriver.h"
#include "play/PlayLedger.h"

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
        bool closed = false;   // the game ended first: its window was closed
        bool stopped = false;  // the caller's stop test held after a frame
        std::string stall;     // the scene, the play and the last step when no progress was made
        int playsCompleted = 0;
        float gameSeconds = 0.0f;
    };

    AutoplayBot(PlayedGame& game, std::function<void(const std::string&)> say);

    // Boots the start scene and plays until the campaign is complete, maxPlays plays have been
    // completed, nothing moves on for kStallSeconds of game time, or stopWhen (when given)
    // holds after a frame.
    Result Run(int maxPlays = std::numeric_limits<int>::max(),
               const std::function<bool()>& stopWhen = {});
    const PlayLedger::Sums& Seen() const { return ledger.Seen(); }
    int CampaignPlaysDone() const { return ledger.PlaysDone(); }

    static constexpr float kFrame = 1.0f / 64.0f;
    static constexpr float kStallSeconds = 120.0f;
    // The plays whose clock the bot lets run out, to revive once with coins and once after an ad.
    static constexpr PlayLedger::Play kCoinsRevivePlay{2, 1, 0};
    static constexpr PlayLedger::Play kAdRevivePlay{2, 2, 0};

  private:
    using Handler = void (AutoplayBot::*)();

    // False once the game has ended under the bot.
    bool Frame();
    void EnterScene(const std::string& scene);
    // Presses the OK of the hint on screen; true while one shows.
    bool CloseHints();
    void StartScreen();
    void MainMenu();
    void Selection();
    void SelectLevel(const PlayLedger::Play& next);
    void SelectChore(const PlayLedger::Play& next);
    void Hub();
    void Gameplay();
    bool PressFarmerShopItem();
    // Once a run, when short of the rent: watches the rent offer's ad. True while it pays out.
    bool WatchRentOffer();
    // Once a campaign, when the rent is short and the XP on offer covers it, converts the XP.
    bool ConvertXp();
    // Once a run, from the main menu: looks at a tractor skin's price, and buys and equips it
    // when the wallet allows.
    // True while the garage holds the menu.
    bool Garage();
    // From the selection screen, back to the menu once the wallet the hub showed covers the
    // skin's price. True while on the way.
    bool BackToGarage();
    // Once a campaign: lets the egg chore's clock run out and plays the chore again. True while
    // the detour holds the play.
    bool Detour();
    // Once a run each, on two set plays: lets the clock run out, then revives with coins or
    // after a rewarded ad. True while the detour holds the play.
    bool Revive(bool withCoins);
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
    std::string clockLeft;          // what the play's clock showed then
    float lastProgress = 0.0f;
    std::size_t playStep = 0;
    bool machineRentSeen = false;  // this play's machine rent and XP are read off once each
    bool xpSeen = false;
    bool convertOffered = false;  // this hub visit's XP offer was looked at
    bool xpConverted = false;
    bool eggsFailed = false;
    bool revivedWithCoins = false;
    bool revivedAfterAd = false;
    std::optional<float> revivePressedAt;  // this play's last press on the revive panel
    std::string revivePrice;
    bool coinsShort = false;
    std::optional<float> rentOfferAt;  // when the rent offer was watched
    std::int64_t walletSeen = 0;  // the wallet as the hub or menu last showed it  // this play's
                                  // wallet did not cover the revive
    int garageStep = 0;           // open, pick a skin, buy, equip, back
    std::int64_t skinPrice = 0;   // as the garage showed it; 0 before a look
    int cooldown[2] = {0, 0};
};

}  // namespace fw
