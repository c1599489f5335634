/*
 * Paints an icon by looking for known words in a sprite name and running the matching member,
 * which stacks discs, boxes, strokes and triangles. Each icon is laid out in a square from -1 to
 * 1. Small helpers turn those units into pixels, multiply the colour by the tint and hand the
 * shape to the sprite batch. There is no depth, so the order of calls inside an icon is its
 * layering: later shapes cover earlier ones. The centre, half side and tint are set once by the
 * constructor and only read afterwards.
 */
#include "backends/sdl/IconPainter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <string>
#include <utility>

#include "backends/sdl/SpriteBatch.h"
#include "platform/render/Palette.h"

namespace fw {

namespace {

// The square is 2 units wide, so 0.22 is 11% of the icon's side, about 2.6 pixels at 24. Icons
// scale it by a factor where they need a thinner or thicker line.
constexpr float kStroke = 0.22f;  // the one stroke width of every icon, in icon units
// Green for the stems of the crops and of the logo's wheat.
constexpr glm::vec4 kStem{0.36f, 0.58f, 0.22f, 1.0f};

}  // namespace

// The rectangle is x, y, width, height. The shorter side sets the scale, so icons are never
// stretched: a 40 by 24 rectangle at the origin gives centre (20, 12) and half 12, and the icon
// fills x from 8 to 32. The batch is held by reference and must outlive the painter.
IconPainter::IconPainter(SpriteBatch& batch, glm::vec4 rect, glm::vec4 tint)
    : batch(batch),
      centre(rect.x + rect.z * 0.5f, rect.y + rect.w * 0.5f),
      half(std::min(rect.z, rect.w) * 0.5f),
      tint(tint) {}

// Matches a word anywhere in the name, ignoring case, and the first hit in the table wins. A name
// with no known word, the empty one included, draws nothing and returns false.
bool IconPainter::Paint(std::string_view spriteName) {
    std::string name(spriteName);
    // The unsigned char parameter matters, since std::tolower is undefined for negative values
    // other than EOF.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    using Painter = void (IconPainter::*)();
    // Order is part of the lookup: "handdown" has to stand before "hand", or IconHandDown would
    // point up. A new word must not occur inside another icon's name unless the longer word comes
    // first. Keep the array's size equal to the number of rows, because a spare slot would hold a
    // null word and break the search.
    static const std::array<std::pair<const char*, Painter>, 27> kIcons{{
        {"logo", &IconPainter::Logo},       {"handdown", &IconPainter::HandDown},
        {"hand", &IconPainter::HandUp},     {"coin", &IconPainter::Coin},
        {"xp", &IconPainter::Xp},           {"lock", &IconPainter::Lock},
        {"tick", &IconPainter::Tick},       {"pause", &IconPainter::Pause},
        {"camera", &IconPainter::Camera},   {"settings", &IconPainter::Settings},
        {"sound", &IconPainter::Sound},     {"wheat", &IconPainter::Wheat},
        {"rice", &IconPainter::Rice},       {"sunflower", &IconPainter::Sunflower},
        {"onion", &IconPainter::Onions},    {"cotton", &IconPainter::Cotton},
        {"goal", &IconPainter::Goal},       {"cow", &IconPainter::Cow},
        {"logs", &IconPainter::Logs},       {"grain", &IconPainter::Grain},
        {"sheep", &IconPainter::Sheep},     {"bucket", &IconPainter::Bucket},
        {"milkcan", &IconPainter::MilkCan}, {"eggs", &IconPainter::Eggs},
        {"fuel", &IconPainter::Fuel},       {"tyre", &IconPainter::Tyre},
        {"wash", &IconPainter::Wash},
    }};
    for (const auto& [word, painter] : kIcons) {
        if (name.find(word) != std::string::npos) {
            (this->*painter)();
            return true;
        }
    }
    return false;
}

// Y is not flipped, so up in the icon is towards larger y in the batch. With centre (20, 12) and
// half 12, the point (0.5, -1) lands on (26, 0).
glm::vec2 IconPainter::At(glm::vec2 p) const {
    return centre + p * half;
}

// Multiplies channel by channel, alpha included: a white tint keeps the palette's colours and a
// lower alpha fades the whole icon.
glm::vec4 IconPainter::Tinted(glm::vec4 color) const {
    return color * tint;
}

void IconPainter::Disc(glm::vec2 at, float radius, glm::vec4 color) {
    Oval(at, {radius, radius}, color);
}

// Pie takes the ellipse's bounding box, so the corner goes through At while the radii are only
// scaled; 0 and 1 ask for the whole turn.
void IconPainter::Oval(glm::vec2 at, glm::vec2 radii, glm::vec4 color) {
    const glm::vec2 lo = At(at - radii);
    batch.Pie({lo.x, lo.y, radii.x * 2.0f * half, radii.y * 2.0f * half}, 0.0f, 1.0f,
              Tinted(color));
}

// The box is that of the whole disc, though only half is drawn, so the flat edge runs through the
// given centre.
void IconPainter::LowerHalf(glm::vec2 at, float radius, glm::vec4 color) {
    const glm::vec2 lo = At(at - glm::vec2(radius));
    const float side = radius * 2.0f * half;
    batch.Pie({lo.x, lo.y, side, side}, 0.5f, 0.5f, Tinted(color));
}

// lo must be the smaller corner on both axes, otherwise the width or height comes out negative.
// Rounded has the same rule.
void IconPainter::Box(glm::vec2 lo, glm::vec2 hi, glm::vec4 color) {
    const glm::vec2 a = At(lo);
    const glm::vec2 b = At(hi);
    batch.Rect({a.x, a.y, b.x - a.x, b.y - a.y}, Tinted(color));
}

void IconPainter::Rounded(glm::vec2 lo, glm::vec2 hi, float radius, glm::vec4 color) {
    const glm::vec2 a = At(lo);
    const glm::vec2 b = At(hi);
    batch.RoundedRect({a.x, a.y, b.x - a.x, b.y - a.y}, radius * half, Tinted(color));
}

// Turns the direction by 90 degrees to get half the width on either side, then fills the bar with
// two triangles. The two points must differ, since normalising a zero vector gives no direction.
// The round ends reach half a width past each point: Wheat's stem, 0.132 wide and starting at y
// -0.95, goes down to -1.016.
void IconPainter::Stroke(glm::vec2 from, glm::vec2 to, float width, glm::vec4 color) {
    const glm::vec2 along = glm::normalize(to - from);
    const glm::vec2 side = glm::vec2(-along.y, along.x) * (width * 0.5f);
    Triangle(from - side, from + side, to + side, color);
    Triangle(from - side, to + side, to - side, color);
    // Round ends, so strokes meet without notches.
    Disc(from, width * 0.5f, color);
    Disc(to, width * 0.5f, color);
}

void IconPainter::Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec4 color) {
    batch.Triangle(At(a), At(b), At(c), Tinted(color));
}

