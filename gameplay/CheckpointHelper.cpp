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
    if (!CollectCheckPoint || !other.Owner().CompareTag(StringData::instance->checkPoint)) {
        return;
    }
    other.Owner().SetActive(false);
    if (GameController::instance) {
        ++GameController::instance->checkPointCounter;
    }
}

}  // namespace fw
