/*
 * Answers questions about the campaign from the constant tables and the mission, level and chore
 * numbers alone, keeping no state. Numbers count from 1, and the row lookups check the range
 * before shifting to a zero-based index.
 */
#include "state/CampaignTable.h"

#include <algorithm>
#include <limits>

namespace fw {

const CampaignTable::Mission* CampaignTable::MissionRow(int mission) {
    return IsMission(mission) ? &kMissionRows[static_cast<std::size_t>(mission - 1)] : nullptr;
}

const CampaignTable::Level* CampaignTable::LevelRow(int level) {
    return IsLevel(level) ? &kLevelRows[static_cast<std::size_t>(level - 1)] : nullptr;
}

const CampaignTable::Chore* CampaignTable::ChoreRow(int chore) {
    return IsChore(chore) ? &kChoreRows[static_cast<std::size_t>(chore - 1)] : nullptr;
}

int CampaignTable::Allowance(int seconds, bool relaxed) {
    // Multiplies before halving, and an odd product rounds down: 45 seconds become 135 / 2 = 67.
    return relaxed ? seconds * kRelaxedHalves / 2 : seconds;
}

int CampaignTable::Stars(StarTimes times, int secondsLeft, bool relaxed) {
    if (secondsLeft >= Allowance(times.threeStars, relaxed)) {
        return kMaxStars;
    }
    return secondsLeft >= Allowance(times.twoStars, relaxed) ? 2 : 1;
}

CampaignTable::Vehicle CampaignTable::LevelVehicle(int mission, int level) {
    if (level == kSellLevel) {
        return Vehicle::Trolley;
    }
    // The onion mission's harvest falls through to the tractor.
    return level == kHarvestLevel && mission != kOnionMission ? Vehicle::Harvester
                                                              : Vehicle::Tractor;
}

bool CampaignTable::NeedsGoods(int level) {
    const Level* row = LevelRow(level);
    return row && row->goods != Goods::None;
}

std::int32_t CampaignTable::ForMission(int mission, int price) {
    // The product is formed in 64 bits, so it can be clamped before it is narrowed.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        std::int64_t{mission} * price, std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max()));
}

int CampaignTable::LevelXp(int mission, int level) {
    if (level >= 1 && level < kSellLevel) {
        return ForMission(mission, kLevelXp);
    }
    return level == kSellLevel ? ForMission(mission, 2 * kLevelXp) : 0;
}

std::int64_t CampaignTable::LevelXpGain(int mission, int level) {
    // LevelXp already includes the mission number, so it counts twice: ploughing in mission 3
    // gives 3 * 360 = 1080.
    return std::int64_t{mission} * LevelXp(mission, level);
}

std::int64_t CampaignTable::ChoreXpGain(int chore) {
    return std::int64_t{chore} * kChoreXp;
}

}  // namespace fw
