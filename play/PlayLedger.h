#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "state/CampaignTable.h"

namespace fw {

class PreferenceStore;

// The campaign as the store records it, and the bot's account of each play: which play comes
// next, and one line per completed play with its game time, XP and wallet.
class PlayLedger {
  public:
    struct Play {
        int mission = 1;
        int level = 0;  // 1..7, or 0 for a farm chore
        int chore = 0;  // 1..10, or 0 for a mission level
        bool operator==(const Play&) const = default;
    };
    // The wallet and XP as the screens showed them to the player since this ledger began.
    struct Sums {
        std::int64_t coins = 0;  // loans in, rents, goods and machine rents out
        std::int64_t loans = 0;
        std::int64_t rewards = 0;  // coins the rewarded ads paid
        std::int64_t xp = 0;
        int conversions = 0;  // XP turned into coins
    };

    PlayLedger(PreferenceStore& prefs, std::function<void(const std::string&)> say);

    // The first play of the campaign order whose completion key is missing: levels 1..5 of a
    // mission, its two chores, then levels 6 and 7; nothing once the campaign is complete.
    std::optional<Play> NextPlay() const;
    int PlaysDone() const;
    static constexpr int kCampaignPlays = CampaignTable::kPlays;
    static constexpr std::string_view kCompleted = ": completed, ";  // marks a play's line
    bool Completed(const Play& play) const;
    static std::string Describe(const Play& play);

    // A play's scene started, or that play's completion key appeared after seconds of game time.
    void Begin(const Play& play);
    // clockLeft is what the play's clock showed when it completed ("01:23"), if it showed.
    void Finish(float seconds, const std::string& clockLeft = {});
    std::optional<Play> Current() const { return current; }
    int PlaysCompleted() const { return static_cast<int>(lines.size()); }
    std::string Summary(float totalSeconds) const;
    // The share of its clock each completed play had left, in per cent, where its clock showed.
    const std::vector<int>& ClockShares() const { return shares; }
    // The share of a play's allowance that a clock reading ("01:23") leaves; none if unreadable.
    static std::optional<int> ShareLeft(const Play& play, const std::string& clockLeft,
                                        bool relaxed);

    // A screen told the player of coins paid or lent; the completion panel showed the total XP.
    void Paid(const std::string& text);
    void Lent(const std::string& text);
    void Converted(const std::string& offerText);
    void Rewarded(const std::string& text);
    void XpShown(const std::string& totalText);
    const Sums& Seen() const { return seen; }
    // The last whole number in a text, as the player reads an amount off a panel.
    static std::int64_t AmountIn(const std::string& text);
    // An amount as the lines print it, in groups of three digits: "8,340".
    static std::string Grouped(std::int64_t amount);

  private:
    static std::vector<Play> Order();
    std::string ShareRange() const;
    std::int64_t Xp() const;
    std::int64_t Wallet() const;

    PreferenceStore& prefs;
    std::function<void(const std::string&)> say;
    std::optional<Play> current;
    std::int64_t xpAtStart = 0;
    Sums seen;
    std::vector<std::string> lines;
    std::vector<int> shares;
};

}  // namespace fw
