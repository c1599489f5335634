#pragma once

#include <array>

#include "platform/core/Behaviour.h"
#include "state/CampaignTable.h"

namespace fw {

class Text;

// The selection screen's account of the player's best: each level card's stars and best time,
// each chore card's stars and time, each mission card's star total. Stars that only relaxed
// mode earned say so.
class PlayRecordLabels : public Behaviour {
  public:
    void Start() override;
    // The level cards now show mission m's levels.
    void ShowMission(int m);

    std::array<Text*, CampaignTable::kLevels> levelStars{};
    std::array<Text*, CampaignTable::kLevels> levelTimes{};
    std::array<Text*, CampaignTable::kChores> choreRecords{};
    std::array<Text*, CampaignTable::kMissions> missionTotals{};
};

}  // namespace fw
