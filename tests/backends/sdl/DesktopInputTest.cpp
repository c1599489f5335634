/*
 * Hands made-up SDL events to the input translator, without opening a window, and checks both of
 * its results: the pointer samples it returns, and the keys, actions and typing it leaves in
 * Input. SDL counts mouse positions in window units from the top, while samples are in drawable
 * pixels from the bottom. Key and text events are checked between BeginFrame and EndFrame, which
 * mark off one frame.
 */
#include <gtest/gtest.h>

#include "backends/sdl/DesktopInput.h"

namespace fw {
namespace {

constexpr glm::ivec2 kWindow{640, 360};
constexpr glm::ivec2 kDrawable{1280, 720};  // a HiDPI screen: two pixels per window unit

// A which of SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a touch; the default 0
// stands for a real mouse.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    e.key.repeat = repeat;
    e.key.keysym.scancode = code;
    return e;
}

class DesktopInputTest : public ::testing::Test {
  protected:
    // Returns nothing when the event gives no pointer sample. desktop remembers fingers between
    // calls, so the order of feeding matters.
    std::optional<PointerSample> Feed(const SDL_Event& e) {
        return desktop.Handle(e, input, kWindow, kDrawable);
    }

    DesktopInput desktop;
    Input input;
};

TEST_F(DesktopInputTest, MouseBecomesPointerZeroInDrawablePixelsFromTheBottom) {
    const auto down = Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    ASSERT_TRUE(down);
    EXPECT_EQ(down->pointerId, 0);
    EXPECT_EQ(down->phase, PointerPhase::Down);
    // Two pixels per unit turn (10, 20) into (20, 40) from the top, which is 720 - 40 = 680 from
    // the bottom.
    EXPECT_EQ(down->position, glm::vec2(20.0f, 720.0f - 40.0f));
    EXPECT_EQ(Feed(MouseButton(SDL_MOUSEBUTTONUP, 10, 20))->phase, PointerPhase::Up);
    // The mouse copy SDL makes of a touch would press a second time.
    EXPECT_FALSE(Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20, SDL_TOUCH_MOUSEID)));
}

TEST_F(DesktopInputTest, FingersTakeTheLowestFreePointerId) {
    const auto first = Feed(Finger(SDL_FINGERDOWN, 501, 0.25f, 0.75f));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->pointerId, 0);
    // SDL reports a finger as fractions of the window: 0.25 of 1280 is 320, and 0.75 of 720 is 540
    // from the top, so 180 from the bottom.
    EXPECT_EQ(first->position, glm::vec2(320.0f, 180.0f));
    EXPECT_EQ(Feed(Finger(SDL_FINGERDOWN, 502, 0.5f, 0.5f))->pointerId, 1);
    EXPECT_EQ(Feed(Finger(SDL_FINGERMOTION, 502, 0.6f, 0.5f))->pointerId, 1);
    EXPECT_EQ(Feed(Finger(SDL_FINGERUP, 501, 0.25f, 0.75f))->phase, PointerPhase::Up);
    // Finger 501 has given up id 0 while 502 still holds 1, so the newcomer gets 0 and not 2.
    EXPECT_EQ(Feed(Finger(SDL_FINGERDOWN, 503, 0.1f, 0.1f))->pointerId, 0);
    EXPECT_FALSE(Feed(Finger(SDL_FINGERMOTION, 999, 0.1f, 0.1f))) << "a finger never seen landing";
}

SDL_Event MouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event CtrlUp() {
    SDL_Event e = KeyEvent(SDL_KEYUP, SDL_SCANCODE_LCTRL);
    e.key.keysym.sym = SDLK_LCTRL;
    return e;
}

// Phone mode: a press with Ctrl held stays down on the pedal while the mouse turns the wheel.
TEST_F(DesktopInputTest, TheMouseIsAFingerAndCtrlHoldsASecondOneDown) {
    desktop.SetMouseAsFinger(true);
    EXPECT_FALSE(Feed(MouseMotion(5, 5))) << "a finger off the glass does not hover";
    // The modifier state is global to SDL and not part of the mouse event, so it has to be set
    // before the press and cleared again before Ctrl's release.
    SDL_SetModState(KMOD_LCTRL);
    const auto pedal = Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 600, 300));
    ASSERT_TRUE(pedal);
    EXPECT_EQ(pedal->phase, PointerPhase::Down);
    EXPECT_FALSE(Feed(MouseButton(SDL_MOUSEBUTTONUP, 600, 300))) << "held down by Ctrl";
    const auto wheel = Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 50, 300));
    ASSERT_TRUE(wheel);
    EXPECT_NE(wheel->pointerId, pedal->pointerId);
    // Motion goes to the finger pressed last; the one held by Ctrl stays where it is.
    EXPECT_EQ(Feed(MouseMotion(60, 290))->pointerId, wheel->pointerId);
    EXPECT_EQ(Feed(MouseButton(SDL_MOUSEBUTTONUP, 60, 290))->pointerId, wheel->pointerId);
    SDL_SetModState(KMOD_NONE);
    const auto lifted = Feed(CtrlUp());
    ASSERT_TRUE(lifted) << "letting Ctrl go lifts the pedal's finger";
    EXPECT_EQ(lifted->pointerId, pedal->pointerId);
    EXPECT_EQ(lifted->phase, PointerPhase::Up);
    // The pedal lifts where it was pressed, not where the mouse is now: (600, 300) doubles to
    // (1200, 600), and 720 - 600 = 120.
    EXPECT_EQ(lifted->position, glm::vec2(1200.0f, 120.0f));
    EXPECT_FALSE(Feed(CtrlUp()));
}