void IconPainter::Coin() {
    Disc({0.0f, 0.0f}, 1.0f, Palette::kCoinEdge);
    Disc({0.0f, 0.06f}, 0.84f, Palette::kCoin);
    Rounded({-0.14f, -0.44f}, {0.14f, 0.52f}, 0.14f, Palette::kCoinEdge);
}

// A blue badge with two chevrons climbing it: experience that levels up, not a rating's star.
void IconPainter::Xp() {
    constexpr int kSides = 6;
    // Starts at a quarter turn so that corner 0 is at the top. Corner 6 comes round to corner 0
    // again, which closes the hexagon without a modulo.
    const auto corner = [](int i, float reach) {
        const float a = glm::half_pi<float>() +
                        glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(kSides);
        return glm::vec2(std::cos(a), std::sin(a)) * reach;
    };
    // Darkens only the colour channels; alpha keeps its factor of 1.
    const glm::vec4 rim = Palette::kXp * glm::vec4(0.62f, 0.62f, 0.62f, 1.0f);
    // Rim and face can be drawn wedge by wedge because neighbouring wedges only share an edge, so
    // a later rim wedge does not cover an earlier face wedge.
    for (int i = 0; i < kSides; ++i) {
        Triangle({0.0f, 0.0f}, corner(i, 1.0f), corner(i + 1, 1.0f), rim);
        Triangle({0.0f, 0.0f}, corner(i, 0.8f), corner(i + 1, 0.8f), Palette::kXp);
    }
    // For y 0.28 the arms rise from y 0 to a tip at 0.38; for -0.14 they rise from -0.42 to -0.04.
    for (const float y : {0.28f, -0.14f}) {
        Stroke({-0.4f, y - 0.28f}, {0.0f, y + 0.1f}, kStroke, Palette::kPanel);
        Stroke({0.0f, y + 0.1f}, {0.4f, y - 0.28f}, kStroke, Palette::kPanel);
    }
}

