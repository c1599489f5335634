#include "scenes/SceneCatalog.h"

#include "frontend/ApplyQuality.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scenes/DemoScene.h"
#include "scenes/GameplayScene.h"
#include "scenes/LevelSelectionScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/SplashScreenScene.h"
#include "scenes/StartScene.h"
#include "scenes/VehicleSelectionScene.h"

namespace fw {

namespace {

// Every scene opens with the quality applier, so whichever one the game boots into sets the
// quality up and adapts it from there, as the start scene does; in later scenes the copy
// removes itself.
SceneRegistry::Builder WithQuality(void (*build)(Scene&)) {
    return [build](Scene& scene) {
        scene.CreateObject("ApplyQuality").AddComponent<ApplyQuality>();
        build(scene);
    };
}

}  // namespace

void RegisterAllScenes(SceneRegistry& registry) {
    registry.Register(DemoScene::kName, WithQuality(DemoScene::Build));
    registry.Register(GameplayScene::kName, WithQuality(GameplayScene::Build));
    registry.Register(LevelSelectionScene::kName, WithQuality(LevelSelectionScene::Build));
    registry.Register(VehicleSelectionScene::kName, WithQuality(VehicleSelectionScene::Build));
    registry.Register(StartScene::kName, WithQuality(StartScene::Build));
    registry.Register(SplashScreenScene::kName, WithQuality(SplashScreenScene::Build));
    registry.Register(MainMenuScene::kName, WithQuality(MainMenuScene::Build));
}

}  // namespace fw
