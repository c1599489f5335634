#include "scenes/SceneCatalog.h"

#include "scenes/DemoScene.h"
#include "scenes/GameplayScene.h"
#include "scenes/LevelSelectionScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SplashScreenScene.h"
#include "scenes/StartScene.h"
#include "scenes/VehicleSelectionScene.h"

namespace fw {

void RegisterAllScenes(SceneRegistry& registry) {
    registry.Register(DemoScene::kName, DemoScene::Build);
    registry.Register(GameplayScene::kName, GameplayScene::Build);
    registry.Register(LevelSelectionScene::kName, LevelSelectionScene::Build);
    registry.Register(VehicleSelectionScene::kName, VehicleSelectionScene::Build);
    registry.Register(StartScene::kName, StartScene::Build);
    registry.Register(SplashScreenScene::kName, SplashScreenScene::Build);
    registry.Register(MainMenuScene::kName, MainMenuScene::Build);
}

}  // namespace fw