// A target's rings in the tint, so the goal on the map is no round dot of another colour.
void IconPainter::Goal() {
    // White times the tint is the tint itself, which is how these rings take its colour.
    constexpr glm::vec4 kFull{1.0f};
    Disc({0.0f, 0.0f}, 1.0f, kFull);
    Disc({0.0f, 0.0f}, 0.66f, Palette::kInk);
    Disc({0.0f, 0.0f}, 0.36f, kFull);
}

// The shackle's legs start at 0.1, below the body's top edge at 0.2, so no gap shows where they
// meet. In the keyhole the slot's top at -0.3 likewise lies inside the disc.
void IconPainter::Lock() {
    const glm::vec4 body = Palette::kCream;
    Stroke({-0.45f, 0.1f}, {-0.45f, 0.55f}, kStroke, body);
    Stroke({0.45f, 0.1f}, {0.45f, 0.55f}, kStroke, body);
    Stroke({-0.45f, 0.55f}, {0.0f, 0.85f}, kStroke, body);
    Stroke({0.0f, 0.85f}, {0.45f, 0.55f}, kStroke, body);
    Rounded({-0.8f, -0.95f}, {0.8f, 0.2f}, 0.2f, body);
    Disc({0.0f, -0.28f}, 0.16f, Palette::kInk);
    Box({-0.06f, -0.7f}, {0.06f, -0.3f}, Palette::kInk);
}

// Both strokes share the point (-0.2, -0.55), where their round ends form the joint.
void IconPainter::Tick() {
    Stroke({-0.7f, 0.0f}, {-0.2f, -0.55f}, kStroke * 1.4f, Palette::kGood);
    Stroke({-0.2f, -0.55f}, {0.75f, 0.65f}, kStroke * 1.4f, Palette::kGood);
}

void IconPainter::Pause() {
    Rounded({-0.6f, -0.8f}, {-0.15f, 0.8f}, 0.12f, Palette::kInk);
    Rounded({0.15f, -0.8f}, {0.6f, 0.8f}, 0.12f, Palette::kInk);
}

// The viewfinder hump reaches down to 0.3 while the body's top is at 0.5, so the hump's lower
// rounded corners are hidden in the body.
void IconPainter::Camera() {
    Rounded({-0.4f, 0.3f}, {0.2f, 0.7f}, 0.1f, Palette::kInk);
    Rounded({-0.95f, -0.7f}, {0.95f, 0.5f}, 0.2f, Palette::kInk);
    Disc({0.0f, -0.1f}, 0.45f, Palette::kCream);
    Disc({0.0f, -0.1f}, 0.28f, Palette::kInk);
}

