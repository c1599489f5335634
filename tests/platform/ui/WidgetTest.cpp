/*
 * Checks the slider, dropdown and scroll widgets, and the driver that operates them, through
 * simulated presses and drags. Each test builds its scene in a Boot callback, acts by object path
 * through the driver, then compares widget state with what the listeners recorded. Values heard by
 * onValueChanged go to a local or fixture list, while button events go to the journal of the base
 * fixture. Both accumulate, so a test clears or takes them before a step that expects an exact
 * list.
 */
#include <cmath>

#include "UiTest.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace fw {
namespace {

class WidgetTest : public UiTest {};

// A slider whose slide area runs from x = 100 to x = 1100.
TEST_F(WidgetTest, SliderFollowsPressAndDragAndNotifiesOnlyOnChange) {
    std::vector<float> heard;
    Boot([&](Scene& scene) {
        GameObject& canvas = MakeCanvas(scene);
        GameObject& object = Box(scene, canvas, "Volume", {100, 500}, {1000, 40});
        auto& slider = object.AddComponent<Slider>();
        GameObject& area = scene.CreateObject("Handle Slide Area", &object);
        // The area fills the 1000-wide slider, so the handle's anchor runs over that whole width
        // and 100 px of drag is worth 1.0 in the 0 to 10 range.
        area.AddComponent<RectTransform>().Stretch();
        GameObject& handle = Box(scene, area, "Handle", {0, 0}, {20, 40});
        slider.handleRect = handle.GetComponent<RectTransform>();
        slider.SetRange(0.0f, 10.0f);
        // The start value is set quietly; 5 of 10 puts the handle's anchor at 0.5.
        slider.SetValueWithoutNotify(5.0f);
        slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    });
    Slider& slider = *game.Find("Canvas/Volume")->GetComponent<Slider>();
    EXPECT_FLOAT_EQ(slider.handleRect->anchorMin.x, 0.5f);

    // The press lands on the handle (at the middle); dragging it 250 px right adds a quarter.
    ASSERT_TRUE(driver.DragAndStep("Canvas/Volume", {250, 0}, 5, game));
    // 250 px of 1000 is a quarter of the range of 10, so 5 + 2.5 = 7.5.
    EXPECT_FLOAT_EQ(driver.SliderValue("Canvas/Volume"), 7.5f);
    ASSERT_FALSE(heard.empty());
    EXPECT_FLOAT_EQ(heard.back(), 7.5f);
    EXPECT_FLOAT_EQ(slider.handleRect->anchorMax.x, 0.75f);
    // A drag past the end stops at the maximum.
    ASSERT_TRUE(driver.DragAndStep("Canvas/Volume", {900, 0}, 3, game));
    // Unclamped, 900 px would add 9 and give 16.5.
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);

    heard.clear();
    // The quiet set already moves the value to 2, so the SetValue after it changes nothing and
    // must stay silent too.
    slider.SetValueWithoutNotify(2.0f);
    slider.SetValue(2.0f);
    EXPECT_TRUE(heard.empty());
    slider.SetWholeNumbers(true);
    ASSERT_TRUE(driver.SetSliderAndStep("Canvas/Volume", 3.3f, game));
    // In whole-number mode 3.3 becomes 3, and the listener hears the rounded value once, not the
    // 3.3 that was asked for.
    EXPECT_FLOAT_EQ(slider.Value(), 3.0f);
    EXPECT_EQ(heard, (std::vector<float>{3.0f}));
}