TEST_F(DesktopInputTest, CancelledFingersLiftOffEveryControl) {
    desktop.SetMouseAsFinger(true);
    Feed(Finger(SDL_FINGERDOWN, 501, 0.25f, 0.75f));
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20));
    const std::vector<PointerSample> lifted = desktop.CancelFingers();
    ASSERT_EQ(lifted.size(), 2u);
    for (const PointerSample& sample : lifted) {
        EXPECT_EQ(sample.phase, PointerPhase::Up);
        // The fingers lift at a point outside the screen, so that no control lies under the
        // release.
        EXPECT_TRUE(sample.position.x < 0.0f && sample.position.y < 0.0f);
    }
    EXPECT_FALSE(Feed(Finger(SDL_FINGERUP, 501, 0.25f, 0.75f))) << "already lifted";
    EXPECT_TRUE(desktop.CancelFingers().empty());
}

TEST_F(DesktopInputTest, KeysDriveTheKeyStatesAndTheDrivingActions) {
    // Action::Count marks a row that expects no press. Opposite keys cancel out, as A with Right
    // steers 0, and two keys for one direction do not add up: Up with W is still a throttle of 1.
    const struct {
        std::vector<SDL_Scancode> held;
        float steer, throttle, brake;
        Action pressed;
    } cases[] = {
        {{}, 0.0f, 0.0f, 0.0f, Action::Count},
        {{SDL_SCANCODE_W, SDL_SCANCODE_D}, 1.0f, 1.0f, 0.0f, Action::Throttle},
        {{SDL_SCANCODE_UP, SDL_SCANCODE_W}, 0.0f, 1.0f, 0.0f, Action::Throttle},
        {{SDL_SCANCODE_DOWN, SDL_SCANCODE_LEFT, SDL_SCANCODE_SPACE},
         -1.0f,
         0.0f,
         1.0f,
         Action::Brake},
        {{SDL_SCANCODE_A, SDL_SCANCODE_RIGHT}, 0.0f, 0.0f, 0.0f, Action::Count},
        {{SDL_SCANCODE_A, SDL_SCANCODE_LEFT}, -1.0f, 0.0f, 0.0f, Action::Steer},
        {{SDL_SCANCODE_E}, 0.0f, 0.0f, 0.0f, Action::Lever},
        {{SDL_SCANCODE_C}, 0.0f, 0.0f, 0.0f, Action::Camera},
        {{SDL_SCANCODE_R}, 0.0f, 0.0f, 0.0f, Action::Reset},
        {{SDL_SCANCODE_Q}, 0.0f, 0.0f, 0.0f, Action::Cruise},
        {{SDL_SCANCODE_ESCAPE}, 0.0f, 0.0f, 0.0f, Action::Pause},
        {{SDL_SCANCODE_KP_ENTER}, 0.0f, 0.0f, 0.0f, Action::Confirm},
    };
    for (const auto& c : cases) {
        // Each row starts with its own objects, so no key stays held from the row before.
        DesktopInput fresh;
        Input state;
        for (const SDL_Scancode code : c.held) {
            fresh.Handle(KeyEvent(SDL_KEYDOWN, code), state, kWindow, kDrawable);
        }
        state.BeginFrame();
        const InputMap& actions = state.Actions();
        EXPECT_EQ(actions.Value(Action::Steer), c.steer);
        EXPECT_EQ(actions.Value(Action::Throttle), c.throttle);
        EXPECT_EQ(actions.Value(Action::Brake), c.brake);
        if (c.pressed == Action::Count) {
            continue;
        }
        EXPECT_TRUE(actions.Pressed(c.pressed)) << static_cast<int>(c.pressed);
        state.EndFrame();
        // A second frame with the key still down: the action counts as pressed only in the first.
        state.BeginFrame();
        EXPECT_FALSE(state.Actions().Pressed(c.pressed)) << "a held key presses once";
    }

    // A tap quicker than a frame still presses.
    Feed(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_E));
    Feed(KeyEvent(SDL_KEYUP, SDL_SCANCODE_E));
    input.BeginFrame();
    EXPECT_TRUE(input.Actions().Pressed(Action::Lever));
    input.EndFrame();

    Feed(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F3));
    input.BeginFrame();
    EXPECT_TRUE(input.KeyPressed(Key::F3));
    input.EndFrame();
    // SDL sends further key-down events while a key is held and sets their repeat field, here 1.
    Feed(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F3, 1));
    input.BeginFrame();
    EXPECT_FALSE(input.KeyPressed(Key::F3)) << "held keys repeat without pressing again";
    EXPECT_TRUE(input.KeyHeld(Key::F3));
}

TEST_F(DesktopInputTest, TextInputAndBackspaceBecomeTheFramesTypingInOrder) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The copy is bounded by the event's fixed-size array. The accented letter takes more than one
    // byte in UTF-8, yet the text has to arrive as one edit.
    SDL_strlcpy(text.text.text, "hé", sizeof text.text.text);
    Feed(text);
    Feed(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE));
    Feed(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE, 1));
    Feed(KeyEvent(SDL_KEYUP, SDL_SCANCODE_BACKSPACE));
    input.BeginFrame();
    // Four events make three edits, as letting the key go adds none. A repeat counts here, unlike
    // for KeyPressed.
    ASSERT_EQ(input.TextEdits().size(), 3u) << "a held backspace erases at each repeat";
    EXPECT_EQ(input.TextEdits()[0].text, "hé");
    EXPECT_FALSE(input.TextEdits()[0].erase);
    EXPECT_TRUE(input.TextEdits()[1].erase);
    EXPECT_TRUE(input.TextEdits()[2].erase);
    input.EndFrame();
    input.BeginFrame();
    // Typing lasts for one frame only, so the same edits are not applied twice.
    EXPECT_TRUE(input.TextEdits().empty());
}

}  // namespace
}  // namespace fw
