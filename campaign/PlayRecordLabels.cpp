/*
 * Writes the player's best results onto the selection screen's labels, through a PlayRecords built
 * on the preference store in each method. Start fills the mission totals and chore cards once,
 * while ShowMission rewrites the shared level cards for the mission it is given.
 */
#include "campaign/PlayRecordLabels.h"

#include <cstddef>
#include <string>

#include "platform/core/Engine.h"
#include "platform/ui/Hud.h"
#include "state/PlayRecords.h"

namespace fw {

namespace {
const char* const kRelaxed = " relaxed";
const char* const kNoTime = "";
const char* const kStar = "\u2605 ";

// "1:28.4", "1:28.4 relaxed", or nothing for a play not finished yet.
std::string TimeLine(const PlayRecords& records, const PlayRecords::Play& play) {
    // No best time gives an empty line rather than a zero time.
    const auto best = records.BestTime(play);
    std::string line = best ? PlayRecords::TimeText(*best) : kNoTime;
    return records.StarsRelaxed(play) ? line + kRelaxed : line;
}
}  // namespace

void PlayRecordLabels::Start() {
    const PlayRecords records(*GetServices().prefs);
    for (int m = 1; m <= CampaignTable::kMissions; ++m) {
        Hud::Write(missionTotals[static_cast<std::size_t>(m - 1)],
                   kStar + std::to_string(records.MissionStars(m)) + "/" +
                       std::to_string(CampaignTable::kLevels * CampaignTable::kMaxStars));
    }
    for (int n = 1; n <= CampaignTable::kChores; ++n) {
        // Level 0 marks a chore play; a level play has chore 0 instead.
        const PlayRecords::Play play{CampaignTable::ChoreMission(n), 0, n};
        Hud::Write(
            choreRecords[static_cast<std::size_t>(n - 1)],
            PlayRecords::StarsText(records.BestStars(play)) + "  " + TimeLine(records, play));
    }
}

void PlayRecordLabels::ShowMission(int m) {
    const PlayRecords records(*GetServices().prefs);
    for (int level = 1; level <= CampaignTable::kLevels; ++level) {
        const PlayRecords::Play play{m, level, 0};
        const auto i = static_cast<std::size_t>(level - 1);
        Hud::Write(levelStars[i], PlayRecords::StarsText(records.BestStars(play)));
        Hud::Write(levelTimes[i], TimeLine(records, play));
    }
}

}  // namespace fw
