#include <gtest/gtest.h>

#include <string>

#include "play/LayoutCheck.h"
#include "scenes/SceneCatalog.h"

namespace fw {
namespace {

// The phone shapes the game is held to, from 4:3 to 21:9, with notches on either side, rounded
// corners and a bottom bar, each at the smallest and the largest UI scale.
TEST(LayoutCheckTest, TheStartSplashAndHubFitEveryPhoneShapeAtEveryScale) {
    const struct {
        const char* name;
        glm::ivec2 screen;
        glm::vec4 insets;
    } shapes[] = {
        {"1280x720", {1280, 720}, {0, 0, 0, 0}},
        {"1024x768", {1024, 768}, {0, 0, 0, 0}},
        {"2400x1080 notch left", {2400, 1080}, {120, 0, 0, 0}},
        {"2400x1080 notch right", {2400, 1080}, {0, 0, 120, 0}},
        {"2960x1440 rounded corners", {2960, 1440}, {40, 40, 40, 40}},
        {"3200x1440 bottom bar", {3200, 1440}, {0, 0, 0, 48}},
        {"2560x1080", {2560, 1080}, {0, 0, 0, 0}},
    };
    SceneRegistry scenes;
    RegisterAllScenes(scenes);
    for (const auto& shape : shapes) {
        for (const float scale : {1.0f, 1.5f}) {
            SCOPED_TRACE(std::string(shape.name) + " at " + std::to_string(scale));
            const LayoutCheck::Shape screen{shape.screen, shape.insets, scale};
            for (const std::string& fault :
                 LayoutCheck::Run(scenes, screen, {"Start", "SplashScreen", "VehicleSelection"})) {
                ADD_FAILURE() << fault;
            }
        }
    }
}

}  // namespace
}  // namespace fw