void IconPainter::Settings() {
    // A gear: eight teeth round a wheel with a hole.
    constexpr int kTeeth = 8;
    // Teeth start at 0.5, inside the wheel's radius of 0.64, so they stay attached. They end at
    // 0.82 plus a round end of 0.132, about 0.95, which keeps them in the square.
    for (int i = 0; i < kTeeth; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(kTeeth);
        const glm::vec2 dir{std::cos(a), std::sin(a)};
        Stroke(dir * 0.5f, dir * 0.82f, kStroke * 1.2f, Palette::kInk);
    }
    Disc({0.0f, 0.0f}, 0.64f, Palette::kInk);
    // The hole is a cream disc painted on top, not a real opening to the background.
    Disc({0.0f, 0.0f}, 0.26f, Palette::kCream);
}

// The magnet box and the cone overlap between x -0.6 and -0.4, which joins them into one speaker;
// the sound waves are plain upright bars.
void IconPainter::Sound() {
    Box({-0.85f, -0.3f}, {-0.4f, 0.3f}, Palette::kInk);
    Triangle({-0.6f, 0.0f}, {0.05f, -0.8f}, {0.05f, 0.8f}, Palette::kInk);
    Stroke({0.35f, -0.3f}, {0.35f, 0.3f}, kStroke * 0.8f, Palette::kInk);
    Stroke({0.7f, -0.55f}, {0.7f, 0.55f}, kStroke * 0.8f, Palette::kInk);
}

void IconPainter::Wheat() {
    Stroke({0.0f, -0.95f}, {0.0f, 0.75f}, kStroke * 0.6f, kStem);
    // Pairs of grains sit at y -0.25, 0.05, 0.35 and 0.65. Each is 0.52 tall, more than the step
    // of 0.3, so the rows overlap into one ear.
    for (int row = 0; row < 4; ++row) {
        const float y = -0.25f + 0.3f * static_cast<float>(row);
        Oval({-0.22f, y}, {0.17f, 0.26f}, Palette::kCoinEdge);
        Oval({0.22f, y}, {0.17f, 0.26f}, Palette::kCoinEdge);
    }
    Oval({0.0f, 0.85f}, {0.14f, 0.2f}, Palette::kCoinEdge);
}

void IconPainter::Rice() {
    // A bowed stem hung with grains, over water.
    Box({-0.95f, -0.95f}, {0.95f, -0.7f}, Palette::kWindow);
    Stroke({-0.3f, -0.8f}, {-0.1f, 0.6f}, kStroke * 0.6f, kStem);
    Stroke({-0.1f, 0.6f}, {0.5f, 0.75f}, kStroke * 0.6f, kStem);
    // These points lie just under the stem's second stretch, which climbs from y 0.6 to 0.75, so
    // the grains seem to hang from it.
    const std::array<glm::vec2, 5> grains{
        {{0.05f, 0.35f}, {0.3f, 0.45f}, {0.55f, 0.5f}, {0.5f, 0.2f}, {0.75f, 0.3f}}};
    for (const glm::vec2 grain : grains) {
        Oval(grain, {0.12f, 0.17f}, Palette::kCream);
    }
    Stroke({0.2f, -0.8f}, {0.45f, -0.1f}, kStroke * 0.5f, kStem);
}

void IconPainter::Sunflower() {
    constexpr int kPetals = 10;
    Stroke({0.0f, -0.95f}, {0.0f, 0.0f}, kStroke * 0.7f, kStem);
    // Petal centres are about 0.31 apart on a circle of radius 0.5, less than a petal's width of
    // 0.5, so they form a closed ring. The ring leaves a gap in the middle, which the larger seed
    // disc fills afterwards.
    for (int i = 0; i < kPetals; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(kPetals);
        Disc(glm::vec2(std::cos(a), std::sin(a)) * 0.5f + glm::vec2(0.0f, 0.25f), 0.25f,
             Palette::kCoin);
    }
    Disc({0.0f, 0.25f}, 0.38f, Palette::kTrunk);
}

