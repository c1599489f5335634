#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <glm/trigonometric.hpp>
#include <string>

#include "app/WindowedGame.h"
#include "backends/sdl/DesktopSession.h"
#include "backends/sdl/GlFeatures.h"
#include "frontend/Splash.h"
#include "gameplay/SteeringWheel.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/PhoneProfile.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/Widget.h"
#include "play/AutoplayPlay.h"
#include "play/ControlDriver.h"
#include "scenes/SceneCatalog.h"
#include "state/StringData.h"
#include "support/LevelPlay.h"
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

// The shortest level of the campaign whose drive needs the wheel turned: mission 3's harvest.
// (Its sale is shorter still, but its road is straight enough to drive with the wheel held still.)
constexpr PlayLedger::Play kShortestLevel{3, 6, 0};
// The phones are shown small, so each of them plays the level quickly in its window.
constexpr glm::ivec2 kSmallDisplay{640, 360};
constexpr float kLevelFrame = 1.0f / 60.0f;
constexpr int kMostLevelFrames = 60 * 240;
// Every frame takes its fingers and runs; two a second are drawn, as the software renderer
// would otherwise take nearly all of the time.
constexpr int kDrawEvery = 30;
// Finger ids as a phone numbers them, well apart from the ids the game gives its pointers.
constexpr SDL_FingerID kFirstFinger = 40;

// The phone's glass: every pointer sample the player's thumbs make arrives as an SDL finger
// event, its place normalised to the window, through SDL's own queue.
class Glass {
  public:
    explicit Glass(glm::ivec2 drawable) : drawable(drawable) {}

    void Touch(const PointerSample& sample) {
        const SDL_FingerID finger = kFirstFinger + sample.pointerId;
        const Uint32 type = sample.phase == PointerPhase::Down ? SDL_FINGERDOWN
                            : sample.phase == PointerPhase::Up ? SDL_FINGERUP
                                                               : SDL_FINGERMOTION;
        PushFinger(type, finger, sample.position, drawable);
        ++events;
    }
    int Events() const { return events; }

  private:
    glm::ivec2 drawable;
    int events = 0;
};

// Each phone in a window on OpenGL ES plays a whole level to its end as the autoplay plays it,
// but with every touch delivered as SDL finger events: one thumb on GO while the other turns the
// wheel, the dialogs and the lever tapped with a third.
TEST(PhonePlayTest, OnEveryPhoneALevelIsPlayedToItsEndWithFingersAlone) {
    FW_REQUIRE_SCREEN();
    SceneRegistry scenes;
    RegisterAllScenes(scenes);
    Splash::FirstLaunch = false;
    for (const PhoneProfile& phone : PhoneProfile::All()) {
        SCOPED_TRACE(std::string(phone.name));
        MemoryPreferenceStore prefs;
        for (const char* key : {"JoystickBoarding", "ControlsBoarding", "FieldBoarding",
                                "HarvesterBoarding", "FuelBoarding"}) {
            prefs.SetInt(key, 1);
        }
        prefs.SetInt(StringData::kMission, kShortestLevel.mission);
        prefs.SetInt(StringData::kLevel, kShortestLevel.level);
        prefs.SetInt(StringData::kControlSet, 1);
        const PhoneProfile::Fitted fitted = phone.FitInto(kSmallDisplay);
        WindowedGame game(scenes, prefs,
                          {.windowSize = fitted.window,
                           .safeInsets = fitted.insets,
                           .realTime = false,
                           .gles = true,
                           .phone = DesktopSession::Phone{fitted.dpi, phone.memoryMegabytes}});
        ASSERT_EQ(game.Open(), DesktopSession::Status::Ok) << game.Session().Error();
        ASSERT_TRUE(game.Boot("gameplay"));
        ASSERT_TRUE(GlFeatures::Embedded());
        ASSERT_TRUE(game.Session().Device().TouchOnly());

        Glass glass(game.Session().DrawableSize());
        ControlDriver controls(game.GetEngine());
        controls.SendTo([&glass](const PointerSample& sample) { glass.Touch(sample); });
        AutoplayPlay play(game, controls, kShortestLevel);
        bool driveAndSteerAtOnce = false;
        PlayLevelToItsEnd(
            game, play, kShortestLevel, kMostLevelFrames, kLevelFrame,
            [&game](int frame) { game.SetDrawing(frame % kDrawEvery == 0); },
            [&game, &driveAndSteerAtOnce] {
                const GameObject* go = game.Find(kControls + "Accelerator");
                const GameObject* wheel = game.Find(kControls + "SteerWheel");
                driveAndSteerAtOnce = driveAndSteerAtOnce ||
                                      (go && wheel && go->GetComponent<Widget>()->IsPressed() &&
                                       wheel->GetComponent<SteeringWheel>()->Held());
            });
        EXPECT_TRUE(driveAndSteerAtOnce) << "GO held while the wheel was held";
        EXPECT_GT(glass.Events(), 0);
    }
}

}  // namespace
}  // namespace fw
