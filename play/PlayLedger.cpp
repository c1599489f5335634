/*
 * Reads campaign progress from the preference store and keeps a separate account of what was
 * played and shown. Begin notes a play and the XP before it; Finish turns that into one line and,
 * where the clock can be read, a share of time left. Summary joins the count of lines with the
 * store's totals. The sums in seen come from the texts handed in and not from the store.
 */
#include "play/PlayLedger.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/prefs/PreferenceStore.h"
#include "state/CampaignTable.h"
#include "state/PlayRecords.h"
#include "state/StringData.h"

namespace fw {

namespace {

constexpr std::int64_t kMaxAmount = std::int64_t{1} << 40;  // beyond any wallet; no overflow

// Rounds before splitting, so 59.7 gives 1:00 and not 0:60.
std::string Clock(float seconds) {
    const int whole = static_cast<int>(std::lround(seconds));
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d", whole / 60, whole % 60);
    return text;
}

}  // namespace

PlayLedger::PlayLedger(PreferenceStore& prefs, std::function<void(const std::string&)> say)
    : prefs(prefs), say(std::move(say)) {}

// A nonzero chore decides the key, so mission is not looked at for chores. The key's presence
// counts, whatever its value.
bool PlayLedger::Completed(const Play& play) const {
    return prefs.HasKey(play.chore ? StringData::ChoreCompletionKey(play.chore)
                                   : StringData::LevelCompletionKey(play.mission, play.level));
}

std::vector<PlayLedger::Play> PlayLedger::Order() {
    std::vector<Play> order;
    for (int m = 1; m <= CampaignTable::kMissions; ++m) {
        for (int n = 1; n <= CampaignTable::kChoresAfterLevel; ++n) {
            order.push_back({m, n, 0});
        }
        order.push_back({m, 0, CampaignTable::FirstChore(m)});
        order.push_back({m, 0, CampaignTable::SecondChore(m)});
        for (int n = CampaignTable::kChoresAfterLevel + 1; n <= CampaignTable::kLevels; ++n) {
            order.push_back({m, n, 0});
        }
    }
    return order;
}

std::optional<PlayLedger::Play> PlayLedger::NextPlay() const {
    for (const Play& play : Order()) {
        if (!Completed(play)) {
            return play;
        }
    }
    return std::nullopt;
}

int PlayLedger::PlaysDone() const {
    const std::vector<Play> order = Order();
    return static_cast<int>(std::count_if(order.begin(), order.end(),
                                          [this](const Play& play) { return Completed(play); }));
}

std::string PlayLedger::Describe(const Play& play) {
    if (play.chore) {
        return "farm chore " + std::to_string(play.chore);
    }
    return "mission " + std::to_string(play.mission) + " level " + std::to_string(play.level) +
           " " + std::string(CampaignTable::LevelRow(play.level)->job);
}

void PlayLedger::Begin(const Play& play) {
    current = play;
    // Finish subtracts this, so Begin has to run before the play's XP is stored and Finish after
    // it.
    xpAtStart = Xp();
}

std::optional<int> PlayLedger::ShareLeft(const Play& play, const std::string& clockLeft,
                                         bool relaxed) {
    int minutes = 0;
    int seconds = 0;
    if (std::sscanf(clockLeft.c_str(), "%d:%d", &minutes, &seconds) != 2) {
        return std::nullopt;
    }
    // A chore's Play carries its mission too, so the chore row goes first; otherwise the mission's
    // seconds would be used for it.
    const CampaignTable::Chore* chore = CampaignTable::ChoreRow(play.chore);
    const CampaignTable::Mission* mission = CampaignTable::MissionRow(play.mission);
    const int rowSeconds = chore ? chore->seconds : mission ? mission->seconds : 0;
    const int allowance = CampaignTable::Allowance(rowSeconds, relaxed);
    if (allowance <= 0) {
        return std::nullopt;
    }
    // Keeps the share within 0 to 100: with an allowance of 120, "01:30" is 90 seconds and gives
    // 75, while "03:00" is cut to 120 and gives 100.
    const int left = std::clamp(minutes * 60 + seconds, 0, allowance);
    return static_cast<int>(std::lround(100.0 * left / allowance));
}

void PlayLedger::Finish(float seconds, const std::string& clockLeft) {
    // Without a Begin there is nothing to report; as current is reset at the end, a second Finish
    // adds no line.
    if (!current) {
        return;
    }
    const std::optional<int> share = ShareLeft(*current, clockLeft, PlayRecords(prefs).Relaxed());
    if (share) {
        shares.push_back(*share);
    }
    const std::string line = Describe(*current) + std::string(kCompleted) + Clock(seconds) +
                             " of game time, +" + Grouped(Xp() - xpAtStart) + " XP, wallet " +
                             Grouped(Wallet()) +
                             (clockLeft.empty() ? "" : ", " + clockLeft + " left on the clock") +
                             (share ? " (" + std::to_string(*share) + " %)" : "");
    lines.push_back(line);
    say(line);
    current.reset();
}

// The count covers plays finished through this ledger, while XP, wallet and loan are the store's
// present totals.
std::string PlayLedger::Summary(float totalSeconds) const {
    const auto next = NextPlay();
    return std::to_string(lines.size()) + (lines.size() == 1 ? " play" : " plays") +
           " completed in " + Clock(totalSeconds) + " of game time; XP " + Grouped(Xp()) +
           ", wallet " + Grouped(Wallet()) + ", loan " +
           Grouped(prefs.GetInt(StringData::kBankLoan)) + "; " + ShareRange() +
           (next ? "next: " + Describe(*next) : std::string("campaign complete"));
}

std::string PlayLedger::ShareRange() const {
    if (shares.empty()) {
        return "";
    }
    const auto [lowest, highest] = std::minmax_element(shares.begin(), shares.end());
    return "clock left " + std::to_string(*lowest) + " % to " + std::to_string(*highest) + " %; ";
}

void PlayLedger::Paid(const std::string& text) {
    seen.coins -= AmountIn(text);
}

void PlayLedger::Lent(const std::string& text) {
    const std::int64_t amount = AmountIn(text);
    seen.coins += amount;
    seen.loans += amount;
}

void PlayLedger::Converted(const std::string& offerText) {
    // "You can convert your 14130 XP into 2826 coins": the XP goes, the coins come.
    seen.xp -= AmountIn(offerText.substr(0, offerText.find(" XP")));
    // AmountIn takes the last number, so the whole text yields 2826 here, where the part cut off
    // before " XP" yielded 14130.
    seen.coins += AmountIn(offerText);
    ++seen.conversions;
    say("converted XP: " + offerText);
}

void PlayLedger::Rewarded(const std::string& text) {
    const std::int64_t amount = AmountIn(text);
    seen.coins += amount;
    seen.rewards += amount;
}

void PlayLedger::XpShown(const std::string& totalText) {
    // The panel shows a total, so this replaces the sum instead of adding to it.
    seen.xp = AmountIn(totalText);
}

// Takes the last run of digits, with a minus directly before it: "cost -35 coins" gives -35, and
// text without digits gives 0. A comma ends the run, so "8,340" would read as 340 and amounts must
// come ungrouped.
std::int64_t PlayLedger::AmountIn(const std::string& text) {
    const std::size_t last = text.find_last_of("0123456789");
    if (last == std::string::npos) {
        return 0;
    }
    const std::size_t first = text.find_last_not_of("0123456789", last);
    const std::size_t start = first == std::string::npos ? 0 : first + 1;
    const bool negative = start > 0 && text[start - 1] == '-';
    std::int64_t amount = 0;
    // amount is below 2^40 before each multiplication, so ten times that plus a digit fits in 64
    // bits.
    for (std::size_t at = start; at <= last && amount < kMaxAmount; ++at) {
        amount = amount * 10 + (text[at] - '0');
    }
    amount = std::min(amount, kMaxAmount);
    return negative ? -amount : amount;
}

std::string PlayLedger::Grouped(std::int64_t amount) {
    // Unsigned, so that the most negative amount has a magnitude too.
    const auto magnitude =
        amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
    const std::string digits = std::to_string(magnitude);
    std::string text = amount < 0 ? "-" : "";
    for (std::size_t at = 0; at < digits.size(); ++at) {
        // A comma goes in where the digits still to come are a multiple of three: 8340 has three
        // left after the 8, giving 8,340.
        if (at > 0 && (digits.size() - at) % 3 == 0) {
            text += ',';
        }
        text += digits[at];
    }
    return text;
}

// Widened to 64 bits so that the difference taken in Finish cannot overflow.
std::int64_t PlayLedger::Xp() const {
    return prefs.GetInt(StringData::kTotalXP);
}

std::int64_t PlayLedger::Wallet() const {
    return prefs.GetInt(StringData::kTotalCoins);
}

}  // namespace fw