void IconPainter::Onions() {
    Stroke({-0.1f, 0.35f}, {-0.35f, 0.95f}, kStroke * 0.7f, kStem);
    Stroke({0.1f, 0.35f}, {0.3f, 0.95f}, kStroke * 0.7f, kStem);
    // The bulb and its pointed neck come after the leaves, to hide the ends where they start.
    Oval({0.0f, -0.25f}, {0.7f, 0.62f}, Palette::kWood);
    Triangle({-0.3f, 0.2f}, {0.3f, 0.2f}, {0.0f, 0.55f}, Palette::kWood);
    Stroke({0.0f, -0.75f}, {0.0f, 0.2f}, kStroke * 0.35f, Palette::kSoil);
}

void IconPainter::Cotton() {
    Stroke({0.0f, -0.95f}, {0.0f, -0.2f}, kStroke * 0.7f, Palette::kTrunk);
    Triangle({-0.55f, -0.35f}, {0.55f, -0.35f}, {0.0f, -0.75f}, Palette::kTrunk);
    // The last puff, at the centre, fills the space between the other three and covers the upper
    // part of the brown husk.
    for (const glm::vec2 puff : {glm::vec2(-0.4f, 0.15f), glm::vec2(0.4f, 0.15f),
                                 glm::vec2(0.0f, 0.45f), glm::vec2(0.0f, 0.0f)}) {
        Disc(puff, 0.42f, Palette::kCloud);
    }
}

// ---- the farm chores -------------------------------------------------------------------

void IconPainter::Cow() {
    // A cow's face from the front: horns, ears, a patched white head and a pink muzzle.
    Stroke({-0.35f, 0.6f}, {-0.62f, 0.92f}, kStroke * 0.8f, Palette::kCream);
    Stroke({0.35f, 0.6f}, {0.62f, 0.92f}, kStroke * 0.8f, Palette::kCream);
    Oval({-0.78f, 0.35f}, {0.24f, 0.14f}, Palette::kCowPatch);
    Oval({0.78f, 0.35f}, {0.24f, 0.14f}, Palette::kCowPatch);
    // The head comes after the horns and hides their roots; the patch, muzzle, nostrils and eyes
    // must then follow it.
    Oval({0.0f, 0.15f}, {0.55f, 0.7f}, Palette::kCowWhite);
    Oval({-0.25f, 0.45f}, {0.22f, 0.2f}, Palette::kCowPatch);
    Oval({0.0f, -0.5f}, {0.5f, 0.32f}, Palette::kSkin);
    Disc({-0.2f, -0.5f}, 0.08f, Palette::kInk);
    Disc({0.2f, -0.5f}, 0.08f, Palette::kInk);
    Disc({-0.22f, 0.12f}, 0.08f, Palette::kInk);
    Disc({0.22f, 0.12f}, 0.08f, Palette::kInk);
}

void IconPainter::Logs() {
    // Three logs stacked, their cut ends towards us.
    for (const glm::vec2 end :
         {glm::vec2(-0.45f, -0.4f), glm::vec2(0.45f, -0.4f), glm::vec2(0.0f, 0.38f)}) {
        // Bark, wood and heart are nested discs. The log centres are about 0.9 apart, twice the
        // bark's radius, so the logs touch without covering each other.
        Disc(end, 0.45f, Palette::kTrunk);
        Disc(end, 0.33f, Palette::kWood);
        Disc(end, 0.12f, Palette::kTrunk);
    }
}

