/*
 * Clicks the feedback box of the main menu and types into it through SDL events, checking that
 * text input is active only while the box has the focus. The fixture opens the menu and lets it
 * settle; ControlDriver presses buttons by path, while the box itself gets raw mouse events.
 * Frames then carries what was queued into the game.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "backends/sdl/DesktopSession.h"
#include "frontend/Splash.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextEntry.h"
#include "play/ControlDriver.h"
#include "scenes/SceneCatalog.h"
#include "support/ScreenEnvironment.h"
#include "support/SdlMouse.h"

namespace fw {
namespace {

constexpr glm::ivec2 kWindow{1280, 720};
// The trailing slash lets object names be appended directly.
const std::string kDialogue = "Canvas/SafeArea/RateUsPanel/FeedbackDialogue/";

// SDL's text event holds a fixed 32-byte buffer, so a longer string is cut to 31 bytes plus the
// terminator.
void PushText(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof e.text.text);
    SDL_PushEvent(&e);
}

// Backspace goes in as a key event because text events only carry characters to insert.
void PushBackspace() {
    SDL_Event e{};
    e.type = e.key.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    e.key.keysym.scancode = SDL_SCANCODE_BACKSPACE;
    SDL_PushEvent(&e);
}

// The real main menu in a window, its feedback box clicked with the mouse and typed into with
// SDL's own text events.
class DesktopTypingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        FW_REQUIRE_SCREEN();
        RegisterAllScenes(scenes);
        // This static flag outlives the fixture, so it is set here before the menu opens rather
        // than left to whatever ran earlier.
        Splash::FirstLaunch = false;
        DesktopSession::Config config;
        config.windowSize = kWindow;
        // A returning player's menu: the first-time hints would hold back the feedback box.
        for (const char* key : {"StartBoarding", "StoreBoarding"}) {
            prefs.SetInt(key, 1);
        }
        config.prefs = &prefs;
        config.noAds = true;
        session = std::make_unique<DesktopSession>(scenes, config);
        ASSERT_EQ(session->Open("mainmenu"), DesktopSession::Status::Ok) << session->Error();
        ASSERT_EQ(session->DrawableSize(), kWindow);
        controls = std::make_unique<ControlDriver>(session->GetEngine());
        // Forty steps of 1/64 s give the menu 0.625 s of game time before a test touches it.
        Frames(40);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            session->PumpEvents();
            session->Step(1.0f / 64.0f);
            session->Present();
        }
    }
    // A failed assertion returns from this helper only, and the calling test goes on. The three
    // frames give the press time to take effect.
    void Press(const std::string& path) {
        ASSERT_TRUE(controls->Press(path)) << path;
        Frames(3);
    }
    GameObject& Box() { return *session->GetEngine().Find(kDialogue + "FeedbackText"); }
    // The box's centre in window units, from the top-left.
    glm::ivec2 BoxCentre() {
        const glm::vec2 centre = Box().GetComponent<RectTransform>()->ScreenRect().Center();
        // ScreenRect counts y from the bottom, so a centre at 500 becomes mouse y 220 in this
        // 720-high window.
        return {static_cast<int>(centre.x), kWindow.y - static_cast<int>(centre.y)};
    }

    SceneRegistry scenes;
    MemoryPreferenceStore prefs;
    std::unique_ptr<DesktopSession> session;
    std::unique_ptr<ControlDriver> controls;
};

TEST_F(DesktopTypingTest, ClickingTheFeedbackBoxStartsTextInputAndTheTypingLandsInIt) {
    Press("Canvas/SafeArea/Header/RateUs");
    Press("Canvas/SafeArea/RateUsPanel/FeedbackButton");
    EXPECT_FALSE(SDL_IsTextInputActive()) << "no text input before a box has the focus";

    PushMouse(SDL_MOUSEBUTTONDOWN, BoxCentre());
    PushMouse(SDL_MOUSEBUTTONUP, BoxCentre());
    // Press and release are both queued by now, so a whole click is handled within a single frame.
    Frames(1);
    EXPECT_TRUE(SDL_IsTextInputActive());
    PushText("Bigger ");
    PushText("farns");
    PushBackspace();
    PushBackspace();
    PushText("ms!");
    // All five events are handled in one frame and must keep their order: "Bigger farns" loses two
    // letters to become "Bigger far", and "ms!" completes it.
    Frames(1);
    EXPECT_EQ(Box().GetComponent<TextEntry>()->Value(), "Bigger farms!");

    Press(kDialogue + "Close");
    EXPECT_FALSE(SDL_IsTextInputActive()) << "closing the dialogue gives the keyboard back";
}

}  // namespace
}  // namespace fw
