/*
 * Drives the main menu through the shared fixture and checks what moves on it: the Play button,
 * the scroll arrows of the offers, the welcome hint and the farm in the backdrop. Time passes as a
 * test steps the game, so values read before and after a step show the motion between them. One
 * test looks at layout instead, comparing the safe area with the insets set on the device.
 */
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "frontend/MenuFixture.h"
#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace fw {

// The motion the main menu's controls carry.
class MenuMotionTest : public MenuFixture {};

TEST_F(MenuMotionTest, MenuButtonsSlideInAndPlayStartsSelected) {
    Boot("mainmenu");
    const RectTransform* play = game.Find(Ui("Menu/Play"))->GetComponent<RectTransform>();
    EXPECT_LT(play->anchoredPosition.x, 0.0f) << "still coming in from the left";
    game.StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(play->anchoredPosition.x, 120.0f);
    EXPECT_EQ(game.GetEngine().System<EventSystem>()->Selected(), game.Find(Ui("Menu/Play")));
}

TEST_F(MenuMotionTest, HoldingAScrollArrowMovesTheOffersEveryFrameUntilRelease) {
    hintsSeen = true;
    OpenMenu();
    ASSERT_TRUE(Press(Ui("Header/Plus")));
    const ScrollRect* offers = game.Find(Ui("BuyCoinsPanel/Offers"))->GetComponent<ScrollRect>();
    ASSERT_FLOAT_EQ(offers->NormalizedPosition(), 0.0f);
    ASSERT_TRUE(controls.Hold(Ui("BuyCoinsPanel/ScrollRight")));
    game.Step(10);
    // Ten held frames move the view by 0.2, about 0.02 a frame.
    EXPECT_NEAR(offers->NormalizedPosition(), 0.2f, 1e-4f);
    ASSERT_TRUE(controls.Release(Ui("BuyCoinsPanel/ScrollRight")));
    game.Step(5);
    EXPECT_NEAR(offers->NormalizedPosition(), 0.2f, 1e-4f);

    ASSERT_TRUE(controls.Hold(Ui("BuyCoinsPanel/ScrollLeft")));
    // At that rate 30 frames would go back 0.6, well past the 0.2 there is, so the view has to
    // stop at 0.
    game.Step(30);
    EXPECT_FLOAT_EQ(offers->NormalizedPosition(), 0.0f) << "the view's own limit";
    ASSERT_TRUE(controls.Release(Ui("BuyCoinsPanel/ScrollLeft")));
    game.Step();
}

TEST_F(MenuMotionTest, PanelsFitTheSafeAreaOfTheDevice) {
    // Size and insets are set before Boot. Left 40 and right 20 leave x from 40 to 1260; the
    // bottom inset of 10 raises min.y, and no top inset leaves the upper edge at 720.
    game.Device().SetScreenSize({1280, 720});
    game.Device().SetSafeInsets({40.0f, 0.0f, 20.0f, 10.0f});
    Boot("mainmenu");
    const Rect safe = game.Find("Canvas/SafeArea")->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_FLOAT_EQ(safe.min.x, 40.0f);
    EXPECT_FLOAT_EQ(safe.min.y, 10.0f);
    EXPECT_FLOAT_EQ(safe.Max().x, 1260.0f);
    EXPECT_FLOAT_EQ(safe.Max().y, 720.0f);
}

TEST_F(MenuMotionTest, WelcomeHintFadesAndTheFarmBehindTheMenuIsAtWork) {
    OpenMenu();
    const glm::vec3 tractorFrom = game.Find("BackdropTractor")->GetTransform().Position();
    game.StepSeconds(4.1f);
    // The hint still counts as shown here: the fade takes its alpha to 0 without hiding the
    // object.
    EXPECT_TRUE(Shown(Ui("Menu/Masthead/Welcome")));
    const auto* welcome = game.Find(Ui("Menu/Masthead/Welcome"))->GetComponent<Image>();
    EXPECT_FLOAT_EQ(welcome->color.a, 0.0f);
    const glm::quat spin = game.Find("Farm/Windmill/Rotor")->GetTransform().LocalRotation();
    EXPECT_GT(glm::angle(spin), 0.0f);
    // The tractor has driven on round its track, facing the way it goes.
    const Transform& tractor = game.Find("BackdropTractor")->GetTransform();
    EXPECT_GT(glm::distance(tractor.Position(), tractorFrom), 5.0f);
    const glm::vec3 from = tractor.Position();
    game.StepSeconds(0.1f);
    const glm::vec3 step = tractor.Position() - from;
    // Both vectors have unit length, so a dot product above 0.95 means they lie within about 18
    // degrees; the short step keeps the track's curve from mattering.
    EXPECT_GT(glm::dot(glm::normalize(step), tractor.Forward()), 0.95f);
}

}  // namespace fw
