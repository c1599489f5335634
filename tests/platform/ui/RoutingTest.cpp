/*
 * Checks which control receives a pointer's events and in what order. Each test boots canvases of
 * buttons or probes that log names such as Upper.Down in one shared journal, sends pointer input
 * through the driver or straight into Input, and steps the game so that the input is handled.
 * Take() hands the journal over and leaves it empty, so each comparison covers only what came
 * since the one before.
 */
#include "UiTest.h"
#include "platform/ui/PressHole.h"

namespace fw {
namespace {

class RoutingTest : public UiTest {
  protected:
    // Two buttons where Upper, the later sibling, covers Lower's centre; Apart stands alone.
    void BootOverlap() {
        Boot([&](Scene& scene) {
            GameObject& canvas = MakeCanvas(scene);
            // Lower spans x 100 to 500 and y 100 to 300, so its centre (300, 200) lies inside
            // Upper, which spans 250 to 650 and 150 to 350.
            MakeButton(scene, canvas, "Lower", {100, 100}, {400, 200});
            MakeButton(scene, canvas, "Upper", {250, 150}, {400, 200});
            MakeButton(scene, canvas, "Apart", {1200, 600}, {200, 100});
        });
    }
};

TEST_F(RoutingTest, PressReachesOnlyTheTopmostActiveControl) {
    BootOverlap();
    // The driver aims at Lower and returns true even though Upper takes the press: the result
    // tells that a press was made, not who got it.
    ASSERT_TRUE(driver.PressAndStep("Canvas/Lower", game));
    EXPECT_EQ(Take(), (Journal{"Upper.Down", "Upper.Up", "Upper.Click"}));

    // Once the cover is hidden the same press falls through to the control below.
    game.Find("Canvas/Upper")->SetActive(false);
    // A hidden control cannot be pressed at all: the driver returns false and nothing reaches the
    // journal.
    EXPECT_FALSE(driver.PressAndStep("Canvas/Upper", game));
    ASSERT_TRUE(driver.PressAndStep("Canvas/Lower", game));
    EXPECT_EQ(Take(), (Journal{"Lower.Down", "Lower.Up", "Lower.Click"}));
}

TEST_F(RoutingTest, ClickNeedsTheReleaseOverTheSameControl) {
    BootOverlap();
    ASSERT_TRUE(driver.Hold("Canvas/Apart"));
    game.Step();
    EXPECT_TRUE(game.Find("Canvas/Apart")->GetComponent<Button>()->IsPressed());
    // The Up goes to the control that took the Down, wherever the pointer is by then. Only the
    // Click depends on what lies under the release, so Upper hears nothing.
    ASSERT_TRUE(driver.Release("Canvas/Upper"));
    game.Step();
    EXPECT_EQ(Take(), (Journal{"Apart.Down", "Apart.Up"}));
    EXPECT_FALSE(game.Find("Canvas/Apart")->GetComponent<Button>()->IsPressed());
}

TEST_F(RoutingTest, ControlsThatCannotTakeAPressGiveItToNobodyOrFallThrough) {
    BootOverlap();
    // A control that is shown but not interactable still covers what is below it.
    game.Find("Canvas/Upper")->GetComponent<Button>()->SetInteractable(false);
    ASSERT_TRUE(driver.PressAndStep("Canvas/Lower", game));
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(driver.Interactable("Canvas/Upper"));

    // A disabled button reacts to nothing either.
    Button& apart = *game.Find("Canvas/Apart")->GetComponent<Button>();
    apart.SetEnabled(false);
    ASSERT_TRUE(driver.PressAndStep("Canvas/Apart", game));
    EXPECT_TRUE(Take().empty());

    // A hidden panel's button takes nothing: the press reaches the control under it.
    game.Find("Canvas/Upper")->GetComponent<Button>()->SetInteractable(true);
    game.Find("Canvas/Upper")->SetActive(false);
    // Pushed straight into Input at Lower's centre. Down and Up arriving in the same frame still
    // make a whole click.
    game.GetEngine().GetInput().PushPointer({0, PointerPhase::Down, {300, 200}});
    game.GetEngine().GetInput().PushPointer({0, PointerPhase::Up, {300, 200}});
    game.Step();
    EXPECT_EQ(Take(), (Journal{"Lower.Down", "Lower.Up", "Lower.Click"}));
}

TEST_F(RoutingTest, HigherSortOrderIsOnTopAndTiesGoToTheLaterCanvas) {
    struct Case {
        int firstOrder;
        int secondOrder;
        const char* winner;
    };
    for (const Case& c :
         {Case{1, 0, "First"}, Case{0, 1, "Second"}, Case{0, 0, "Second"}, Case{-2, -3, "First"}}) {
        SCOPED_TRACE(testing::Message() << c.firstOrder << " vs " << c.secondOrder);
        // The sort orders are fixed while the scene is built, so each case boots a game of its
        // own; the buttons still log to the fixture's journal.
        SceneRegistry registry;
        registry.Register("ui", [&](Scene& scene) {
            for (auto [name, order] :
                 {std::pair{"First", c.firstOrder}, std::pair{"Second", c.secondOrder}}) {
                GameObject& canvas = MakeCanvas(scene, name, order);
                MakeButton(scene, canvas, name, {0, 0}, {1920, 1080});
            }
        });
        HeadlessGame local(registry);
        ASSERT_TRUE(local.Boot("ui"));
        ControlDriver localDriver(local.GetEngine());
        // Both buttons fill the screen, so a press aimed at First is over Second as well and the
        // canvas order alone decides who gets it.
        ASSERT_TRUE(localDriver.PressAndStep("First/First", local));
        EXPECT_EQ(Take(), (Journal{std::string(c.winner) + ".Down", std::string(c.winner) + ".Up",
                                   std::string(c.winner) + ".Click"}));
    }
}

TEST_F(RoutingTest, AHoleInABackdropLetsPressesThroughToItsOpeningOnly) {
    Boot([&](Scene& scene) {
        GameObject& canvas = MakeCanvas(scene);
        GameObject& lit = MakeButton(scene, canvas, "Lit", {100, 100}, {400, 200}).Owner();
        MakeButton(scene, canvas, "Beside", {600, 100}, {400, 200});
        GameObject& over = MakeCanvas(scene, "Over", 1);
        GameObject& backdrop = Box(scene, over, "Backdrop", {0, 0}, {1920, 1080});
        // The hole is given as the object to let through, here one on the canvas below, rather
        // than as an area.
        backdrop.AddComponent<PressHole>().openings = {&lit};
    });
    ASSERT_TRUE(driver.PressAndStep("Canvas/Lit", game));
    EXPECT_EQ(Take(), (Journal{"Lit.Down", "Lit.Up", "Lit.Click"}));
    ASSERT_TRUE(driver.PressAndStep("Canvas/Beside", game));
    EXPECT_TRUE(Take().empty());
    // A hidden opening is no hole: the backdrop holds its place too.
    game.Find("Canvas/Lit")->SetActive(false);
    EXPECT_EQ(Events().HitTest({300, 200}), game.Find("Over/Backdrop"));
}

TEST_F(RoutingTest, EventsBubbleToTheNearestActiveHandlerAbove) {
    Boot([&](Scene& scene) {
        GameObject& canvas = MakeCanvas(scene);
        // Outer and Inner are made without an image, so the press lands on Icon, which has no
        // handler, and climbs from there.
        GameObject& outer = Box(scene, canvas, "Outer", {0, 0}, {800, 800}, false);
        outer.AddComponent<PointerProbe>(journal);
        GameObject& inner = Box(scene, outer, "Inner", {0, 0}, {400, 400}, false);
        inner.AddComponent<PointerProbe>(journal);
        Box(scene, inner, "Icon", {100, 100}, {100, 100});
    });
    ASSERT_TRUE(driver.PressAndStep("Canvas/Outer/Inner/Icon", game));
    EXPECT_EQ(Take(), (Journal{"Inner.Down", "Inner.Up", "Inner.Click"}));
    // Only the probe is switched off, not its object, so Icon still takes the hit and the climb
    // goes on to Outer.
    game.Find("Canvas/Outer/Inner")->GetComponent<PointerProbe>()->SetEnabled(false);
    ASSERT_TRUE(driver.PressAndStep("Canvas/Outer/Inner/Icon", game));
    EXPECT_EQ(Take(), (Journal{"Outer.Down", "Outer.Up", "Outer.Click"}));
}

TEST_F(RoutingTest, DragsPastTheThresholdOnly) {
    Boot([&](Scene& scene) {
        GameObject& canvas = MakeCanvas(scene);
        Box(scene, canvas, "Pad", {0, 0}, {1000, 1000}).AddComponent<PointerProbe>(journal);
    });
    auto& pad = *game.Find("Canvas/Pad")->GetComponent<PointerProbe>();
    // Six pixels in all stay under the drag threshold, so the press ends as a plain click and the
    // probe records no movement.
    ASSERT_TRUE(driver.DragAndStep("Canvas/Pad", {6, 0}, 3, game));
    EXPECT_EQ(Take(), (Journal{"Pad.Down", "Pad.Up", "Pad.Click"}));
    EXPECT_EQ(pad.dragged, glm::vec2(0.0f));

    ASSERT_TRUE(driver.DragAndStep("Canvas/Pad", {120, -40}, 4, game));
    // The handler that takes the drag is the pressed one, so the release still clicks.
    EXPECT_EQ(Take(), (Journal{"Pad.Down", "Pad.BeginDrag", "Pad.EndDrag", "Pad.Up", "Pad.Click"}));
    // The whole movement is counted, including the part it took to pass the threshold.
    EXPECT_EQ(pad.dragged, glm::vec2(120, -40));
}

TEST_F(RoutingTest, EachPointerIsTrackedOnItsOwn) {
    BootOverlap();
    ASSERT_TRUE(driver.Hold("Canvas/Upper", 1));
    ASSERT_TRUE(driver.Hold("Canvas/Apart", 2));
    game.Step();
    // Letting pointer 2 go must leave pointer 1's hold as it was; Upper's Up and Click come only
    // with its own release.
    ASSERT_TRUE(driver.Release("Canvas/Apart", 2));
    game.Step();
    EXPECT_TRUE(game.Find("Canvas/Upper")->GetComponent<Button>()->IsPressed());
    ASSERT_TRUE(driver.Release("Canvas/Upper", 1));
    game.Step();
    EXPECT_EQ(Take(), (Journal{"Upper.Down", "Apart.Down", "Apart.Up", "Apart.Click", "Upper.Up",
                               "Upper.Click"}));
}

TEST_F(RoutingTest, AHandlerHiddenOrDestroyedWhileHeldGetsNothingMore) {
    Boot([&](Scene& scene) {
        GameObject& canvas = MakeCanvas(scene);
        Box(scene, canvas, "Hidden", {0, 0}, {400, 400}).AddComponent<PointerProbe>(journal);
        Box(scene, canvas, "Doomed", {1000, 0}, {400, 400}).AddComponent<PointerProbe>(journal);
    });
    const glm::vec2 hiddenAt = *driver.PressPoint("Canvas/Hidden");
    ASSERT_TRUE(driver.Hold("Canvas/Hidden", 1));
    ASSERT_TRUE(driver.Hold("Canvas/Doomed", 2));
    // Read while Doomed still exists, because the events for pointer 2 are sent to this place
    // after it is gone.
    const glm::vec2 doomedAt = *driver.PressPoint("Canvas/Doomed");
    game.Step();
    game.Find("Canvas/Hidden")->SetActive(false);
    game.GetEngine().Destroy(*game.Find("Canvas/Doomed"));
    game.Step();
    // Shown again before the release, so the press has to be dropped for good once its control is
    // hidden, not just skipped while it is out of sight.
    game.Find("Canvas/Hidden")->SetActive(true);
    Input& input = game.GetEngine().GetInput();
    input.PushPointer({1, PointerPhase::Move, hiddenAt + glm::vec2(50, 0)});
    input.PushPointer({1, PointerPhase::Up, hiddenAt});
    input.PushPointer({2, PointerPhase::Move, doomedAt + glm::vec2(50, 0)});
    input.PushPointer({2, PointerPhase::Up, doomedAt});
    game.Step();
    EXPECT_EQ(Take(), (Journal{"Hidden.Down", "Doomed.Down"}));
}

TEST_F(RoutingTest, PressingAControlSelectsItAndPressingElsewhereClearsTheSelection) {
    BootOverlap();
    Button& apart = *game.Find("Canvas/Apart")->GetComponent<Button>();
    ASSERT_TRUE(driver.Hold("Canvas/Apart"));
    game.Step();
    EXPECT_EQ(apart.CurrentTint(), apart.colors.pressed);
    ASSERT_TRUE(driver.Release("Canvas/Apart"));
    game.Step();
    EXPECT_EQ(Events().Selected(), game.Find("Canvas/Apart"));
    EXPECT_EQ(apart.CurrentTint(), apart.colors.selected);

    // The point (1800, 50) is right of Apart's edge at 1400 and clear of the other two buttons, so
    // the press finds no control.
    game.GetEngine().GetInput().PushPointer({0, PointerPhase::Down, {1800, 50}});
    game.GetEngine().GetInput().PushPointer({0, PointerPhase::Up, {1800, 50}});
    game.Step();
    EXPECT_EQ(Events().Selected(), nullptr);
    EXPECT_EQ(apart.CurrentTint(), apart.colors.normal);

    // Selected by code this time, with no press involved. After the step that follows the
    // destruction the selection must read null rather than point to an object that is gone.
    Events().SetSelected(game.Find("Canvas/Apart"));
    game.GetEngine().Destroy(*game.Find("Canvas/Apart"));
    game.Step();
    EXPECT_EQ(Events().Selected(), nullptr);
}

}  // namespace
}  // namespace fw
