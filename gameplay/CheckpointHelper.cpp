#include "gameplay/CheckpointHelper.h"

#include "gameplay/GameController.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "state/StringData.h"

namespace fw {

void CheckpointHelper::Start() {
    CollectCheckPoint = false;
}

void CheckpointHelper::OnTriggerEnter(Collider& other) {
    GameController* game = GameController::instance;
    // The flag stays up once the lever has been lowered; with the lever raised again a hidden
    // checkpoint would never count towards the field and the level could not be finished.
    if (!CollectCheckPoint || !game || !game->collection ||
        !other.Owner().CompareTag(StringData::instance->checkPoint)) {
        return;
    }
    other.Owner().SetActive(false);
    ++game->checkPointCounter;
}

}  // namespace fw