void IconPainter::Grain() {
    // A full burlap sack tied at the neck, golden grain heaped at its mouth.
    Rounded({-0.65f, -0.9f}, {0.65f, 0.35f}, 0.35f, Palette::kWood);
    // The neck's base at 0.3 lies just inside the sack's top at 0.35, and the tie then crosses the
    // neck near its tip.
    Triangle({-0.35f, 0.3f}, {0.35f, 0.3f}, {0.0f, 0.55f}, Palette::kWood);
    Stroke({-0.3f, 0.5f}, {0.3f, 0.5f}, kStroke * 0.8f, Palette::kTrunk);
    Oval({-0.25f, 0.78f}, {0.2f, 0.22f}, Palette::kCoinEdge);
    Oval({0.25f, 0.78f}, {0.2f, 0.22f}, Palette::kCoinEdge);
    Oval({0.0f, 0.85f}, {0.18f, 0.2f}, Palette::kCoin);
    Stroke({-0.3f, -0.3f}, {0.3f, -0.3f}, kStroke * 0.5f, Palette::kTrunk);
}

void IconPainter::Sheep() {
    // A woolly cloud of a body on dark legs, a dark face to one side.
    Stroke({-0.4f, -0.35f}, {-0.4f, -0.9f}, kStroke * 0.8f, Palette::kCowPatch);
    Stroke({0.3f, -0.35f}, {0.3f, -0.9f}, kStroke * 0.8f, Palette::kCowPatch);
    // The puffs follow the legs so that the wool covers the tops of the legs, and the face comes
    // last to stand in front of the wool.
    for (const glm::vec2 puff :
         {glm::vec2(-0.45f, 0.0f), glm::vec2(0.0f, 0.2f), glm::vec2(0.4f, 0.0f),
          glm::vec2(-0.2f, -0.25f), glm::vec2(0.2f, -0.25f)}) {
        Disc(puff, 0.38f, Palette::kCloud);
    }
    Oval({0.72f, 0.3f}, {0.24f, 0.3f}, Palette::kCowPatch);
    Disc({0.78f, 0.36f}, 0.06f, Palette::kCloud);
}

void IconPainter::Bucket() {
    // A pail brimming with milk, its handle over the top.
    Stroke({-0.62f, 0.35f}, {0.0f, 0.9f}, kStroke * 0.6f, Palette::kDarkSteel);
    Stroke({0.0f, 0.9f}, {0.62f, 0.35f}, kStroke * 0.6f, Palette::kDarkSteel);
    // Two triangles sharing a diagonal make the pail's side, 1.4 wide at the rim and 1.0 at the
    // base.
    Triangle({-0.7f, 0.35f}, {0.7f, 0.35f}, {0.5f, -0.9f}, Palette::kSteel);
    Triangle({-0.7f, 0.35f}, {0.5f, -0.9f}, {-0.5f, -0.9f}, Palette::kSteel);
    // As wide as the rim and centred on it, this flat oval makes the pail look open and seen from
    // slightly above.
    Oval({0.0f, 0.35f}, {0.7f, 0.16f}, Palette::kCowWhite);
    Box({-0.62f, -0.4f}, {0.62f, -0.3f}, Palette::kDarkSteel);
}

void IconPainter::MilkCan() {
    // A churn: shoulders narrowing to a neck, a lid and two handles.
    Rounded({-0.55f, -0.95f}, {0.55f, 0.25f}, 0.2f, Palette::kSteel);
    // The shoulders' tip at 0.6 disappears inside the neck, whose own top at 0.7 is covered by the
    // lid starting at 0.65.
    Triangle({-0.55f, 0.2f}, {0.55f, 0.2f}, {0.0f, 0.6f}, Palette::kSteel);
    Box({-0.25f, 0.2f}, {0.25f, 0.7f}, Palette::kSteel);
    Rounded({-0.35f, 0.65f}, {0.35f, 0.88f}, 0.08f, Palette::kDarkSteel);
    Stroke({-0.55f, 0.05f}, {-0.8f, 0.2f}, kStroke * 0.6f, Palette::kDarkSteel);
    Stroke({0.55f, 0.05f}, {0.8f, 0.2f}, kStroke * 0.6f, Palette::kDarkSteel);
    Box({-0.55f, -0.45f}, {0.55f, -0.3f}, Palette::kXp);
}

