/*
 * Drives a real desktop session over a tiny scene with synthetic SDL events, checking who gets
 * mouse and touch presses, what losing focus freezes and how F3 toggles the overlay; a last test
 * checks ad placement on a headless device without a window. Events are pushed first, then a frame
 * pumps, steps and presents, and the scene's watcher counts the frames in which the press reached
 * the game. The ad network and preferences belong to the fixture, and the session works on them
 * through pointers.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "backends/sdl/SdlAudioOutput.h"
#include "platform/core/Time.h"

#include <memory>

#include "backends/headless/HeadlessDevice.h"
#include "backends/sdl/AdOverlay.h"
#include "backends/sdl/DesktopRenderer.h"
#include "backends/sdl/DesktopSession.h"
#include "platform/ads/Interstitial.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/render/Camera.h"
#include "support/ScreenEnvironment.h"
#include "support/SdlMouse.h"

namespace fw {
namespace {

// Besides sizing the window, its height turns bottom-up screen positions into top-down mouse
// positions.
constexpr glm::ivec2 kWindow{320, 240};

// Counts the frames in which the game saw the primary pointer held.
class PressWatcher : public Cloneable<PressWatcher, Behaviour> {
  public:
    void Update() override {
        if (GetEngine().GetInput().PrimaryPointerHeld()) {
            ++heldFrames;
        }
    }
    int heldFrames = 0;
};

class DesktopSessionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FW_REQUIRE_SCREEN();
        // The scene is registered before the session opens, since Open picks it by this name and
        // HeldFrames later finds the "Watcher" object in it.
        scenes.Register("watch", [](Scene& scene) {
            scene.CreateObject("Camera").AddComponent<Camera>();
            scene.CreateObject("Watcher").AddComponent<PressWatcher>();
        });
        DesktopSession::Config config;
        config.windowSize = kWindow;
        config.prefs = &prefs;
        config.ads = &network;
        session = std::make_unique<DesktopSession>(scenes, config);
        ASSERT_EQ(session->Open("watch"), DesktopSession::Status::Ok) << session->Error();
        // Drawable and window sizes must agree, because the tests use render coordinates as mouse
        // coordinates with no scaling.
        ASSERT_EQ(session->DrawableSize(), kWindow);
    }
    // Pumping comes before stepping, so events pushed before the call are seen by this very step,
    // and one call adds at most one to the watcher's count.
    void Frame() {
        session->PumpEvents();
        session->Step(1.0f / 64.0f);
        session->Present();
    }
    int HeldFrames() {
        return session->GetEngine().Find("Watcher")->GetComponent<PressWatcher>()->heldFrames;
    }
    // Brings an ad up in two moves: the loader hands the ad over while the network is updated,
    // then Show puts it on the overlay. The handler is subscribed before Load, so the result can't
    // be missed, and it moves the ad into the fixture, where it outlives the local loader.
    void ShowInterstitial() {
        auto loader = network.CreateInterstitialLoader();
        loader->loaded.Subscribe(
            [&](std::unique_ptr<Interstitial>& loaded) { ad = std::move(loaded); });
        loader->Load({"interstitial"});
        network.Update(1.0f);
        ASSERT_TRUE(ad);
        ad->Show();
        // An update of zero seconds lets the network act on Show without moving its time forward.
        network.Update(0.0f);
        ASSERT_TRUE(network.CurrentOverlay().showing);
    }

    // Members are destroyed in reverse order, so the session goes first, while the scenes,
    // preferences and network it was given still exist. The network likewise needs its device
    // declared before it.
    SceneRegistry scenes;
    MemoryPreferenceStore prefs;
    HeadlessDevice adDevice;
    LocalAdNetwork network{adDevice};
    std::unique_ptr<Interstitial> ad;
    std::unique_ptr<DesktopSession> session;
};

TEST_F(DesktopSessionTest, EachPressBelongsToWhatWasOnTopWhenItBegan) {
    // A press in the game ends in the game, though an ad came up meanwhile.
    PushMouse(SDL_MOUSEBUTTONDOWN, {100, 100});
    Frame();
    EXPECT_EQ(HeldFrames(), 1);
    ShowInterstitial();
    PushMouse(SDL_MOUSEBUTTONUP, {100, 100});
    Frame();
    EXPECT_EQ(HeldFrames(), 1) << "the game saw the release";

    // Presses on the ad stay with it, even a release after the close control took it down.
    const glm::vec4 close = AdOverlay::CloseRect(session->Device());
    // The rectangle holds x, y, width and height with y counted from the bottom, while the mouse
    // counts from the top. A centre 210 up in the 240-high window becomes mouse y 30.
    const glm::ivec2 onClose{static_cast<int>(close.x + close.z / 2),
                             kWindow.y - static_cast<int>(close.y + close.w / 2)};
    PushMouse(SDL_MOUSEBUTTONDOWN, {100, 100});
    Frame();
    PushMouse(SDL_MOUSEBUTTONUP, {100, 100});
    EXPECT_TRUE(network.CurrentOverlay().showing) << "only the close control closes it";
    PushMouse(SDL_MOUSEBUTTONDOWN, onClose);
    Frame();
    // The ad goes on the press, not the release. The release that follows finds no ad on top, yet
    // must not reach the game as a press, so the count stays at 1.
    EXPECT_FALSE(network.CurrentOverlay().showing);
    PushMouse(SDL_MOUSEBUTTONUP, onClose);
    Frame();
    EXPECT_EQ(HeldFrames(), 1);

    // A fresh press with the ad gone counts again, from 1 to 2, which shows that the ad's press
    // left nothing stuck.
    PushMouse(SDL_MOUSEBUTTONDOWN, {100, 100});
    Frame();
    EXPECT_EQ(HeldFrames(), 2);
}

void PushWindowEvent(SDL_WindowEventID what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = static_cast<Uint8>(what);
    SDL_PushEvent(&e);
}

// SDL gives touch positions as fractions of the window, so 0.5 by 0.5 is its centre whatever its
// size.
void PushFinger(Uint32 type, SDL_FingerID id) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.5f;
    SDL_PushEvent(&e);
}

// A call or the home button in the middle of a play: the clock and the sound stop, the thumb
// on the screen is lifted, and all of it goes on where it was on return.
TEST_F(DesktopSessionTest, LosingTheFocusFreezesTheGameUntilItComesBack) {
    // The id is arbitrary, but the late release below must carry the same one to refer to this
    // finger.
    PushFinger(SDL_FINGERDOWN, 7);
    Frame();
    ASSERT_EQ(HeldFrames(), 1);
    // The reference keeps reading the live clock, while the next two values are copies to compare
    // it with.
    const Time& time = session->GetEngine().GetTime();
    const double clock = time.Now();
    const std::uint64_t frames = time.FrameCount();

    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    session->PumpEvents();
    for (int frame = 0; frame < 10; ++frame) {
        session->Step(1.0f / 64.0f);
        session->Present();
    }
    EXPECT_TRUE(session->Suspended());
    ASSERT_NE(session->Audio(), nullptr);
    EXPECT_TRUE(session->Audio()->Suspended()) << "the sound stops";
    EXPECT_EQ(time.Now(), clock) << "the clock stops";
    EXPECT_EQ(time.FrameCount(), frames);

    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    session->PumpEvents();
    // The minutes away arrive as one long frame; they count as one ordinary frame.
    session->Step(120.0f);
    session->Present();
    EXPECT_FALSE(session->Audio()->Suspended());
    EXPECT_GT(time.Now(), clock);
    // An ordinary frame is 1/64 s, about 0.016, so the 0.1 bound leaves room for one frame but not
    // for the 120 seconds passed to Step.
    EXPECT_LT(time.Now(), clock + 0.1);
    EXPECT_EQ(HeldFrames(), 1) << "the finger was lifted when the focus went";
    PushFinger(SDL_FINGERUP, 7);
    Frame();
    EXPECT_EQ(HeldFrames(), 1) << "its late release is nothing";
}

TEST_F(DesktopSessionTest, F3TogglesTheDebugOverlay) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.type = SDL_KEYDOWN;
    key.key.state = SDL_PRESSED;
    key.key.keysym.scancode = SDL_SCANCODE_F3;
    SDL_PushEvent(&key);
    Frame();
    EXPECT_TRUE(session->Renderer().Overlay().Visible());
    // The overlay switches on key down only: the first down shows it, this release ends that
    // press, and the second down hides it.
    key.type = key.key.type = SDL_KEYUP;
    key.key.state = SDL_RELEASED;
    SDL_PushEvent(&key);
    Frame();
    key.type = key.key.type = SDL_KEYDOWN;
    key.key.state = SDL_PRESSED;
    SDL_PushEvent(&key);
    Frame();
    EXPECT_FALSE(session->Renderer().Overlay().Visible());
}

TEST(AdOverlayTest, AdsKeepInsideTheSafeArea) {
    HeadlessDevice device;  // 160 dpi: one pixel per density-independent pixel
    device.SetScreenSize({1280, 720});
    // The insets run left, top, right, bottom and leave an area from 88 to 1192 across and 40 to
    // 720 up. A centred banner 320 wide starts at 640 - 160 = 480, and one at the bottom right
    // starts at 1192 - 320 = 872.
    device.SetSafeInsets({88.0f, 0.0f, 88.0f, 40.0f});
    const struct {
        BannerPosition position;
        glm::vec4 rect;
    } cases[] = {{BannerPosition::TopCenter, {480.0f, 670.0f, 320.0f, 50.0f}},
                 {BannerPosition::BottomLeft, {88.0f, 40.0f, 320.0f, 50.0f}},
                 {BannerPosition::BottomRight, {872.0f, 40.0f, 320.0f, 50.0f}},
                 {BannerPosition::Center, {480.0f, 355.0f, 320.0f, 50.0f}}};
    for (const auto& c : cases) {
        EXPECT_EQ(AdOverlay::BannerRect({320, 50}, c.position, device), c.rect)
            << BannerPositionName(c.position);
    }
    const glm::vec4 close = AdOverlay::CloseRect(device);
    const glm::vec4 safe = device.SafeArea();
    EXPECT_LE(close.x + close.z, safe.x + safe.z);
    EXPECT_LE(close.y + close.w, safe.y + safe.w);
    // The safe area is 1104 by 680 from (88, 40), so the control must start right of 971.2 and
    // above 584.
    EXPECT_GT(close.x, safe.x + safe.z * 0.8f) << "in the top-right corner";
    EXPECT_GT(close.y, safe.y + safe.w * 0.8f);
}

}  // namespace
}  // namespace fw
