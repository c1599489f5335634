/*
 * Checks the shapes the UI is drawn with: radial fills, the steering wheel and the choice of shape
 * from a sprite's name. The geometry tests don't compare vertices; they reduce a triangle list to
 * its area and centroid, so the renderer may split a shape into triangles in another way without
 * failing them. The last test boots real scenes and runs the sprite names found there through the
 * same name lookup.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <vector>

#include "backends/sdl/SpriteShape.h"
#include "backends/sdl/UiRenderer.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "play/HeadlessGame.h"
#include "scenes/SceneCatalog.h"

namespace fw {
namespace {

// With no triangles, or only flat ones, both stay zero.
struct Area {
    float area = 0.0f;
    glm::vec2 centroid{0.0f};
};

// Adds up the triangles' areas and averages their centres by area. Each three points form one
// triangle, and one or two left over are ignored. Overlapping triangles count twice, so a fill
// that covers a part twice shows up as too large an area.
Area Measure(const std::vector<glm::vec2>& triangles) {
    Area total;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const glm::vec2 a = triangles[i];
        const glm::vec2 b = triangles[i + 1];
        const glm::vec2 c = triangles[i + 2];
        // Half the cross product of two edges; the absolute value makes the result the same for
        // either winding.
        const float area = 0.5f * std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
        total.area += area;
        // Weighted by area, so slivers hardly move the centre. The division by the total comes
        // after the loop.
        total.centroid += area * (a + b + c) / 3.0f;
    }
    if (total.area > 0.0f) {
        total.centroid /= total.area;
    }
    return total;
}

// Start and sweep are in whole turns: 0 points right, 0.25 up, and a negative sweep runs
// clockwise. In the last case the upper half of the wide rectangle spans y 45 to 70, so its centre
// lies at 57.5.
TEST(UiShapesTest, RadialFillCoversTheSweptPartOfTheRectangle) {
    const Rect square{{0.0f, 0.0f}, {100.0f, 100.0f}};
    const Rect wide{{10.0f, 20.0f}, {200.0f, 50.0f}};
    const struct {
        Rect rect;
        float start;
        float turns;
        float fraction;      // of the rectangle's area
        glm::vec2 centroid;  // where the filled part's centre of area lies
    } cases[] = {
        {square, 0.25f, -0.25f, 0.25f, {75.0f, 75.0f}},  // clockwise from the top: upper right
        {square, 0.75f, 0.5f, 0.5f, {75.0f, 50.0f}},     // from the bottom round by the right
        {wide, 0.5f, 1.0f, 1.0f, {110.0f, 45.0f}},
        {wide, 0.0f, 0.5f, 0.5f, {110.0f, 57.5f}},  // the upper half of a wide rectangle
    };
    for (const auto& c : cases) {
        std::vector<glm::vec2> triangles;
        UiRenderer::RadialFillPolygon(c.rect, c.start, c.turns, triangles);
        const Area got = Measure(triangles);
        const float area = c.rect.size.x * c.rect.size.y;
        EXPECT_NEAR(got.area / area, c.fraction, 1e-4f) << c.start << " " << c.turns;
        EXPECT_NEAR(got.centroid.x, c.centroid.x, 0.05f);
        EXPECT_NEAR(got.centroid.y, c.centroid.y, 0.05f);
    }
    std::vector<glm::vec2> none;
    // An empty sweep adds no triangles, not even flat ones.
    UiRenderer::RadialFillPolygon(square, 0.0f, 0.0f, none);
    EXPECT_TRUE(none.empty());
}

// Positive degrees turn the wheel clockwise: at 90 the mark stands to the right of the centre.
TEST(UiShapesTest, TheWheelsTopMarkTurnsWithTheWheel) {
    const Rect wheel{{100.0f, 50.0f}, {200.0f, 200.0f}};
    const glm::vec2 centre = wheel.Center();
    std::vector<glm::vec2> body;
    std::vector<glm::vec2> mark;
    UiRenderer::WheelTriangles(wheel, 0.0f, body, mark);
    const float bodyArea = Measure(body).area;
    EXPECT_GT(bodyArea, 0.2f * wheel.size.x * wheel.size.y) << "a rim, spokes and a hub";
    const struct {
        float degrees;
        glm::vec2 direction;  // where the mark sits from the centre
    } cases[] = {{0.0f, {0, 1}},
                 {90.0f, {1, 0}},
                 {-90.0f, {-1, 0}},
                 {180.0f, {0, -1}},
                 {45.0f, {0.7071f, 0.7071f}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        // Both lists are reused, so they are emptied to measure this angle's triangles alone.
        body.clear();
        mark.clear();
        UiRenderer::WheelTriangles(wheel, c.degrees, body, mark);
        const glm::vec2 arm = Measure(mark).centroid - centre;
        // The direction is scaled by the arm's own length, so these two checks judge the angle
        // only. The distance is checked next, against a radius of 100, half the wheel's width.
        EXPECT_NEAR(arm.x, c.direction.x * glm::length(arm), 1.0f);
        EXPECT_NEAR(arm.y, c.direction.y * glm::length(arm), 1.0f);
        EXPECT_GT(glm::length(arm), 0.8f * 100.0f) << "on the rim";
        // Turning must not change how much is covered; one percent is allowed for rounding.
        EXPECT_NEAR(Measure(body).area, bodyArea, 0.01f * bodyArea);
    }
}

// A name may hold several words, and some outrank others: "CircleButton" is an ellipse and
// "arrow_button" an arrow, though "PlayButton" is rounded. An arrow without a side points right,
// and a name with no known word falls back to a rectangle.
TEST(UiShapesTest, SpriteNamesPickShapesByTheirWords) {
    const struct {
        const char* name;
        SpriteShape shape;
    } cases[] = {
        {"", SpriteShape::Rect},
        {"UISprite", SpriteShape::Rect},
        {"Background", SpriteShape::Rect},
        {"Joystick", SpriteShape::Rect},
        {"Knob", SpriteShape::Ellipse},
        {"SteeringWheel", SpriteShape::Wheel},
        {"CircleButton", SpriteShape::Ellipse},
        {"RoundedPanel", SpriteShape::Rounded},
        {"PlayButton", SpriteShape::Rounded},
        {"ArrowLeft", SpriteShape::ArrowLeft},
        {"arrow_button", SpriteShape::ArrowRight},
        {"Checkmark", SpriteShape::Check},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ShapeForSprite(c.name), c.shape) << c.name;
    }
}

// The selection screen's completion ticks and the garage's are drawn as ticks, not as squares.
TEST(UiShapesTest, TicksDrawAsTicks) {
    SceneRegistry scenes;
    RegisterAllScenes(scenes);
    HeadlessGame game(scenes);
    ASSERT_TRUE(game.Boot("LevelSelection"));
    const std::string home = "Canvas/MissionSelectionPanel/";
    std::vector<std::string> ticks = {home + "MissionsSection/Wheat/Active/CompletedTick",
                                      home + "FarmChoresSection/Page1/FC1/Card/CompletedTick",
                                      home + "FarmChoresSection/Page2/FC10/Card/CompletedTick"};
    // Two ticks for each of seven levels, 14 paths on top of the three above.
    for (int n = 1; n <= 7; ++n) {
        const std::string level = "Canvas/LevelSelectionPanel/Levels/Level" + std::to_string(n);
        ticks.push_back(level + "/CompletedTick");
        ticks.push_back(level + "/Completed/SmallTick");
    }
    const auto drawnAsTicks = [&game](const std::vector<std::string>& paths) {
        // A failed ASSERT leaves only this lambda: the remaining paths of that call are skipped,
        // but the test goes on.
        for (const std::string& path : paths) {
            const GameObject* tick = game.Find(path);
            ASSERT_NE(tick, nullptr) << path;
            EXPECT_EQ(ShapeForSprite(tick->GetComponent<Image>()->sprite), SpriteShape::Check)
                << path;
        }
    };
    drawnAsTicks(ticks);
    // The garage's tick under the equipped skin too.
    ASSERT_TRUE(game.Boot("mainmenu"));
    drawnAsTicks({"Canvas/SafeArea/GaragePanel/TractorSkins/Skin1/Tick",
                  "Canvas/SafeArea/GaragePanel/HarvesterSkins/Skin1/Tick"});
}

}  // namespace
}  // namespace fw