void IconPainter::Eggs() {
    // Two eggs, rimmed so they read on a pale card, in a nest of straw.
    Oval({-0.3f, 0.1f}, {0.39f, 0.49f}, Palette::kWood);
    Oval({0.32f, 0.2f}, {0.39f, 0.49f}, Palette::kWood);
    // Both rims go down before either egg. Otherwise the right rim, reaching to x -0.07, would cut
    // into the left egg, which ends at 0.02.
    Oval({-0.3f, 0.1f}, {0.32f, 0.42f}, Palette::kEgg);
    Oval({0.32f, 0.2f}, {0.32f, 0.42f}, Palette::kEgg);
    // Painted over the eggs, so they appear to sit in the nest rather than in front of it.
    LowerHalf({0.0f, -0.05f}, 0.9f, Palette::kWood);
    Stroke({-0.7f, -0.3f}, {0.7f, -0.3f}, kStroke * 0.4f, Palette::kStraw);
    Stroke({-0.5f, -0.6f}, {0.5f, -0.6f}, kStroke * 0.4f, Palette::kStraw);
}

void IconPainter::Fuel() {
    // A red jerrycan: a handle on top, a spout, a cross pressed into its side.
    Rounded({-0.6f, -0.95f}, {0.6f, 0.55f}, 0.18f, Palette::kMachineRed);
    // The handle's bar and posts share their corner points, and the posts start on the body's top
    // edge at 0.55.
    Stroke({-0.35f, 0.75f}, {0.15f, 0.75f}, kStroke * 0.8f, Palette::kMachineRed);
    Stroke({-0.35f, 0.55f}, {-0.35f, 0.75f}, kStroke * 0.8f, Palette::kMachineRed);
    Stroke({0.15f, 0.55f}, {0.15f, 0.75f}, kStroke * 0.8f, Palette::kMachineRed);
    Rounded({0.3f, 0.5f}, {0.6f, 0.85f}, 0.06f, Palette::kDarkSteel);
    Stroke({-0.35f, -0.65f}, {0.35f, 0.25f}, kStroke * 0.5f, Palette::kCream);
    Stroke({-0.35f, 0.25f}, {0.35f, -0.65f}, kStroke * 0.5f, Palette::kCream);
}

void IconPainter::Tyre() {
    // A tyre with grooves round its tread and a yellow hub.
    constexpr int kGrooves = 12;
    Disc({0.0f, 0.0f}, 0.95f, Palette::kTyre);
    // One groove every 30 degrees. With their round ends they span about 0.57 to 0.85, clear of
    // both the hub at 0.45 and the edge at 0.95.
    for (int i = 0; i < kGrooves; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(kGrooves);
        const glm::vec2 dir{std::cos(a), std::sin(a)};
        Stroke(dir * 0.62f, dir * 0.8f, kStroke * 0.45f, Palette::kDarkSteel);
    }
    Disc({0.0f, 0.0f}, 0.45f, Palette::kHub);
    Disc({0.0f, 0.0f}, 0.14f, Palette::kDarkSteel);
}

void IconPainter::Wash() {
    // A big drop of water among bubbles.
    Disc({-0.1f, -0.3f}, 0.55f, Palette::kXp);
    // The base is 1.0 wide where the disc below is about 1.02 wide, so the sides run into the
    // round part almost without a step.
    Triangle({-0.6f, -0.1f}, {0.4f, -0.1f}, {-0.1f, 0.9f}, Palette::kXp);
    Disc({-0.3f, -0.4f}, 0.14f, Palette::kCloud);
    Disc({0.62f, 0.45f}, 0.26f, Palette::kWindow);
    Disc({0.7f, -0.2f}, 0.17f, Palette::kWindow);
    Disc({0.45f, 0.85f}, 0.12f, Palette::kWindow);
}

// The table holds members without arguments, so the two directions need these wrappers around
// Hand.
void IconPainter::HandUp() {
    Hand(1.0f);
}

