#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
    };

    PlayLedger(PreferenceStore& prefs, std::function<void(const std::string&)> say);

    // The first play of the campaign order whose completion key is missing: levels 1..5 of a
    // mission, its two chores, then levels 6 and 7; nothing once the campaign is complete.
    std::optional<Play> NextPlay() const;
    bool Completed(const Play& play) const;
    static std::string Describe(const Play& play);

    // A play's scene started, or that play's completion key appeared after seconds of game time.
    void Begin(const Play& play);
    void Finish(float seconds);
    std::optional<Play> Current() const { return current; }
    int PlaysCompleted() const { return static_cast<int>(lines.size()); }
    std::string Summary(float totalSeconds) const;

  private:
    std::int64_t Xp() const;
    std::int64_t Wallet() const;

    PreferenceStore& prefs;
    std::function<void(const std::string&)> say;
    std::optional<Play> current;
    std::int64_t xpAtStart = 0;
    std::vector<std::string> lines;
};

}  // namespace fw