TEST_F(WidgetTest, DropdownOpensAListAboveLaterControlsAndPickingClosesIt) {
    std::vector<int> heard;
    Boot([&](Scene& scene) {
        GameObject& canvas = MakeCanvas(scene);
        GameObject& object = Box(scene, canvas, "Quality", {100, 800}, {400, 60});
        auto& dropdown = object.AddComponent<Dropdown>();
        GameObject& caption = scene.CreateObject("Caption", &object);
        caption.AddComponent<RectTransform>().Stretch();
        dropdown.captionText = &caption.AddComponent<Text>();
        dropdown.options = {"Low", "Medium", "High"};
        dropdown.SetValueWithoutNotify(1);
        dropdown.onValueChanged.AddListener([&](int v) { heard.push_back(v); });
        // A later sibling right where the open list will be.
        MakeButton(scene, canvas, "Below", {100, 500}, {400, 300});
    });
    // The dropdown object holds no Text of its own; the driver finds the caption among its
    // children. Option index 1 is "Medium".
    EXPECT_EQ(driver.Text("Canvas/Quality"), "Medium");
    ASSERT_TRUE(driver.PressAndStep("Canvas/Quality", game));
    ASSERT_TRUE(driver.IsActive("Canvas/Quality/List/Item 2"));
    EXPECT_EQ(driver.Text("Canvas/Quality/List/Item 2"), "High");

    ASSERT_TRUE(driver.PressAndStep("Canvas/Quality/List/Item 2", game));
    EXPECT_EQ(driver.DropdownValue("Canvas/Quality"), 2);
    EXPECT_EQ(heard, (std::vector<int>{2}));
    EXPECT_EQ(driver.Text("Canvas/Quality/Caption"), "High");
    EXPECT_FALSE(driver.IsActive("Canvas/Quality/List"));
    // Below is the later sibling and lies under the open list, so an empty journal shows that the
    // pick did not fall through to it.
    EXPECT_TRUE(Take().empty());

    // Opened again, a press elsewhere closes it without a pick; the press still lands there.
    ASSERT_TRUE(driver.PressAndStep("Canvas/Quality", game));
    ASSERT_TRUE(driver.IsActive("Canvas/Quality/List"));
    // The point {300, 510} is inside Below, which spans x 100 to 500 and y 500 to 800. Down and Up
    // are queued before a single Step, so one frame has to close the list and still deliver a
    // whole click.
    game.GetEngine().GetInput().PushPointer({0, PointerPhase::Down, {300, 510}});
    game.GetEngine().GetInput().PushPointer({0, PointerPhase::Up, {300, 510}});
    game.Step();
    EXPECT_FALSE(driver.IsActive("Canvas/Quality/List"));
    // Still the one entry from the earlier pick: closing the list this way notifies nobody.
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_EQ(Take(), (Journal{"Below.Down", "Below.Up", "Below.Click"}));
}

// A 500-wide viewport over content 1500 wide holding three 500-wide buttons.
class ScrollTest : public UiTest {
  protected:
    void SetUp() override {
        Boot([&](Scene& scene) {
            GameObject& canvas = MakeCanvas(scene);
            GameObject& view = Box(scene, canvas, "Skins", {200, 200}, {500, 300});
            auto& scroll = view.AddComponent<ScrollRect>();
            GameObject& viewport = scene.CreateObject("Viewport", &view);
            viewport.AddComponent<RectTransform>().Stretch();
            viewport.AddComponent<RectMask>();
            // Content is 1500 wide in a 500-wide viewport, which leaves 1000 px of travel:
            // position 0 shows Skin0 and position 1 shows Skin2. It gets no image of its own.
            GameObject& content = Box(scene, viewport, "Content", {0, 0}, {1500, 300}, false);
            scroll.viewport = viewport.GetComponent<RectTransform>();
            scroll.content = content.GetComponent<RectTransform>();
            scroll.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
            for (int i = 0; i < 3; ++i) {
                MakeButton(scene, content, "Skin" + std::to_string(i), {500.0f * i, 0}, {500, 300});
            }
        });
    }
    ScrollRect& Scroll() { return *game.Find("Canvas/Skins")->GetComponent<ScrollRect>(); }
    std::vector<float> heard;
};

