/*
 * Checks where canvases and rectangles land on the screen, in pixels from the bottom-left corner.
 * Each test boots a small scene, changes the device, the canvas or a rectangle's fields, and reads
 * the placement back without stepping the game, so the answer has to follow the change at once. A
 * canvas turns units into pixels by its scale and a rectangle is placed inside its parent's, so
 * the tests go from the canvas alone to one rectangle and then to nested ones.
 */
#include <cmath>
#include <functional>
#include <vector>

#include "UiTest.h"
#include "platform/ui/LayoutGuide.h"

namespace fw {
namespace {

// A desktop monitor's density, under which the screen's size alone sets the canvas's scale.
class RectTransformTest : public UiTest {
  protected:
    RectTransformTest() { game.Device().SetDpi(kMonitorDpi); }
    static constexpr float kMonitorDpi = 96.0f;
};

void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.min.x, expected.min.x, 1e-3f);
    EXPECT_NEAR(actual.min.y, expected.min.y, 1e-3f);
    EXPECT_NEAR(actual.size.x, expected.size.x, 1e-3f);
    EXPECT_NEAR(actual.size.y, expected.size.y, 1e-3f);
}

TEST_F(RectTransformTest, CanvasScalesItsReferenceResolutionToTheScreen) {
    struct Case {
        float match;
        glm::ivec2 screen;
        float scale;
        float dpi = kMonitorDpi;
    };
    Boot([](Scene& scene) { MakeCanvas(scene); });
    Canvas& canvas = *game.Find("Canvas")->GetComponent<Canvas>();
    // Match 0 goes by width alone and match 1 by height alone, against 1920x1080: 960 / 1920 is
    // 0.5 and 1080 / 1080 is 1. At 0.5 the ratios 2 and 1 of the 3840x1080 screen give their
    // geometric mean, the square root of 2, not the average 1.5. The last case has a floor of 0.6
    // * 320 / 160 = 1.2, above the 0.5 that width gives; at 96 dpi the same floor is 0.36 and
    // changes nothing.
    for (const Case& c : {Case{0.5f, {1920, 1080}, 1.0f}, Case{0.0f, {960, 540}, 0.5f},
                          Case{1.0f, {2400, 1080}, 1.0f}, Case{0.0f, {3840, 1080}, 2.0f},
                          Case{0.5f, {3840, 1080}, std::sqrt(2.0f)},
                          // A small dense screen keeps a unit at its least size in dp.
                          Case{0.0f, {960, 540}, 0.6f * 320.0f / 160.0f, 320.0f}}) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " match " << c.match);
        canvas.matchWidthOrHeight = c.match;
        game.Device().SetScreenSize(c.screen);
        game.Device().SetDpi(c.dpi);
        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-5f);
        ExpectRect(canvas.PixelRect(), Rect{{0, 0}, glm::vec2(c.screen)});
    }
}

// A canvas that has been asked before agrees with one made just now after each change of what
// its scale and area come from, one change at a time.
TEST_F(RectTransformTest, CanvasFollowsEveryChangeOfWhatItIsPlacedBy) {
    struct Step {
        const char* name;
        std::function<void(Canvas&)> change;
    };
    Boot([](Scene& scene) { MakeCanvas(scene); });
    Canvas& canvas = *game.Find("Canvas")->GetComponent<Canvas>();
    LayoutGuide& guide = *game.GetEngine().System<LayoutGuide>();
    // The steps pile up on one canvas, device and guide and none is undone, so their order counts:
    // each has to move the placement left by those before it.
    const std::vector<Step> steps{
        {"wider screen",
         [&](Canvas&) {
             game.Device().SetScreenSize({2400, 1080});
         }},
        {"safe insets",
         [&](Canvas&) {
             game.Device().SetSafeInsets({100, 0, 100, 0});
         }},
        {"ui scale", [&](Canvas&) { guide.SetUiScale(1.5f); }},
        {"banner strip", [&](Canvas&) { guide.SetBannerStrip(200.0f); }},
        {"least room",
         [](Canvas& c) {
             c.leastRoom = {1100.0f, 400.0f};
         }},
        {"match width", [](Canvas& c) { c.matchWidthOrHeight = 0.0f; }},
        {"reference size",
         [](Canvas& c) {
             c.referenceResolution = {1280.0f, 720.0f};
         }},
        {"dense screen", [&](Canvas&) { game.Device().SetDpi(960.0f); }},
    };
    // Reading both now makes the canvas answer once before the first change, so a stale answer it
    // kept would be caught.
    float lastScale = canvas.ScaleFactor();
    Rect lastRect = canvas.PixelRect();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(canvas);
        // The new canvas has answered nothing yet and gets the same three settings, so a
        // difference between the two comes from what the old one remembers.
        Canvas& fresh = game.GetEngine().ActiveScene().CreateObject("Fresh").AddComponent<Canvas>();
        fresh.referenceResolution = canvas.referenceResolution;
        fresh.matchWidthOrHeight = canvas.matchWidthOrHeight;
        fresh.leastRoom = canvas.leastRoom;
        EXPECT_FLOAT_EQ(canvas.ScaleFactor(), fresh.ScaleFactor());
        ExpectRect(canvas.PixelRect(), fresh.PixelRect());
        // Every step moves the placement, so a canvas that kept its old one shows.
        EXPECT_TRUE(canvas.ScaleFactor() != lastScale || canvas.PixelRect().size != lastRect.size);
        lastScale = canvas.ScaleFactor();
        lastRect = canvas.PixelRect();
    }
}

