#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <glm/trigonometric.hpp>
#include <string>

#include "backends/sdl/DesktopSession.h"
#include "backends/sdl/GlFeatures.h"
#include "frontend/Splash.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/PhoneProfile.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "play/ControlDriver.h"
#include "scenes/SceneCatalog.h"
#include "support/ScreenEnvironment.h"

namespace fw {
namespace {

// Small enough that four phones open quickly on the test display.
constexpr glm::ivec2 kDisplay{960, 540};
const std::string kControls = "Canvas/GameplayPanel/VehicleControls/";
constexpr float kFrame = 1.0f / 64.0f;

// A finger on the window at a point in drawable pixels from the bottom-left, as SDL delivers it.
void PushFinger(Uint32 type, SDL_FingerID id, glm::vec2 at, glm::ivec2 drawable) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = at.x / static_cast<float>(drawable.x);
    e.tfinger.y = 1.0f - at.y / static_cast<float>(drawable.y);
    SDL_PushEvent(&e);
}

// Each phone in a window on OpenGL ES: one thumb holds GO while the other turns the wheel
// round its rim, both as SDL finger events at once, and the tractor drives off to the right.
TEST(PhonePlayTest, OnEveryPhoneTwoThumbsDriveAndSteerAtOnce) {
    FW_REQUIRE_SCREEN();
    SceneRegistry scenes;
    RegisterAllScenes(scenes);
    Splash::FirstLaunch = false;
    for (const PhoneProfile& phone : PhoneProfile::All()) {
        SCOPED_TRACE(std::string(phone.name));
        MemoryPreferenceStore prefs;
        for (const char* key : {"JoystickBoarding", "ControlsBoarding", "FieldBoarding"}) {
            prefs.SetInt(key, 1);
        }
        prefs.SetInt("Mission", 1);
        prefs.SetInt("Level", 1);
        prefs.SetInt("ControlSet", 1);
        const PhoneProfile::Fitted fitted = phone.FitInto(kDisplay);
        DesktopSession::Config config;
        config.windowSize = fitted.window;
        config.safeInsets = fitted.insets;
        config.prefs = &prefs;
        config.noAds = true;
        config.gles = true;
        config.phone = DesktopSession::Phone{fitted.dpi, phone.memoryMegabytes};
        DesktopSession session(scenes, config);
        ASSERT_EQ(session.Open("gameplay"), DesktopSession::Status::Ok) << session.Error();
        ASSERT_TRUE(GlFeatures::Embedded());
        EXPECT_TRUE(session.Device().TouchOnly());
        const auto frames = [&session](int count) {
            for (int i = 0; i < count; ++i) {
                session.PumpEvents();
                session.Step(kFrame);
                session.Present();
            }
        };
        frames(64);
        const glm::ivec2 drawable = session.DrawableSize();
        ControlDriver controls(session.GetEngine());
        const auto go = controls.PressPoint(kControls + "Accelerator");
        const auto wheel = controls.PressPoint(kControls + "SteerWheel");
        ASSERT_TRUE(go && wheel);
        const GameObject& tractor = *session.GetEngine().ActiveScene().Find("RealTractor");
        const glm::vec3 start = tractor.GetTransform().Position();
        const float reach = static_cast<float>(drawable.y) * 0.06f;

        PushFinger(SDL_FINGERDOWN, 11, *go, drawable);
        PushFinger(SDL_FINGERDOWN, 12, *wheel + glm::vec2(0.0f, reach), drawable);
        frames(1);
        for (int degrees = 10; degrees <= 90; degrees += 10) {
            const float a = glm::radians(static_cast<float>(degrees));
            PushFinger(SDL_FINGERMOTION, 12, *wheel + reach * glm::vec2(std::sin(a), std::cos(a)),
                       drawable);
            frames(1);
        }
        frames(128);
        const glm::vec3 moved = tractor.GetTransform().Position() - start;
        EXPECT_GT(std::hypot(moved.x, moved.z), 2.0f) << "GO held drove it";
        EXPECT_GT(tractor.GetTransform().Forward().x, 0.3f) << "the wheel turned it right";
        PushFinger(SDL_FINGERUP, 11, *go, drawable);
        PushFinger(SDL_FINGERUP, 12, *wheel + glm::vec2(reach, 0.0f), drawable);
        frames(1);
    }
}

}  // namespace
}  // namespace fw
