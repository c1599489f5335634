#include "gameplay/FieldStage.h"

#include "gameplay/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "state/CampaignTable.h"

namespace fw {

namespace {
using Campaign = CampaignTable;
}  // namespace

// Set up on the first frame rather than in Start: the play's level is read in the
// controller's Start, which may come after this one's.
void FieldStage::Update() {
    if (!setUp) {
        setUp = true;
        SetUp();
    }
    if (!harvesting || !ripeCrop) {
        return;
    }
    const std::vector<GameObject*> pieces = ripeCrop->Children();
    for (std::size_t i = 0; i < pieces.size() && i < stubble.size(); ++i) {
        stubble[i]->SetActive(!pieces[i]->ActiveSelf());
    }
}

void FieldStage::SetUp() {
    const GameController* game = GameController::instance;
    if (!game || game->isFarmChoresOpen || game->missionNumber != mission) {
        return;
    }
    const int level = game->levelNumber;
    // Under the ripe crop and its stubble the rows are grown over: the soil shows plain.
    for (MeshRenderer* strip : strips) {
        strip->enabled = level > Campaign::kPloughLevel && level < Campaign::kHarvestLevel;
        if (level > Campaign::kSeedLevel && sownLook) {
            strip->model = sownLook;
        }
    }
    for (GameObject* left : stubble) {
        left->SetActive(level == Campaign::kSellLevel);
    }
    harvesting = level == Campaign::kHarvestLevel;
}

}  // namespace fw
