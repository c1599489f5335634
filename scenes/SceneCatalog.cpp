#include "scenes/SceneCatalog.h"

#include "scenes/DemoScene.h"

namespace fw {

void RegisterAllScenes(SceneRegistry& registry) {
    registry.Register(DemoScene::kName, DemoScene::Build);
}

}  // namespace fw