void IconPainter::HandDown() {
    Hand(-1.0f);
}

// A pointing hand: the index finger out, the other fingers curled over the palm, the thumb
// along its side and a shirt cuff at the wrist. Drawn twice, a dark outline under the skin, so
// it reads on a button of any colour. `up` is 1 to point up, -1 to point down.
void IconPainter::Hand(float up) {
    // grow is added to the full width of each shape, half on each side, so 0.16 gives an outline
    // 0.08 thick.
    const auto shapes = [this, up](float grow, glm::vec4 skin, glm::vec4 cuff) {
        const auto p = [up](float x, float y) { return glm::vec2(x, y * up); };
        Stroke(p(-0.12f, -0.1f), p(-0.12f, 0.72f), 0.34f + grow, skin);
        Stroke(p(-0.4f, -0.38f), p(-0.66f, 0.02f), 0.28f + grow, skin);
        const glm::vec2 a = p(-0.42f, -0.8f);
        const glm::vec2 b = p(0.58f, 0.12f);
        // Pointing down negates y and swaps which corner is lower. The palm's corners become
        // (-0.42, 0.8) and (0.58, -0.12), and min and max restore the lower and upper corners that
        // Rounded needs.
        Rounded(glm::min(a, b) - glm::vec2(grow * 0.5f), glm::max(a, b) + glm::vec2(grow * 0.5f),
                0.24f, skin);
        for (const float x : {0.12f, 0.4f}) {
            Disc(p(x, 0.1f), 0.17f + grow * 0.5f, skin);
        }
        const glm::vec2 c = p(-0.46f, -1.0f);
        const glm::vec2 d = p(0.62f, -0.72f);
        Rounded(glm::min(c, d) - glm::vec2(grow * 0.5f), glm::max(c, d) + glm::vec2(grow * 0.5f),
                0.08f, cuff);
    };
    // The whole outline is drawn before any skin, so no dark line is left where fingers, thumb and
    // palm overlap.
    shapes(0.16f, Palette::kInk, Palette::kInk);
    shapes(0.0f, Palette::kSkin, Palette::kShirt);
}

void IconPainter::Logo() {
    // A round badge: sky and sun over a ploughed field whose furrows curve to the horizon,
    // with an ear of wheat standing in it.
    Disc({0.0f, 0.0f}, 1.0f, Palette::kCream);
    Disc({0.0f, 0.0f}, 0.9f, Palette::kSkyTop);
    Disc({0.32f, 0.38f}, 0.26f, Palette::kCoin);
    // Listed from the outside in: each half disc covers the middle of the one before and leaves a
    // ring of it visible.
    const glm::vec4 bands[] = {Palette::kGrass, Palette::kSoil,   Palette::kFurrow,
                               Palette::kSoil,  Palette::kFurrow, Palette::kSoil};
    float radius = 0.9f;
    for (const glm::vec4 band : bands) {
        LowerHalf({0.0f, 0.0f}, radius, band);
        // The radii run 0.9, 0.75, 0.6, 0.45, 0.3, 0.15, so six bands use up the whole field;
        // another band would need a smaller step.
        radius -= 0.15f;
    }
    Stroke({-0.42f, -0.1f}, {-0.42f, 0.55f}, kStroke * 0.5f, kStem);
    // Grain pairs at y 0.2, 0.37 and 0.54, with a single one above them at 0.7 to close the ear.
    for (int row = 0; row < 3; ++row) {
        const float y = 0.2f + 0.17f * static_cast<float>(row);
        Oval({-0.53f, y}, {0.09f, 0.14f}, Palette::kCoinEdge);
        Oval({-0.31f, y}, {0.09f, 0.14f}, Palette::kCoinEdge);
    }
    Oval({-0.42f, 0.7f}, {0.08f, 0.12f}, Palette::kCoinEdge);
}

}  // namespace fw