TEST_F(ScrollTest, DraggingScrollsWithinTheEndsAndCancelsTheClick) {
    ASSERT_TRUE(driver.DragAndStep("Canvas/Skins/Viewport/Content/Skin0", {-250, 0}, 5, game));
    // 250 px of the 1000 px of travel is 0.25.
    EXPECT_FLOAT_EQ(Scroll().NormalizedPosition(), 0.25f);
    ASSERT_FALSE(heard.empty());
    EXPECT_FLOAT_EQ(heard.back(), 0.25f);
    // The drag began on a button: it was released at once and never clicked.
    EXPECT_EQ(Take(), (Journal{"Skin0.Down", "Skin0.Up"}));

    ASSERT_TRUE(driver.DragAndStep("Canvas/Skins", {-5000, 0}, 2, game));
    // From 250 px in, a 5000 px drag would far overshoot the 1000 px of travel; the position stops
    // at 1, and the drag back stops at 0.
    EXPECT_FLOAT_EQ(Scroll().NormalizedPosition(), 1.0f);
    ASSERT_TRUE(driver.DragAndStep("Canvas/Skins", {5000, 0}, 2, game));
    EXPECT_FLOAT_EQ(Scroll().NormalizedPosition(), 0.0f);
    EXPECT_FLOAT_EQ(Scroll().content->anchoredPosition.x, 0.0f);
}

TEST_F(ScrollTest, OnlyTheControlsInSightTakePresses) {
    Scroll().SetNormalizedPosition(1.0f);
    // Unlike the slider's quiet setter, setting the position from code does notify, and just once.
    EXPECT_EQ(heard, (std::vector<float>{1.0f}));
    Take();
    // Skin0 now lies left of the viewport: a press at its place reaches nothing.
    ASSERT_TRUE(driver.PressAndStep("Canvas/Skins/Viewport/Content/Skin0", game));
    // The content has moved 1000 px left, so Skin2, built at x 1000, now fills the viewport. The
    // journal holds its events alone, although the driver also returned true for the press on
    // Skin0.
    ASSERT_TRUE(driver.PressAndStep("Canvas/Skins/Viewport/Content/Skin2", game));
    EXPECT_EQ(Take(), (Journal{"Skin2.Down", "Skin2.Up", "Skin2.Click"}));
}

TEST_F(WidgetTest, DriverReadsTextsFillsAndStatesAndRefusesAbsentControls) {
    Boot([&](Scene& scene) {
        GameObject& canvas = MakeCanvas(scene);
        GameObject& buy = Box(scene, canvas, "Buy", {0, 0}, {200, 100});
        buy.AddComponent<Button>().SetInteractable(false);
        GameObject& label = scene.CreateObject("Label", &buy);
        label.AddComponent<Text>().text = "Buy 500";
        GameObject& bar = Box(scene, canvas, "Fuel", {0, 200}, {200, 20});
        // A fill above 1 is clamped, so the driver reads back 1.0 below.
        bar.GetComponent<Image>()->SetFillAmount(1.5f);
        // An inactive object can still be read, as the Fill check shows, but the driver refuses to
        // press it.
        bar.SetActive(false);
    });
    EXPECT_EQ(driver.Text("Canvas/Buy"), "Buy 500");
    EXPECT_FALSE(driver.Interactable("Canvas/Buy"));
    EXPECT_FLOAT_EQ(driver.Fill("Canvas/Fuel"), 1.0f);
    EXPECT_FALSE(driver.IsActive("Canvas/Fuel"));
    EXPECT_FALSE(driver.Press("Canvas/Fuel"));
    EXPECT_FALSE(driver.Press("Canvas/Nowhere"));
    // For a path that does not exist the driver returns an empty text instead of failing, and the
    // path appears in the log.
    EXPECT_EQ(driver.Text("Canvas/Nowhere"), "");
    EXPECT_TRUE(game.App().Logged("Canvas/Nowhere"));
}

}  // namespace
}  // namespace fw
