/*
 * Measures where the garage's camera puts the vehicle on the screen and compares that with the
 * frames of the interface around it. OnScreen projects the model's vertices by hand into pixels
 * from the bottom, the unit and origin the RectTransform frames are compared in. The first test
 * repeats this for several screen shapes and both vehicles, and the second checks that the camera
 * returns to its place when the garage closes. Both replay the "menu" moment from LayoutCheck to
 * reach the menu before they press anything.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>
#include <limits>
#include <string>

#include "frontend/Splash.h"
#include "garage/FarmingEquipements.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/device/PhoneProfile.h"
#include "platform/render/Camera.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "play/ControlDriver.h"
#include "play/HeadlessGame.h"
#include "play/LayoutCheck.h"
#include "scenes/SceneCatalog.h"

namespace fw {
namespace {

const std::string kGarage = "Canvas/SafeArea/GaragePanel/";

// Starts inside out, with the bottom at the largest float and the top at the lowest, so the first
// vertex measured replaces both.
struct Span {
    float bottom = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::lowest();
};

// How far up and down the screen (pixels from the bottom) the vehicle's model reaches, seen
// through the camera that draws the frame.
Span OnScreen(const GameObject& vehicle, const GameObject& eye, glm::vec2 screen) {
    const Camera& camera = *eye.GetComponent<Camera>();
    // Undoing the camera's rotation, after its position is subtracted, turns a world point into
    // camera space, where z is the distance ahead and y the height.
    const glm::quat towards = glm::inverse(eye.GetTransform().Rotation());
    const glm::vec3 from = eye.GetTransform().Position();
    const float tanHalf = std::tan(glm::radians(camera.fieldOfView * 0.5f));
    Span span;
    for (const MeshRenderer* part : vehicle.GetComponentsInChildren<MeshRenderer>()) {
        // Parts without a model have no vertices to read, and hidden parts do not appear in the
        // frame, so neither may widen the span.
        if (!part->model || !part->Owner().ActiveInHierarchy()) {
            continue;
        }
        const glm::mat4 world = part->Owner().GetTransform().LocalToWorld();
        for (const Mesh::Vertex& v : part->model->Vertices()) {
            const glm::vec3 seen =
                towards * (glm::vec3(world * glm::vec4(v.position, 1.0f)) - from);
            // Dividing by depth times the tangent of half the field of view gives -1 at the bottom
            // edge and 1 at the top. On a screen 720 high, 0 becomes 360 and 0.5 becomes 540. The
            // point has to lie in front of the camera, as z is the divisor.
            const float y = (seen.y / (seen.z * tanHalf) + 1.0f) * 0.5f * screen.y;
            span.bottom = std::min(span.bottom, y);
            span.top = std::max(span.top, y);
        }
    }
    return span;
}

// With the banner up, on a window and on phones, each vehicle on show stands in the room the
// garage leaves it: under its name and over the try-on hint.
TEST(ShowcaseFramingTest, TheVehicleOnShowStaysBetweenItsNameAndTheHint) {
    SceneRegistry scenes;
    RegisterAllScenes(scenes);
    // FirstLaunch is static and outlives a single game, so the test sets it itself and does not
    // depend on what ran earlier.
    Splash::FirstLaunch = false;
    // One plain window and one wide screen with a 120 pixel inset on one side; the phones below
    // add their own insets and dpi.
    std::vector<LayoutCheck::Shape> shapes{{{1280, 720}}, {{2400, 1080}, {120, 0, 0, 0}}};
    for (const char* name : {"budget", "tall"}) {
        const PhoneProfile& phone = *PhoneProfile::Named(name);
        shapes.push_back({phone.screen, phone.SafeInsets(), 1.0f, phone.dpi});
    }
    const auto menu = LayoutCheck::Moments();
    const auto moment = std::find_if(menu.begin(), menu.end(),
                                     [](const LayoutCheck::Moment& m) { return m.name == "menu"; });
    // Must come before the moment is dereferenced in the loop, because find_if returns end when no
    // moment has that name.
    ASSERT_NE(moment, menu.end());
    for (const LayoutCheck::Shape& shape : shapes) {
        for (const bool harvester : {false, true}) {
            SCOPED_TRACE(std::to_string(shape.screen.x) + "x" + std::to_string(shape.screen.y) +
                         (harvester ? " harvester" : " tractor"));
            HeadlessGame game(scenes, {.localAds = true});
            // The device takes its shape before the replay, so the scene is laid out for this
            // screen from the start.
            game.Device().SetScreenSize(shape.screen);
            game.Device().SetSafeInsets(shape.insets);
            game.Device().SetDpi(shape.dpi);
            std::vector<std::string> presses{"Canvas/SafeArea/Menu/Garage"};
            // The garage opens on the tractor, so the harvester needs one more press to come into
            // view.
            if (harvester) {
                presses.push_back(kGarage + "RightArrow");
            }
            ASSERT_TRUE(LayoutCheck::Replay(game, *moment, presses, 100));
            game.Step(2);
            const FarmingEquipements& garage = *FarmingEquipements::instance;
            const GameObject& shown = harvester ? *garage.harvester3D : *garage.tractor3D;
            ASSERT_TRUE(shown.ActiveInHierarchy());
            const Span span = OnScreen(shown, *game.Find("MenuCamera"), glm::vec2(shape.screen));
            const Rect name = RectTransform::FrameOf(*game.Find(kGarage + "VehicleName")).rect;
            const Rect hint = RectTransform::FrameOf(*game.Find(kGarage + "VehicleLocked")).rect;
            // The vehicle's highest point must stay below the lower edge of the name, and its
            // lowest point above the upper edge of the hint. Touching either counts as a failure.
            EXPECT_LT(span.top, name.min.y) << "reaches up to the name";
            EXPECT_GT(span.bottom, hint.Max().y) << "reaches down to the hint";
        }
    }
}

// The menu's view is the menu's again once the garage closes.
TEST(ShowcaseFramingTest, LeavingTheGarageGivesTheMenuItsViewBack) {
    SceneRegistry scenes;
    RegisterAllScenes(scenes);
    Splash::FirstLaunch = false;
    const auto menu = LayoutCheck::Moments();
    const auto moment = std::find_if(menu.begin(), menu.end(),
                                     [](const LayoutCheck::Moment& m) { return m.name == "menu"; });
    ASSERT_NE(moment, menu.end());
    HeadlessGame game(scenes, {.localAds = true});
    game.Device().SetScreenSize(PhoneProfile::Named("tall")->screen);
    ASSERT_TRUE(LayoutCheck::Replay(game, *moment, {}, 100));
    // The reference follows the camera as it moves, while home is a copy of the position before
    // the garage opens.
    const Transform& view = game.Find("MenuCamera")->GetTransform();
    const glm::vec3 home = view.Position();
    ControlDriver driver(game.GetEngine());
    ASSERT_TRUE(driver.PressAndStep("Canvas/SafeArea/Menu/Garage", game));
    game.Step(2);
    // Without this check a camera that had not moved at all would pass the last comparison.
    ASSERT_GT(glm::length(view.Position() - home), 0.1f) << "the garage frames its vehicle";
    ASSERT_TRUE(driver.PressAndStep(kGarage + "Back", game));
    game.Step(2);
    EXPECT_LT(glm::length(view.Position() - home), 1e-4f);
}

}  // namespace
}  // namespace fw