// Each rectangle at 1920x1080 and at a wider 2400x1080 screen; the canvas matches height, so
// one unit is one pixel on both and only the canvas width changes.
TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, position, size;
        Rect narrow, wide;
    };
    // On each axis the size is the parent's span between the anchors plus sizeDelta, and the pivot
    // sits at the anchors plus anchoredPosition. For the right column at 1920 wide the anchors
    // span 1440 to 1920, so the width is 480 - 10 = 470 and the left edge 1440 + 5 = 1445; at 2400
    // they span 1800 to 2400, giving 590 and 1805. For the top-left pivot the top edge is 540 - 50
    // = 490, and the bottom edge 490 - 100 = 390.
    const Case cases[] = {
        {"centred",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {200, 100},
         {{860, 490}, {200, 100}},
         {{1100, 490}, {200, 100}}},
        {"bottom-left",
         {0, 0},
         {0, 0},
         {0, 0},
         {10, 20},
         {300, 50},
         {{10, 20}, {300, 50}},
         {{10, 20}, {300, 50}}},
        {"top-right",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {100, 100},
         {{1810, 970}, {100, 100}},
         {{2290, 970}, {100, 100}}},
        {"stretched, inset",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-40, -40},
         {{20, 20}, {1880, 1040}},
         {{20, 20}, {2360, 1040}}},
        {"bottom bar",
         {0, 0},
         {1, 0},
         {.5f, 0},
         {0, 0},
         {0, 120},
         {{0, 0}, {1920, 120}},
         {{0, 0}, {2400, 120}}},
        {"pivot top-left",
         {.5f, .5f},
         {.5f, .5f},
         {0, 1},
         {100, -50},
         {200, 100},
         {{1060, 390}, {200, 100}},
         {{1300, 390}, {200, 100}}},
        {"right column",
         {.75f, 0},
         {1, 1},
         {0, 0},
         {5, 0},
         {-10, 0},
         {{1445, 0}, {470, 1080}},
         {{1805, 0}, {590, 1080}}},
    };
    Boot([](Scene& scene) {
        MakeCanvas(scene);
        scene.CreateObject("Box", scene.Find("Canvas")).AddComponent<RectTransform>();
    });
    game.Find("Canvas")->GetComponent<Canvas>()->matchWidthOrHeight = 1.0f;
    RectTransform& rect = *game.Find("Canvas/Box")->GetComponent<RectTransform>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.pivot = c.pivot;
        rect.anchoredPosition = c.position;
        rect.sizeDelta = c.size;
        game.Device().SetScreenSize({1920, 1080});
        ExpectRect(rect.ScreenRect(), c.narrow);
        game.Device().SetScreenSize({2400, 1080});
        ExpectRect(rect.ScreenRect(), c.wide);
    }
}

TEST_F(RectTransformTest, NestedRectanglesScaleWithTheCanvasAndTheirParents) {
    Boot([](Scene& scene) {
        GameObject& canvas = MakeCanvas(scene);
        GameObject& panel = scene.CreateObject("Panel", &canvas);
        auto& panelRect = panel.AddComponent<RectTransform>();
        panelRect.sizeDelta = {800, 400};
        // An object without a rectangle covers its parent's.
        GameObject& group = scene.CreateObject("Group", &panel);
        GameObject& bar = scene.CreateObject("Bar", &group);
        auto& barRect = bar.AddComponent<RectTransform>();
        barRect.SetAnchors({0, 0}, {1, 0});
        barRect.pivot = {0.5f, 0};
        barRect.anchoredPosition = {0, 10};
        barRect.sizeDelta = {-20, 50};
    });
    // Half the reference size: a unit is half a pixel.
    game.Device().SetScreenSize({960, 540});
    // The panel's 800x400 units are 400x200 pixels, centred on the screen: 480 - 200 = 280 and 270
    // - 100 = 170.
    ExpectRect(RectTransform::FrameOf(*game.Find("Canvas/Panel/Group")).rect,
               Rect{{280, 170}, {400, 200}});
    RectTransform& bar = *game.Find("Canvas/Panel/Group/Bar")->GetComponent<RectTransform>();
    // The bar is 20 units narrower than the panel and 10 above its bottom edge: 780x50 units make
    // 390x25 pixels, starting at 280 + 5 and 170 + 5.
    ExpectRect(bar.ScreenRect(), Rect{{285, 175}, {390, 25}});
    EXPECT_FLOAT_EQ(bar.RectSize().x, 780.0f);
    // The anchors stretch across the panel's 800 units, so a width of 400 is stored as a sizeDelta
    // of 400 - 800 = -400.
    bar.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 400.0f);
    EXPECT_FLOAT_EQ(bar.sizeDelta.x, -400.0f);
    ExpectRect(bar.ScreenRect(), Rect{{380, 175}, {200, 25}});

    // Scaling the panel about its pivot scales everything inside it.
    game.Find("Canvas/Panel")->GetTransform().SetLocalScale({2, 2, 1});
    // The pivot is the panel's centre at (480, 270), and distances from it double: 380 lies 100 to
    // the left and goes to 280, 175 lies 95 below and goes to 80.
    ExpectRect(bar.ScreenRect(), Rect{{280, 80}, {400, 50}});
}

}  // namespace
}  // namespace fw
