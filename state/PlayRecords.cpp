/*
 * Turns a play into preference-store keys and keeps its best results under them. Normal and
 * relaxed stars have separate keys and are merged on reading by taking the larger, while both
 * kinds of finish compete for one best time. Results are read from the store whenever they are
 * asked for, so no copy here can go stale.
 */
#include "state/PlayRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/prefs/PreferenceStore.h"
#include "state/CampaignTable.h"

namespace fw {

namespace {
const char* const kFullStar = "\u2605";
const char* const kEmptyStar = "\u2606";
constexpr float kLongestTime = 5999.9f;  // 99:59.9, the widest a time is shown
}  // namespace

// A chore above 0 decides the form, and mission and level are then ignored: chore 3 gives "FC3",
// mission 1 level 5 gives "15".
std::string PlayRecords::Suffix(const Play& play) {
    return play.chore > 0 ? "FC" + std::to_string(play.chore)
                          : std::to_string(play.mission) + std::to_string(play.level);
}

std::string PlayRecords::StarsKey(const Play& play) {
    return "Stars" + Suffix(play);
}

std::string PlayRecords::RelaxedStarsKey(const Play& play) {
    return "RelaxedStars" + Suffix(play);
}

std::string PlayRecords::BestTimeKey(const Play& play) {
    return "BestTime" + Suffix(play);
}

std::string PlayRecords::GhostKey(const Play& play) {
    return "Ghost" + Suffix(play);
}

// A hand-edited count outside 0..3 is read as the nearest count there is.
int PlayRecords::Stored(const std::string& key) const {
    return std::clamp(prefs.GetInt(key), 0, CampaignTable::kMaxStars);
}

int PlayRecords::BestStars(const Play& play) const {
    return std::max(Stored(StarsKey(play)), Stored(RelaxedStarsKey(play)));
}

// A tie counts as normal: 2 relaxed against 2 normal gives false, 3 against 2 gives true.
bool PlayRecords::StarsRelaxed(const Play& play) const {
    return Stored(RelaxedStarsKey(play)) > Stored(StarsKey(play));
}

std::optional<float> PlayRecords::BestTime(const Play& play) const {
    const std::optional<float> best = prefs.GetFiniteFloat(BestTimeKey(play));
    // A zero or negative time reads as none; kept as a best, it could not be beaten by a real
    // finish.
    return best && *best > 0.0f ? best : std::nullopt;
}

int PlayRecords::MissionStars(int mission) const {
    int total = 0;
    for (int level = 1; level <= CampaignTable::kLevels; ++level) {
        total += BestStars({mission, level, 0});
    }
    return total;
}

PlayRecords::Finish PlayRecords::Record(const Play& play, int stars, bool relaxed, float seconds) {
    // The old best has to be read before the write below, because NewBest compares seconds with
    // it. A finish that only equals it is not new.
    Finish finish{stars, relaxed, seconds, BestTime(play)};
    const std::string starsKey = relaxed ? RelaxedStarsKey(play) : StarsKey(play);
    if (stars > Stored(starsKey)) {
        prefs.SetInt(starsKey, stars);
    }
    if (finish.NewBest()) {
        prefs.SetFloat(BestTimeKey(play), seconds);
    }
    return finish;
}

bool PlayRecords::Relaxed() const {
    return prefs.GetInt(kRelaxedModeKey) == 1;
}

void PlayRecords::SetRelaxed(bool on) {
    prefs.SetInt(kRelaxedModeKey, on ? 1 : 0);
}

bool PlayRecords::GhostShown() const {
    // A missing key means shown, so the ghost drives along until it is switched off.
    return !prefs.HasKey(kGhostKey) || prefs.GetInt(kGhostKey) != 0;
}

void PlayRecords::SetGhostShown(bool on) {
    prefs.SetInt(kGhostKey, on ? 1 : 0);
}

std::string PlayRecords::StarsText(int stars) {
    std::string text;
    for (int star = 1; star <= CampaignTable::kMaxStars; ++star) {
        text += star <= stars ? kFullStar : kEmptyStar;
    }
    return text;
}

std::string PlayRecords::TimeText(float seconds) {
    // Rounding to whole tenths first lets the carry reach the minutes: 59.96 becomes 600 tenths
    // and reads "1:00.0", not "0:60.0".
    const long tenths = std::lround(std::clamp(seconds, 0.0f, kLongestTime) * 10.0f);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld.%ld", tenths / 600, tenths / 10 % 60, tenths % 10);
    return text;
}

}  // namespace fw
