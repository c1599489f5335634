#include "scenes/SceneCatalog.h"

#include "scenes/DemoScene.h"
#include "scenes/GameplayScene.h"

namespace fw {

void RegisterAllScenes(SceneRegistry& registry) {
    registry.Register(DemoScene::kName, DemoScene::Build);
    registry.Register(GameplayScene::kName, GameplayScene::Build);
}

}  // namespace fw
