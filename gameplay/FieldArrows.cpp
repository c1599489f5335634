/*
 * Turns trigger contacts into level progress: a contact counts only while the controller's
 * collection flag is on, and the count drives the bar, the percentage text and, at the total,
 * LevelCompleted.
 */
#include "gameplay/FieldArrows.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Hud.h"
#include "platform/ui/Image.h"
#include "state/CampaignTable.h"
#include "state/StringData.h"

namespace fw {

namespace {
constexpr float kCottonCheckpoints = 34.0f;
constexpr float kCheckpoints = 25.0f;
const char* const kCompletedSuffix = "% Completed";

std::string AtLeastTwoDigits(long value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}
}  // namespace

void FieldArrows::Start() {
    SetTotalCollect();
}

void FieldArrows::SetTotalCollect() {
    const GameController* game = GameController::instance;
    totalCollect = game && game->missionNumber == CampaignTable::kCottonMission ? kCottonCheckpoints
                                                                                : kCheckpoints;
}

void FieldArrows::OnTriggerEnter(Collider& other) {
    GameController* game = GameController::instance;
    if (!game || !game->collection || !other.Owner().CompareTag(StringData::instance->checkPoint)) {
        return;
    }
    // Switched off as it is counted, so driving over the same spot again adds nothing.
    other.Owner().SetActive(false);
    collectCounter += 1.0f;
    const float fill = std::clamp(collectCounter / totalCollect, 0.0f, 1.0f);
    if (UIManager* hud = UIManager::instance) {
        if (hud->progressFill) {
            hud->progressFill->SetFillAmount(fill);
        }
        // Two of 25 checkpoints give a fill of 0.08, written as "08% Completed".
        Hud::Write(hud->progressText,
                   AtLeastTwoDigits(std::lround(fill * 100.0f)) + kCompletedSuffix);
    }
    // Exact equality works because both are small whole numbers, and a contact beyond the total
    // does not complete the level twice.
    if (collectCounter == totalCollect) {
        game->LevelCompleted();
    }
}

}  // namespace fw
