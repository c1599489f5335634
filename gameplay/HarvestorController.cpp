/*
 * While the game's `collection` is on, each crop piece touched is hidden and counted, and the
 * HUD's bar and text follow the count. The piece that brings the count to `target` stops the
 * cutting sound and completes the level.
 */
#include "gameplay/HarvestorController.h"

#include <cmath>
#include <string>

#include "gameplay/GameController.h"
#include "gameplay/UIManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Hud.h"
#include "platform/ui/Image.h"
#include "sound/SoundManager.h"
#include "state/StringData.h"

namespace fw {

void HarvestorController::OnTriggerEnter(Collider& other) {
    GameController* game = GameController::instance;
    if (!game || !game->collection || !other.Owner().CompareTag(StringData::instance->crop)) {
        return;
    }
    other.Owner().SetActive(false);
    collectCounter += 1.0f;
    // With a target of 15, the fourth piece gives 0.266 and reads 26%, as the floor drops the
    // fraction.
    const float fill = collectCounter / target;
    if (UIManager* hud = UIManager::instance) {
        if (hud->progressFill) {
            hud->progressFill->SetFillAmount(fill);
        }
        Hud::Write(hud->progressText,
                   std::to_string(static_cast<int>(std::floor(fill * 100.0f))) + "% Completed");
    }
    // Equality lets completion happen once, as later pieces pass the target; it needs a
    // whole-number target, since the count goes up by ones.
    if (collectCounter != target) {
        return;
    }
    if (SoundManager::instance && SoundManager::instance->cropCuttingSound) {
        SoundManager::instance->cropCuttingSound->Stop();
    }
    game->LevelCompleted();
}

}  // namespace fw
