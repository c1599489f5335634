#include "scenes/Models.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>
#include <vector>

#include "platform/render/MeshKit.h"
#include "platform/render/Palette.h"

namespace fw {

namespace {
using Spot = MeshKit::Spot;
constexpr int kRoundSides = 14;
constexpr int kWheelSides = 18;
constexpr int kTreadLugs = 14;
constexpr float kBevel = 0.08f;
constexpr int kFurrowRidges = 6;
constexpr int kSownRows = 4;  // wider apart than the furrows, as the drills sow them
// How far one crop piece's plants spread, in its unit frame (the pieces stand 1.6 m tall).
constexpr float kCropSpread = 2.6f;

MeshKit::Look Steel() {
    return MeshKit::Color(Palette::kSteel, 0.2f);
}
MeshKit::Look DarkSteel() {
    return MeshKit::Color(Palette::kDarkSteel, 0.2f);
}
MeshKit::Look Glass() {
    return MeshKit::Color(Palette::kGlass, 0.15f);
}

// An arch of short boxes over a wheel: its axle along x at `centre`, spanning `from` to `to`
// degrees measured from straight ahead (+z) over the top.
void Arch(MeshKit& kit, glm::vec3 centre, float radius, float width, float from, float to,
          int pieces, const MeshKit::Look& look) {
    const float step = (to - from) / static_cast<float>(pieces);
    const float length = 2.0f * radius * std::tan(glm::radians(step) * 0.5f) + 0.02f;
    for (int i = 0; i < pieces; ++i) {
        const float angle = glm::radians(from + step * (static_cast<float>(i) + 0.5f));
        const glm::vec3 at = centre + glm::vec3(0.0f, std::sin(angle), std::cos(angle)) * radius;
        kit.Box({at, {-glm::degrees(angle) + 90.0f, 0.0f, 0.0f}}, {width, 0.09f, length}, 0.03f,
                look);
    }
}

MeshRef BuildTractorBody() {
    MeshKit kit;
    const MeshKit::Look paint = MeshKit::Paint(0.35f);
    kit.Box({{0, 0.78f, 0.35f}}, {0.8f, 0.42f, 3.0f}, kBevel, paint);
    kit.Box({{0, 1.32f, 1.05f}}, {1.05f, 0.82f, 1.75f}, 0.16f, paint);
    kit.Box({{0, 1.28f, 1.94f}}, {0.82f, 0.6f, 0.06f}, 0.02f, DarkSteel());
    for (const float x : {-0.36f, 0.36f}) {
        kit.Cylinder({{x, 1.55f, 1.93f}, {90.0f, 0, 0}}, 0.1f, 0.1f, 0.08f, 10,
                     MeshKit::Color(Palette::kLamp, 0.0f));
    }
    // Front weights: a stack of dark plates ahead of the grille.
    for (int plate = 0; plate < 3; ++plate) {
        kit.Box({{0, 0.78f, 2.0f + 0.13f * static_cast<float>(plate)}}, {1.15f, 0.42f, 0.11f},
                0.03f, DarkSteel());
    }
    // The cab: painted lower panel, dark pillars, glass, a cream roof.
    kit.Box({{0, 1.3f, -0.55f}}, {1.5f, 0.55f, 1.4f}, kBevel, paint);
    kit.Box({{0, 2.1f, -0.55f}}, {1.36f, 1.1f, 1.24f}, 0.02f, Glass());
    for (const float x : {-0.7f, 0.7f}) {
        for (const float z : {-1.16f, 0.06f}) {
            kit.Box({{x, 2.1f, z}}, {0.12f, 1.12f, 0.12f}, 0.03f, DarkSteel());
        }
    }
    kit.Box({{0, 2.74f, -0.55f}}, {1.75f, 0.2f, 1.6f}, kBevel, MeshKit::Color(Palette::kCream));
    // Mudguards over the big rear wheels and the small front ones.
    for (const float x : {-1.0f, 1.0f}) {
        Arch(kit, {x, 0.8f, -0.8f}, 0.92f, 0.66f, 10.0f, 170.0f, 7, paint);
        Arch(kit, {x * 0.85f, 0.5f, 1.35f}, 0.6f, 0.46f, 30.0f, 150.0f, 5, paint);
    }
    kit.Cylinder({{0.45f, 2.2f, 1.5f}}, 0.085f, 0.07f, 1.5f, 8, DarkSteel());
    kit.Cylinder({{0.45f, 2.98f, 1.5f}}, 0.1f, 0.1f, 0.08f, 8, DarkSteel());
    kit.Box({{0, 0.6f, -1.65f}}, {0.3f, 0.2f, 0.6f}, 0.04f, DarkSteel());
    kit.Cylinder({{0, 0.6f, -1.9f}}, 0.07f, 0.07f, 0.4f, 8, Steel());
    return kit.Build();
}

MeshRef BuildWheel() {
    MeshKit kit;
    const MeshKit::Look tyre = MeshKit::Paint(0.0f);
    kit.Lathe(
        {},
        {{0.3f, -0.5f}, {0.43f, -0.5f}, {0.46f, -0.4f}, {0.46f, 0.4f}, {0.43f, 0.5f}, {0.3f, 0.5f}},
        kWheelSides, tyre);
    // Chevron lugs, staggered either side of the middle.
    for (int lug = 0; lug < kTreadLugs; ++lug) {
        const float angle = 360.0f * static_cast<float>(lug) / kTreadLugs;
        const float side = lug % 2 == 0 ? 0.22f : -0.22f;
        const float a = glm::radians(angle);
        kit.Box({{std::cos(a) * 0.47f, side, std::sin(a) * 0.47f}, {0.0f, -angle, 0.0f}},
                {0.08f, 0.5f, 0.1f}, 0.02f, tyre);
    }
    // The rim stands a little proud of the tyre's walls so it shows from the side.
    kit.Cylinder({}, 0.3f, 0.3f, 1.04f, kWheelSides, MeshKit::Color(Palette::kHub, 0.0f));
    kit.Cylinder({}, 0.32f, 0.32f, 0.96f, kWheelSides, MeshKit::Color(Palette::kSteel, 0.0f));
    kit.Cylinder({}, 0.11f, 0.11f, 1.1f, 8, MeshKit::Color(Palette::kDarkSteel, 0.0f));
    for (int bolt = 0; bolt < 6; ++bolt) {
        const float a = glm::radians(60.0f * static_cast<float>(bolt));
        kit.Cylinder({{std::cos(a) * 0.2f, 0.0f, std::sin(a) * 0.2f}}, 0.035f, 0.035f, 1.08f, 6,
                     MeshKit::Color(Palette::kDarkSteel, 0.0f));
    }
    return kit.Build();
}

MeshRef BuildHarvesterBody() {
    MeshKit kit;
    const MeshKit::Look paint = MeshKit::Paint(0.35f);
    kit.Box({}, {2.6f, 2.0f, 4.4f}, 0.2f, paint);
    kit.Box({{0, 1.1f, -1.8f}}, {1.6f, 0.3f, 0.8f}, kBevel, paint);
    for (const float x : {-1.31f, 1.31f}) {
        for (int slat = 0; slat < 4; ++slat) {
            kit.Box({{x, 0.4f - 0.18f * static_cast<float>(slat), -1.4f}}, {0.04f, 0.08f, 1.2f},
                    0.01f, DarkSteel());
        }
        kit.Box({{x, -0.2f, 1.2f}}, {0.06f, 1.4f, 0.5f}, 0.02f, DarkSteel());
    }
    for (const float x : {-0.9f, 0.9f}) {
        kit.Cylinder({{x, 0.6f, -2.22f}, {90.0f, 0, 0}}, 0.12f, 0.12f, 0.06f, 8,
                     MeshKit::Color(Palette::kBad, 0.0f));
    }
    kit.Cylinder({{0.9f, 1.9f, -1.9f}}, 0.09f, 0.07f, 1.6f, 8, DarkSteel());
    return kit.Build();
}

MeshRef BuildHarvesterCab() {
    MeshKit kit;
    kit.Box({}, {1.5f, 1.2f, 1.3f}, 0.03f, Glass());
    for (const float x : {-0.72f, 0.72f}) {
        for (const float z : {-0.62f, 0.62f}) {
            kit.Box({{x, 0, z}}, {0.12f, 1.22f, 0.12f}, 0.03f, DarkSteel());
        }
    }
    kit.Box({{0, 0.68f, 0.05f}}, {1.75f, 0.18f, 1.55f}, kBevel, MeshKit::Color(Palette::kCream));
    for (const float x : {-0.5f, 0.5f}) {
        kit.Box({{x, 0.8f, 0.78f}}, {0.22f, 0.1f, 0.06f}, 0.02f,
                MeshKit::Color(Palette::kLamp, 0.0f));
    }
    return kit.Build();
}

MeshRef BuildGrainTank() {
    MeshKit kit;
    const MeshKit::Look paint = MeshKit::Paint(0.3f);
    kit.Extrude({{0, 0, 0}, {0, 90.0f, 0}},
                {{-0.7f, -0.5f}, {0.7f, -0.5f}, {1.0f, 0.5f}, {-1.0f, 0.5f}}, 2.2f, paint);
    // An open top: a dark rim round a heap of grain.
    for (const float z : {-1.0f, 1.0f}) {
        kit.Box({{0, 0.54f, z}}, {2.2f, 0.1f, 0.1f}, 0.02f, DarkSteel());
    }
    for (const float x : {-1.05f, 1.05f}) {
        kit.Box({{x, 0.54f, 0}}, {0.1f, 0.1f, 2.1f}, 0.02f, DarkSteel());
    }
    kit.Lathe({{0, 0.45f, 0}, {}, {1.0f, 1.0f, 0.9f}}, {{1.0f, 0.0f}, {0.6f, 0.25f}, {0.0f, 0.35f}},
              8, MeshKit::Color(Palette::kStraw, 0.4f));
    return kit.Build();
}

MeshRef BuildGrainHeap() {
    MeshKit kit;
    kit.Box({{0, 0.1f, 0}}, {2.2f, 0.2f, 3.4f}, 0.05f, MeshKit::Paint(0.3f));
    kit.Lathe({{0, 0.2f, 0}, {}, {1.1f, 1.0f, 1.7f}},
              {{1.0f, 0.0f}, {0.7f, 0.25f}, {0.3f, 0.38f}, {0.0f, 0.4f}}, 8, MeshKit::Paint(0.45f));
    return kit.Build();
}

MeshRef BuildUnloader() {
    MeshKit kit;
    const MeshKit::Look paint = MeshKit::Paint(0.1f);
    kit.Cylinder({}, 0.45f, 0.45f, 1.0f, 10, paint);
    kit.Cylinder({{0, 0.5f, 0}}, 0.52f, 0.52f, 0.06f, 10, DarkSteel());
    kit.Cylinder({{0, -0.2f, 0}}, 0.52f, 0.52f, 0.04f, 10, DarkSteel());
    kit.Lathe({{0, 0.52f, 0}}, {{0.45f, 0.0f}, {0.7f, 0.06f}}, 10, DarkSteel());
    return kit.Build();
}

// The reel lies along x across the header: a tube on three spiders of spokes, and on the spokes'
// tips the bats, each a batten bar with a comb of steel tines raked back to lift the crop in.
MeshRef BuildReel() {
    constexpr float kWidth = 3.9f;
    constexpr float kRadius = 0.5f;
    constexpr int kBats = 5;
    constexpr int kTines = 12;
    constexpr float kTine = 0.2f;
    constexpr float kRake = 35.0f;  // degrees the tines lean back from straight out
    MeshKit kit;
    const MeshKit::Look paint = MeshKit::Paint(0.1f);
    kit.Cylinder({{}, {0, 0, 90.0f}}, 0.09f, 0.09f, kWidth, 8, DarkSteel());
    for (int bat = 0; bat < kBats; ++bat) {
        const float degrees = 360.0f / kBats * static_cast<float>(bat);
        const float a = glm::radians(degrees);
        const glm::vec3 out{0, std::cos(a), std::sin(a)};
        for (const float x : {-0.48f * kWidth, 0.0f, 0.48f * kWidth}) {
            kit.Box({glm::vec3(x, 0, 0) + out * (kRadius * 0.5f), {degrees, 0, 0}},
                    {0.07f, kRadius, 0.05f}, 0.01f, paint);
        }
        kit.Box({out * kRadius, {degrees, 0, 0}}, {kWidth, 0.09f, 0.09f}, 0.02f, paint);
        const float raked = glm::radians(degrees + kRake);
        const glm::vec3 tine{0, std::cos(raked), std::sin(raked)};
        for (int t = 0; t < kTines; ++t) {
            const float x = kWidth * ((static_cast<float>(t) + 0.5f) / kTines - 0.5f);
            kit.Cylinder({glm::vec3(x, 0, 0) + out * kRadius + tine * (kTine * 0.5f),
                          {degrees + kRake, 0, 0}},
                         0.025f, 0.015f, kTine, 4, Steel());
        }
    }
    for (const float x : {-0.5f * kWidth, 0.5f * kWidth}) {
        kit.Cylinder({{x, 0, 0}, {0, 0, 90.0f}}, 0.16f, 0.16f, 0.08f, 8, DarkSteel());
    }
    return kit.Build();
}

MeshRef BuildHeader() {
    MeshKit kit;
    const MeshKit::Look trim = MeshKit::Paint(0.35f);
    kit.Box({{0, -0.18f, 0.1f}}, {4.2f, 0.14f, 1.1f}, 0.04f, trim);
    kit.Box({{0, 0.1f, -0.38f}}, {4.2f, 0.7f, 0.14f}, 0.04f, trim);
    for (const float x : {-2.05f, 2.05f}) {
        kit.Extrude({{x, -0.05f, 0.2f}, {0, 90.0f, 0}},
                    {{-0.55f, -0.2f}, {0.75f, -0.2f}, {-0.55f, 0.45f}}, 0.12f, trim);
    }
    for (int tooth = 0; tooth < 21; ++tooth) {
        kit.Box({{-2.0f + 0.2f * static_cast<float>(tooth), -0.22f, 0.7f}}, {0.06f, 0.05f, 0.2f},
                0.0f, Steel());
    }
    kit.Cylinder({{0, -0.05f, -0.1f}, {0, 0, 90.0f}}, 0.16f, 0.16f, 4.0f, 8, Steel());
    return kit.Build();
}

// A small wheel with its axle along x: a dark tyre with a few lugs round a yellow hub.
void SmallWheel(MeshKit& kit, glm::vec3 centre, float radius, float width) {
    const Spot side{centre, {0, 0, 90.0f}};
    kit.Cylinder(side, radius, radius, width, 12, MeshKit::Color(Palette::kTyre, 0.0f));
    for (int lug = 0; lug < 8; ++lug) {
        const float a = glm::radians(45.0f * static_cast<float>(lug));
        kit.Box(
            {centre + glm::vec3(0, std::sin(a), std::cos(a)) * radius, {-glm::degrees(a), 0, 0}},
            {width * 0.9f, 0.06f, 0.08f}, 0.01f, MeshKit::Color(Palette::kTyre, 0.0f));
    }
    kit.Cylinder(side, radius * 0.5f, radius * 0.5f, width + 0.04f, 8,
                 MeshKit::Color(Palette::kHub, 0.0f));
}

// One plough body under the beam at (x, z): a leg down from the beam, a bright share pointing
// forward (+z) at the soil and the mouldboard behind it, curving up and out to the right to
// turn the furrow over. Oversized, so it reads from the driver's camera above and behind.
void PloughBody(MeshKit& kit, float x, float z, const MeshKit::Look& paint) {
    const float foot = -0.5f;
    kit.Box({{x, -0.12f, z}}, {0.13f, 0.72f, 0.18f}, 0.04f, paint);
    kit.Box({{x + 0.02f, foot + 0.06f, z - 0.1f}}, {0.08f, 0.12f, 0.7f}, 0.02f, DarkSteel());
    // The mouldboard: plates each twisted further and standing further out, so it reads as a
    // curve.
    for (int plate = 0; plate < 3; ++plate) {
        const float t = static_cast<float>(plate);
        kit.Box({{x + 0.1f + 0.14f * t, foot + 0.24f + 0.06f * t, z + 0.02f - 0.2f * t},
                 {0, -20.0f - 20.0f * t, -6.0f - 16.0f * t}},
                {0.06f, 0.44f, 0.34f}, 0.02f, Steel());
    }
    kit.Extrude({{x + 0.06f, foot + 0.03f, z + 0.34f}, {-90.0f, 0, 0}},
                {{-0.16f, -0.14f}, {0.24f, -0.14f}, {0.02f, 0.24f}}, 0.06f, Steel());
}

MeshRef BuildPlough() {
    MeshKit kit;
    const MeshKit::Look paint = MeshKit::Paint(0.3f);
    // The beam runs across and back, so each body cuts beside the one ahead of it.
    kit.Box({{0.1f, 0.28f, -0.05f}, {0, -18.0f, 0}}, {3.0f, 0.26f, 0.26f}, 0.06f, paint);
    // The headstock: an A-frame up from the beam to the tractor's top link.
    for (const float x : {-0.45f, 0.45f}) {
        kit.Box({{x * 0.55f, 0.6f, 0.45f}, {-30.0f, x > 0 ? -15.0f : 15.0f, 0}},
                {0.14f, 0.14f, 0.9f}, 0.04f, paint);
        kit.Box({{x, 0.22f, 0.45f}}, {0.12f, 0.36f, 0.4f}, 0.03f, paint);
    }
    kit.Box({{0, 0.92f, 0.82f}}, {0.5f, 0.16f, 0.16f}, 0.04f, DarkSteel());
    kit.Cylinder({{0, 0.15f, 0.62f}, {0, 0, 90.0f}}, 0.06f, 0.06f, 1.2f, 8, DarkSteel());
    for (int i = 0; i < 4; ++i) {
        const float x = -1.05f + 0.7f * static_cast<float>(i);
        PloughBody(kit, x, -x * 0.32f - 0.05f, paint);
    }
    // The depth wheel behind the last body, on a painted arm.
    kit.Box({{1.5f, 0.2f, -0.55f}, {0, -18.0f, 0}}, {0.12f, 0.14f, 0.5f}, 0.03f, paint);
    kit.Box({{1.62f, -0.05f, -0.7f}}, {0.1f, 0.5f, 0.1f}, 0.02f, DarkSteel());
    SmallWheel(kit, {1.62f, -0.28f, -0.7f}, 0.3f, 0.16f);
    return kit.Build();
}

MeshRef BuildSeeder() {
    MeshKit kit;
    const MeshKit::Look paint = MeshKit::Paint(0.35f);
    const MeshKit::Look cream = MeshKit::Color(Palette::kCream, 0.15f);
    // The hopper, wider at the top, with a cream band across it and a peaked lid.
    kit.Extrude({{0, 0.05f, 0}, {0, 90.0f, 0}},
                {{-0.4f, -0.45f}, {0.4f, -0.45f}, {0.6f, 0.4f}, {-0.6f, 0.4f}}, 2.8f, paint);
    for (const float z : {-0.52f, 0.52f}) {
        kit.Box({{0, 0.18f, z}, {z > 0 ? -13.0f : 13.0f, 0, 0}}, {2.82f, 0.16f, 0.04f}, 0.01f,
                cream);
    }
    for (const float z : {-0.33f, 0.33f}) {
        kit.Box({{0, 0.52f, z}, {z > 0 ? 14.0f : -14.0f, 0, 0}}, {2.96f, 0.08f, 0.7f}, 0.03f,
                MeshKit::Color(Palette::kDarkSteel, 0.1f));
    }
    for (const float x : {-1.44f, 1.44f}) {
        kit.Box({{x, 0.1f, 0}}, {0.1f, 0.9f, 1.1f}, 0.03f, DarkSteel());
    }
    // The frame, the seed tubes down to the coulters, and the press roller behind them.
    kit.Box({{0, -0.55f, 0.1f}}, {3.0f, 0.14f, 0.16f}, 0.03f, DarkSteel());
    kit.Box({{0, -0.55f, -0.5f}}, {3.0f, 0.14f, 0.14f}, 0.03f, DarkSteel());
    for (int coulter = 0; coulter < 8; ++coulter) {
        const float x = -1.3f + 2.6f * static_cast<float>(coulter) / 7.0f;
        kit.Cylinder({{x, -0.5f, 0.2f}}, 0.05f, 0.04f, 0.5f, 6,
                     MeshKit::Color(Palette::kTyre, 0.0f));
        kit.Box({{x, -0.8f, 0.1f}, {20.0f, 0, 0}}, {0.07f, 0.32f, 0.14f}, 0.02f, Steel());
        kit.Cylinder({{x, 0.58f, 0.3f}}, 0.06f, 0.06f, 0.08f, 6,
                     MeshKit::Color(Palette::kMachineRed, 0.0f));
    }
    kit.Cylinder({{0, -0.72f, -0.75f}, {0, 0, 90.0f}}, 0.25f, 0.25f, 2.8f, 14, Steel());
    for (int rib = 0; rib < 7; ++rib) {
        kit.Cylinder({{-1.2f + 0.4f * static_cast<float>(rib), -0.72f, -0.75f}, {0, 0, 90.0f}},
                     0.28f, 0.28f, 0.06f, 14, DarkSteel());
    }
    for (const float x : {-1.5f, 1.5f}) {
        kit.Box({{x, -0.6f, -0.45f}, {30.0f, 0, 0}}, {0.08f, 0.1f, 0.7f}, 0.02f, DarkSteel());
        SmallWheel(kit, {x * 1.06f, -0.62f, 0.05f}, 0.38f, 0.18f);
        // Row markers folded up at each end.
        kit.Box({{x, 0.75f, -0.1f}, {0, 0, x > 0 ? -15.0f : 15.0f}}, {0.08f, 1.2f, 0.08f}, 0.02f,
                paint);
        kit.Cylinder({{x * 1.08f, 1.35f, -0.1f}, {0, 0, 90.0f}}, 0.16f, 0.16f, 0.04f, 10, Steel());
    }
    return kit.Build();
}

MeshRef BuildSpreader() {
    MeshKit kit;
    const MeshKit::Look paint = MeshKit::Paint(0.35f);
    // Twin hoppers narrowing down to the spinning discs, joined by a cream band.
    for (const float x : {-0.55f, 0.55f}) {
        kit.Lathe({{x, 0.0f, 0}}, {{0.12f, -0.55f}, {0.55f, 0.05f}, {0.55f, 0.4f}, {0.5f, 0.45f}},
                  10, paint);
        kit.Cylinder({{x, -0.62f, 0}}, 0.1f, 0.1f, 0.2f, 8, DarkSteel());
        kit.Cylinder({{x, -0.74f, 0}}, 0.36f, 0.3f, 0.05f, 12, Steel());
        for (int vane = 0; vane < 4; ++vane) {
            kit.Box({{x, -0.69f, 0}, {0, 45.0f * static_cast<float>(vane), 0}},
                    {0.6f, 0.06f, 0.04f}, 0.0f, DarkSteel());
        }
    }
    kit.Box({{0, 0.26f, 0}}, {2.3f, 0.14f, 1.14f}, 0.04f, MeshKit::Color(Palette::kCream, 0.1f));
    kit.Box({{0, 0.46f, 0}}, {2.2f, 0.05f, 1.0f}, 0.01f, DarkSteel());
    for (int bar = 0; bar < 5; ++bar) {
        kit.Box({{-0.8f + 0.4f * static_cast<float>(bar), 0.5f, 0}}, {0.05f, 0.05f, 1.02f}, 0.0f,
                Steel());
    }
    // The frame: a crossbar to the three-point hitch, legs down each side and a guard round the
    // back of the discs.
    kit.Box({{0, -0.35f, 0.55f}}, {2.2f, 0.16f, 0.16f}, 0.04f, DarkSteel());
    for (const float x : {-1.0f, 1.0f}) {
        kit.Box({{x, -0.55f, 0.25f}}, {0.12f, 0.8f, 0.12f}, 0.03f, DarkSteel());
        kit.Box({{x * 0.3f, -0.1f, 0.75f}, {-30.0f, 0, 0}}, {0.12f, 0.12f, 0.7f}, 0.03f, paint);
    }
    kit.Box({{0, -0.78f, -0.45f}}, {2.3f, 0.22f, 0.06f}, 0.02f, paint);
    kit.Box({{0, -0.9f, 0.25f}}, {2.3f, 0.08f, 0.1f}, 0.02f, DarkSteel());
    return kit.Build();
}

// The trailer in its own frame on the ground, its front (+z) to the tractor: a wooden floor
// on a steel chassis, painted sides with rails and stakes, a headboard, a tailgate on hinges
// with rear lights, mudguards over its wheels and a drawbar to the hitch.
MeshRef BuildTrailer() {
    MeshKit kit;
    const MeshKit::Look paint = MeshKit::Paint(0.3f);
    const MeshKit::Look rail = MeshKit::Color(Palette::kDarkSteel, 0.1f);
    kit.Box({{0, 1.2f, 0}}, {2.4f, 0.22f, 3.6f}, 0.04f, MeshKit::Color(Palette::kWood, 0.2f));
    for (int plank = 1; plank < 6; ++plank) {
        kit.Box({{-1.2f + 0.4f * static_cast<float>(plank), 1.31f, 0}}, {0.03f, 0.02f, 3.5f}, 0.0f,
                MeshKit::Color(Palette::kTrunk, 0.0f));
    }
    for (const float x : {-0.7f, 0.7f}) {
        kit.Box({{x, 0.95f, 0.2f}}, {0.16f, 0.26f, 4.0f}, 0.03f, DarkSteel());
    }
    kit.Cylinder({{0, 0.55f, 0}, {0, 0, 90.0f}}, 0.09f, 0.09f, 2.3f, 8, DarkSteel());
    for (const float x : {-1.15f, 1.15f}) {
        kit.Box({{x, 1.7f, 0}}, {0.1f, 0.8f, 3.6f}, 0.03f, paint);
        kit.Box({{x * 1.02f, 2.1f, 0}}, {0.16f, 0.1f, 3.66f}, 0.03f, rail);
        kit.Box({{x * 1.03f, 1.68f, 0}}, {0.06f, 0.08f, 3.5f}, 0.01f, rail);
        for (const float z : {-1.75f, -0.6f, 0.6f, 1.75f}) {
            kit.Box({{x * 1.03f, 1.66f, z}}, {0.1f, 0.86f, 0.12f}, 0.02f, rail);
        }
        Arch(kit, {x * 1.13f, 0.55f, 0}, 0.68f, 0.5f, 20.0f, 160.0f, 6, paint);
    }
    kit.Box({{0, 1.8f, 1.75f}}, {2.4f, 1.0f, 0.1f}, 0.03f, paint);
    kit.Box({{0, 2.32f, 1.77f}}, {2.46f, 0.1f, 0.16f}, 0.03f, rail);
    // The tailgate, a little proud of the sides, hung on two hinges at its foot.
    kit.Box({{0, 1.7f, -1.8f}}, {2.3f, 0.76f, 0.1f}, 0.03f, paint);
    kit.Box({{0, 2.08f, -1.84f}}, {2.34f, 0.08f, 0.08f}, 0.02f, rail);
    kit.Box({{0, 1.68f, -1.86f}}, {2.2f, 0.06f, 0.05f}, 0.01f, rail);
    for (const float x : {-0.8f, 0.8f}) {
        kit.Cylinder({{x, 1.33f, -1.85f}, {0, 0, 90.0f}}, 0.06f, 0.06f, 0.3f, 8, DarkSteel());
        kit.Box({{x * 1.35f, 2.0f, -1.88f}}, {0.14f, 0.14f, 0.06f}, 0.02f, Steel());
    }
    for (const float x : {-1.0f, 1.0f}) {
        kit.Box({{x, 1.05f, -1.85f}}, {0.3f, 0.14f, 0.08f}, 0.02f,
                MeshKit::Color(Palette::kBad, 0.0f));
    }
    kit.Box({{0, 1.02f, -1.86f}}, {0.6f, 0.2f, 0.04f}, 0.01f,
            MeshKit::Color(Palette::kCream, 0.0f));
    // The drawbar: an A of steel from the chassis to the hitch eye, and a jack leg under it.
    for (const float x : {-0.6f, 0.6f}) {
        kit.Box({{x * 0.5f, 0.9f, 2.55f}, {-6.0f, x > 0 ? -13.0f : 13.0f, 0}}, {0.14f, 0.14f, 1.4f},
                0.03f, DarkSteel());
    }
    kit.Cylinder({{0, 0.8f, 3.25f}}, 0.12f, 0.12f, 0.1f, 8, Steel());
    kit.Cylinder({{0.25f, 0.45f, 2.7f}}, 0.05f, 0.05f, 0.7f, 6, DarkSteel());
    return kit.Build();
}

MeshRef BuildWaterTank() {
    // In the unit cylinder's frame, the tank lying along y.
    MeshKit kit;
    const MeshKit::Look paint = MeshKit::Paint(0.15f);
    kit.Lathe({},
              {{0.0f, -0.5f},
               {0.35f, -0.49f},
               {0.48f, -0.44f},
               {0.5f, -0.35f},
               {0.5f, 0.35f},
               {0.48f, 0.44f},
               {0.35f, 0.49f},
               {0.0f, 0.5f}},
              kRoundSides, paint);
    for (const float y : {-0.25f, 0.0f, 0.25f}) {
        kit.Cylinder({{0, y, 0}}, 0.515f, 0.515f, 0.04f, kRoundSides, DarkSteel());
    }
    kit.Cylinder({{0, 0.1f, 0.5f}, {90.0f, 0, 0}}, 0.09f, 0.09f, 0.1f, 8, DarkSteel());
    return kit.Build();
}

// The water tanker's running gear on its ground, front (+z) to the tractor: saddles and rails
// under the tank, one axle with two wheels under painted mudguards, the drawbar and its jack.
MeshRef BuildTankerChassis() {
    MeshKit kit;
    const MeshKit::Look paint = MeshKit::Paint(0.3f);
    for (const float x : {-0.45f, 0.45f}) {
        kit.Box({{x, 0.52f, 0}}, {0.16f, 0.2f, 3.2f}, 0.03f, DarkSteel());
    }
    for (const float z : {-1.1f, 0.0f, 1.1f}) {
        kit.Box({{0, 0.66f, z}}, {1.3f, 0.14f, 0.22f}, 0.03f, DarkSteel());
    }
    kit.Cylinder({{0, 0.5f, -0.3f}, {0, 0, 90.0f}}, 0.08f, 0.08f, 2.1f, 8, DarkSteel());
    for (const float x : {-1.12f, 1.12f}) {
        SmallWheel(kit, {x, 0.5f, -0.3f}, 0.5f, 0.34f);
        Arch(kit, {x, 0.5f, -0.3f}, 0.6f, 0.42f, 25.0f, 155.0f, 5, paint);
    }
    for (const float x : {-0.4f, 0.4f}) {
        kit.Box({{x * 0.5f, 0.55f, 2.0f}, {0, x > 0 ? -12.0f : 12.0f, 0}}, {0.14f, 0.14f, 1.0f},
                0.03f, DarkSteel());
    }
    kit.Cylinder({{0, 0.55f, 2.5f}}, 0.12f, 0.12f, 0.1f, 8, Steel());
    kit.Cylinder({{0.2f, 0.27f, 1.9f}}, 0.05f, 0.05f, 0.54f, 6, DarkSteel());
    kit.Box({{0.2f, 0.02f, 1.9f}}, {0.22f, 0.04f, 0.22f}, 0.01f, DarkSteel());
    return kit.Build();
}

MeshRef BuildSprayer() {
    MeshKit kit;
    const MeshKit::Look paint = MeshKit::Paint(0.3f);
    kit.Lathe({{0, -0.1f, 0.1f}},
              {{0.0f, -0.5f},
               {0.55f, -0.45f},
               {0.65f, -0.2f},
               {0.65f, 0.3f},
               {0.5f, 0.5f},
               {0.15f, 0.55f},
               {0.0f, 0.55f}},
              kRoundSides, paint);
    kit.Box({{0, -0.62f, 0}}, {1.3f, 0.12f, 1.5f}, 0.03f, DarkSteel());
    for (const float x : {-0.6f, 0.6f}) {
        kit.Box({{x, -0.2f, -0.7f}}, {0.1f, 0.9f, 0.1f}, 0.02f, DarkSteel());
        // Parking legs down to the ground, for when it stands off the tractor.
        for (const float z : {-0.6f, 0.6f}) {
            kit.Box({{x * 0.9f, -0.85f, z}}, {0.1f, 0.46f, 0.1f}, 0.02f, DarkSteel());
            kit.Box({{x * 0.9f, -1.08f, z}}, {0.24f, 0.04f, 0.24f}, 0.01f, DarkSteel());
        }
    }
    // Nozzles along the boom.
    for (int nozzle = 0; nozzle < 13; ++nozzle) {
        kit.Cylinder({{-2.9f + 0.483f * static_cast<float>(nozzle), -0.3f, -0.8f}}, 0.04f, 0.02f,
                     0.16f, 6, MeshKit::Color(Palette::kMachineRed, 0.0f));
    }
    return kit.Build();
}

// The sprayer's boom across the back, in the sprayer's frame on its ground: a truss of two
// rails with braces between them, folded tips at each end and a hose along it.
MeshRef BuildSprayBoom() {
    MeshKit kit;
    const MeshKit::Look paint = MeshKit::Paint(0.1f);
    constexpr float kReach = 3.0f;
    constexpr float kLow = 0.9f;
    constexpr float kHigh = 1.3f;
    kit.Box({{0, kLow, -0.8f}}, {2.0f * kReach, 0.12f, 0.12f}, 0.03f, paint);
    kit.Box({{0, kHigh, -0.8f}}, {2.0f * kReach - 0.4f, 0.1f, 0.1f}, 0.03f, paint);
    constexpr int kBays = 10;
    const float bay = (2.0f * kReach - 0.4f) / kBays;
    for (int i = 0; i <= kBays; ++i) {
        const float x = -kReach + 0.2f + bay * static_cast<float>(i);
        kit.Box({{x, (kLow + kHigh) * 0.5f, -0.8f}}, {0.06f, kHigh - kLow, 0.06f}, 0.0f, paint);
        if (i < kBays) {
            const float lean = glm::degrees(std::atan2(bay, kHigh - kLow));
            kit.Box(
                {{x + bay * 0.5f, (kLow + kHigh) * 0.5f, -0.8f}, {0, 0, i % 2 == 0 ? -lean : lean}},
                {0.05f, std::hypot(bay, kHigh - kLow), 0.05f}, 0.0f, paint);
        }
    }
    for (const float x : {-kReach, kReach}) {
        kit.Box({{x, kLow + 0.15f, -0.8f}, {0, 0, x > 0 ? -35.0f : 35.0f}}, {0.1f, 0.5f, 0.1f},
                0.02f, paint);
    }
    kit.Cylinder({{0, kLow - 0.1f, -0.86f}, {0, 0, 90.0f}}, 0.035f, 0.035f, 2.0f * kReach - 0.2f, 6,
                 MeshKit::Color(Palette::kTyre, 0.0f));
    return kit.Build();
}

// The onion plucker behind the tractor, on its ground, front (+z) to the hitch: a digging share
// low at the front, a painted hood over a lifting web of rods that rises to the back, side
// plates, two land wheels and an A-frame to the hitch. Its rollers turn apart from it.
MeshRef BuildPlucker() {
    MeshKit kit;
    const MeshKit::Look paint = MeshKit::Paint(0.35f);
    kit.Box({{0, 1.45f, -0.1f}}, {2.5f, 0.5f, 1.9f}, 0.12f, paint);
    for (const float x : {-1.2f, 1.2f}) {
        kit.Extrude({{x, 0.0f, 0}, {0, 90.0f, 0}},
                    {{-1.0f, 0.2f}, {0.9f, 0.2f}, {1.0f, 1.3f}, {-0.9f, 1.3f}}, 0.1f, paint);
        SmallWheel(kit, {x * 1.14f, 0.35f, 0.35f}, 0.35f, 0.2f);
    }
    kit.Extrude({{0, 0.12f, 0.95f}, {-90.0f, 0, 0}, {1.0f, 1.0f, 1.0f}},
                {{-1.1f, -0.15f}, {1.1f, -0.15f}, {0.9f, 0.2f}, {-0.9f, 0.2f}}, 0.06f, Steel());
    // The web: rods across, rising from the share to the back.
    for (int rod = 0; rod < 9; ++rod) {
        const float t = static_cast<float>(rod) / 8.0f;
        kit.Cylinder({{0, 0.25f + 0.65f * t, 0.8f - 1.7f * t}, {0, 0, 90.0f}}, 0.04f, 0.04f, 2.3f,
                     6, Steel());
    }
    for (const float x : {-0.9f, 0.9f}) {
        kit.Box({{x * 0.5f, 1.2f, 1.3f}, {-35.0f, x > 0 ? -12.0f : 12.0f, 0}}, {0.14f, 0.14f, 0.9f},
                0.03f, DarkSteel());
    }
    kit.Box({{0, 1.6f, 1.62f}}, {0.5f, 0.16f, 0.16f}, 0.04f, DarkSteel());
    return kit.Build();
}

// Points along the elevator's belt: `along` up the slope from its foot, `above` square to it.
glm::vec3 OnBelt(float along, float above, float side) {
    const float a = glm::radians(Models::kElevatorRise);
    return {along * std::cos(a) - above * std::sin(a), along * std::sin(a) + above * std::cos(a),
            side};
}

MeshRef BuildOnionElevator() {
    constexpr float kLength = Models::kElevatorLength;
    constexpr glm::vec3 kChuteAbove{-0.1f, 0.3f, 0.0f};  // the chute's middle above its mouth
    constexpr float kWidth = 0.7f;
    constexpr int kCleats = 8;
    MeshKit kit;
    const glm::vec3 slope{0, 0, Models::kElevatorRise};
    kit.Box({OnBelt(kLength * 0.5f, 0, 0), slope}, {kLength, 0.08f, kWidth}, 0.02f,
            MeshKit::Color(Palette::kTyre, 0.1f));
    for (const float z : {-0.5f * kWidth, 0.5f * kWidth}) {
        kit.Box({OnBelt(kLength * 0.5f, 0.08f, z), slope}, {kLength + 0.1f, 0.32f, 0.05f}, 0.02f,
                MeshKit::Paint(0.25f));
    }
    // Cleats across the belt carry the bulbs up the slope.
    for (int i = 0; i < kCleats; ++i) {
        const float along = kLength * (static_cast<float>(i) + 0.5f) / kCleats;
        kit.Box({OnBelt(along, 0.07f, 0), slope}, {0.05f, 0.06f, kWidth - 0.08f}, 0.0f, Steel());
    }
    for (const float along : {0.0f, kLength}) {
        kit.Cylinder({OnBelt(along, 0, 0), {90.0f, 0, 0}}, 0.09f, 0.09f, kWidth + 0.12f, 8,
                     DarkSteel());
    }
    // The hood over the head and the chute turning the crop down.
    kit.Box({OnBelt(kLength + 0.05f, 0.28f, 0), slope}, {0.4f, 0.06f, kWidth + 0.1f}, 0.02f,
            MeshKit::Paint(0.1f));
    kit.Extrude({Models::ElevatorSpout() + kChuteAbove},
                {{-0.15f, 0.25f}, {-0.05f, -0.3f}, {0.05f, -0.3f}, {0.1f, 0.25f}}, kWidth,
                MeshKit::Paint(0.2f));
    // A strut from the foot's frame up under the belt's middle.
    kit.Box({OnBelt(kLength * 0.45f, -0.45f, 0), {0, 0, -10.0f}}, {0.08f, 0.9f, 0.08f}, 0.01f,
            DarkSteel());
    return kit.Build();
}

// The mound's height over the bed's floor at `r`, 0 at its middle to 1 at its rim.
float MoundHeight(float r) {
    constexpr glm::vec2 kProfile[] = {{0.0f, 0.32f}, {0.3f, 0.3f}, {0.7f, 0.2f}, {1.0f, 0.0f}};
    for (std::size_t i = 1; i < std::size(kProfile); ++i) {
        if (r <= kProfile[i].x) {
            const float t = (r - kProfile[i - 1].x) / (kProfile[i].x - kProfile[i - 1].x);
            return glm::mix(kProfile[i - 1].y, kProfile[i].y, t);
        }
    }
    return 0.0f;
}

MeshRef BuildOnionHeap() {
    constexpr int kAcross = 5;
    constexpr int kAlong = 8;
    constexpr glm::vec2 kHalf{1.05f, 1.65f};
    constexpr float kBulb = 0.17f;
    constexpr glm::vec4 kOnionNeck{0.62f, 0.5f, 0.3f, 1.0f};
    MeshKit kit;
    kit.Box({{0, 0.1f, 0}}, {2.2f, 0.2f, 3.4f}, 0.05f, MeshKit::Paint(0.5f));
    kit.Lathe({{0, 0.2f, 0}, {}, {kHalf.x, 1.0f, kHalf.y}},
              {{1.0f, 0.0f}, {0.7f, 0.2f}, {0.3f, 0.3f}, {0.0f, 0.32f}}, 8, MeshKit::Paint(0.6f));
    // Bulbs lying all over the mound in jittered rows, each with the dry tip of its neck; a fixed
    // jitter keeps the heap the same every time.
    for (int row = 0; row < kAlong; ++row) {
        for (int col = 0; col < kAcross; ++col) {
            const float t = static_cast<float>(row * kAcross + col);
            const float x = kHalf.x * 0.85f *
                            ((static_cast<float>(col) + 0.5f) / kAcross * 2.0f - 1.0f +
                             0.12f * std::sin(t * 2.4f));
            const float z = kHalf.y * 0.88f *
                            ((static_cast<float>(row) + 0.5f) / kAlong * 2.0f - 1.0f +
                             0.08f * std::cos(t * 1.7f));
            const float r = std::min(1.0f, glm::length(glm::vec2(x, z) / kHalf));
            const float y = 0.2f + MoundHeight(r) + kBulb * 0.5f;
            const glm::vec3 turn{35.0f * std::sin(t * 3.1f), 47.0f * t, 25.0f * std::cos(t * 1.3f)};
            kit.Ball({{x, y, z}, turn, {1.0f, 0.85f, 1.0f}}, kBulb, 7, MeshKit::Paint(0.35f));
            kit.Cylinder({{x, y + kBulb * 0.7f, z}, turn}, 0.04f, 0.012f, 0.09f, 5,
                         MeshKit::Color(kOnionNeck, 0.0f));
        }
    }
    return kit.Build();
}

MeshRef BuildFarmerBody() {
    MeshKit kit;
    kit.Box({{0, 0.35f, 0}}, {0.62f, 0.75f, 0.38f}, 0.12f, MeshKit::Color(Palette::kShirt, 0.3f));
    // Overalls: the trousers' top, the bib and its straps.
    kit.Box({{0, 0.08f, 0}}, {0.64f, 0.24f, 0.4f}, 0.06f, MeshKit::Color(Palette::kOveralls, 0.2f));
    kit.Box({{0, 0.32f, -0.19f}}, {0.4f, 0.36f, 0.05f}, 0.02f, MeshKit::Color(Palette::kOveralls));
    for (const float x : {-0.16f, 0.16f}) {
        kit.Box({{x, 0.56f, -0.19f}}, {0.07f, 0.2f, 0.05f}, 0.0f,
                MeshKit::Color(Palette::kOveralls, 0.0f));
        kit.Cylinder({{x, 0.47f, -0.22f}, {90.0f, 0, 0}}, 0.03f, 0.03f, 0.03f, 6,
                     MeshKit::Color(Palette::kHub, 0.0f));
    }
    kit.Cylinder({{0, 0.76f, 0}}, 0.1f, 0.1f, 0.1f, 8, MeshKit::Color(Palette::kSkin, 0.2f));
    return kit.Build();
}

MeshRef BuildFarmerHead() {
    MeshKit kit;
    kit.Ball({{0, 0.2f, 0}}, 0.21f, 10, MeshKit::Color(Palette::kSkin, 0.25f));
    kit.Ball({{0, 0.17f, -0.21f}, {}, {1.0f, 0.9f, 0.8f}}, 0.055f, 6,
             MeshKit::Color(Palette::kSkin * 0.92f, 0.0f));
    for (const float x : {-0.08f, 0.08f}) {
        kit.Box({{x, 0.25f, -0.195f}}, {0.04f, 0.05f, 0.03f}, 0.0f,
                MeshKit::Color(Palette::kInk, 0.0f));
    }
    // A wide straw hat with a red band.
    kit.Cylinder({{0, 0.36f, 0}}, 0.38f, 0.36f, 0.04f, 12, MeshKit::Color(Palette::kStraw, 0.1f));
    kit.Cylinder({{0, 0.46f, 0}}, 0.2f, 0.17f, 0.18f, 10, MeshKit::Color(Palette::kStraw, 0.2f));
    kit.Cylinder({{0, 0.4f, 0}}, 0.205f, 0.205f, 0.05f, 10, MeshKit::Color(Palette::kShirt, 0.0f));
    return kit.Build();
}

MeshRef BuildFarmerArm() {
    MeshKit kit;
    kit.Cylinder({{0, -0.22f, 0}}, 0.08f, 0.095f, 0.46f, 7, MeshKit::Color(Palette::kShirt, 0.2f));
    kit.Ball({{0, -0.5f, 0}}, 0.075f, 6, MeshKit::Color(Palette::kSkin, 0.1f));
    return kit.Build();
}

MeshRef BuildFarmerLeg() {
    MeshKit kit;
    kit.Cylinder({{0, -0.3f, 0}}, 0.1f, 0.12f, 0.6f, 7, MeshKit::Color(Palette::kOveralls, 0.3f));
    kit.Box({{0, -0.65f, -0.05f}}, {0.18f, 0.12f, 0.3f}, 0.04f,
            MeshKit::Color(Palette::kBoots, 0.1f));
    return kit.Build();
}

MeshRef BuildFurrows() {
    MeshKit kit;
    const MeshKit::Look soil = MeshKit::Paint(0.6f);
    for (int ridge = 0; ridge < kFurrowRidges; ++ridge) {
        const float x = -0.5f + (static_cast<float>(ridge) + 0.5f) / kFurrowRidges;
        kit.Box({{x, 0.03f, 0}}, {0.9f / kFurrowRidges, 0.08f, 1.0f}, 0.03f, soil);
    }
    kit.Box({{0, 0.0f, 0}}, {1.0f, 0.02f, 1.0f}, 0.0f, MeshKit::Paint(0.0f));
    return kit.Build();
}

// A sown strip in the unit plane's frame: the furrows harrowed into low, light ridges, with a
// dark drill line along each where the seed went in. Lighter and finer than the furrows, so a
// sown strip reads from a ploughed one at a glance.
MeshRef BuildSownRows() {
    MeshKit kit;
    kit.Box({{0, 0.0f, 0}}, {1.0f, 0.02f, 1.0f}, 0.0f,
            MeshKit::Color(Palette::kSoil * 0.92f, 0.0f));
    for (int row = 0; row < kSownRows; ++row) {
        const float x = -0.5f + (static_cast<float>(row) + 0.5f) / kSownRows;
        kit.Box({{x, 0.02f, 0}}, {0.6f / kSownRows, 0.04f, 1.0f}, 0.0f,
                MeshKit::Color(Palette::kSoil, 0.0f));
        kit.Box({{x, 0.04f, 0}}, {0.08f / kSownRows, 0.012f, 1.0f}, 0.0f,
                MeshKit::Color(Palette::kFurrow, 0.0f));
    }
    return kit.Build();
}

// Where the plants of one crop piece stand: a loose grid, each nudged a little.
std::vector<glm::vec3> PlantSpots(int across, float spread) {
    std::vector<glm::vec3> spots;
    for (int i = 0; i < across * across; ++i) {
        const float u = (static_cast<float>(i % across) + 0.5f) / static_cast<float>(across);
        const float v = (static_cast<float>(i / across) + 0.5f) / static_cast<float>(across);
        const float nudge = 0.15f * std::sin(static_cast<float>(i) * 2.4f);
        spots.push_back(
            {(u - 0.5f + nudge / across) * spread, -0.5f, (v - 0.5f - nudge / across) * spread});
    }
    return spots;
}

MeshRef BuildSprouts() {
    MeshKit kit;
    const MeshKit::Look leaf = MeshKit::Paint(0.4f);
    for (const glm::vec3 at : PlantSpots(4, kCropSpread)) {
        for (int l = 0; l < 3; ++l) {
            kit.Box({at + glm::vec3(0, 0.25f, 0), {25.0f, 120.0f * static_cast<float>(l), 0}},
                    {0.12f, 0.5f, 0.04f}, 0.01f, leaf);
        }
    }
    return kit.Build();
}

MeshRef BuildWheat(bool rice) {
    MeshKit kit;
    const MeshKit::Look ear = MeshKit::Paint(0.35f);
    const MeshKit::Look stalk =
        MeshKit::Color(rice ? Palette::kLeavesLight : Palette::kStraw, 0.4f);
    for (const glm::vec3 at : PlantSpots(5, kCropSpread)) {
        for (int s = 0; s < 3; ++s) {
            const float lean = rice ? 25.0f : 6.0f;
            const glm::vec3 turn{lean, 120.0f * static_cast<float>(s), 0};
            kit.Box({at + glm::vec3(0, 0.35f, 0), turn}, {0.05f, 0.7f, 0.05f}, 0.0f, stalk);
            kit.Box({at + glm::vec3(0, 0.8f, 0), turn + glm::vec3(rice ? 40.0f : 0.0f, 0, 0)},
                    {0.11f, 0.3f, 0.11f}, 0.03f, ear);
        }
        // A tuft of leaves at the foot fills the ground between the stalks.
        for (int l = 0; l < 3; ++l) {
            kit.Box(
                {at + glm::vec3(0, 0.12f, 0), {35.0f, 120.0f * static_cast<float>(l) + 60.0f, 0}},
                {0.1f, 0.3f, 0.03f}, 0.0f, stalk);
        }
    }
    return kit.Build();
}

MeshRef BuildSunflowers() {
    MeshKit kit;
    for (const glm::vec3 at : PlantSpots(3, kCropSpread)) {
        kit.Cylinder({at + glm::vec3(0, 0.55f, 0)}, 0.04f, 0.03f, 1.1f, 5,
                     MeshKit::Color(Palette::kLeaves, 0.4f));
        kit.Box({at + glm::vec3(0.1f, 0.5f, 0), {0, 0, -40.0f}}, {0.25f, 0.04f, 0.15f}, 0.01f,
                MeshKit::Color(Palette::kLeaves, 0.2f));
        // The head faces the sun: petals painted, a dark seed disc in front.
        kit.Cylinder({at + glm::vec3(0, 1.1f, -0.02f), {75.0f, 0, 0}}, 0.22f, 0.22f, 0.04f, 10,
                     MeshKit::Paint(0.0f));
        kit.Cylinder({at + glm::vec3(0, 1.1f, -0.05f), {75.0f, 0, 0}}, 0.12f, 0.12f, 0.04f, 8,
                     MeshKit::Color(Palette::kTrunk, 0.0f));
    }
    return kit.Build();
}

MeshRef BuildOnions() {
    MeshKit kit;
    for (const glm::vec3 at : PlantSpots(5, kCropSpread)) {
        kit.Ball({at + glm::vec3(0, 0.08f, 0), {}, {1.0f, 0.85f, 1.0f}}, 0.13f, 7,
                 MeshKit::Paint(0.3f));
        for (int l = 0; l < 3; ++l) {
            kit.Cylinder({at + glm::vec3(0, 0.35f, 0), {12.0f, 120.0f * static_cast<float>(l), 0}},
                         0.025f, 0.01f, 0.45f, 5, MeshKit::Color(Palette::kLeavesLight, 0.3f));
        }
    }
    return kit.Build();
}

MeshRef BuildCotton() {
    MeshKit kit;
    for (const glm::vec3 at : PlantSpots(3, kCropSpread)) {
        kit.Ball({at + glm::vec3(0, 0.35f, 0), {}, {1.0f, 0.8f, 1.0f}}, 0.32f, 7,
                 MeshKit::Color(Palette::kLeaves, 0.45f));
        for (int boll = 0; boll < 5; ++boll) {
            const float a = glm::radians(72.0f * static_cast<float>(boll));
            kit.Ball(
                {at + glm::vec3(std::cos(a) * 0.24f, 0.5f + 0.08f * static_cast<float>(boll % 2),
                                std::sin(a) * 0.24f)},
                0.1f, 6, MeshKit::Paint(0.1f));
        }
    }
    return kit.Build();
}

// What a harvest leaves in the unit box's frame, like the ripe crop it replaces: short cut
// stalks in the same loose grid.
MeshRef BuildStubble() {
    MeshKit kit;
    const MeshKit::Look stalk = MeshKit::Color(Palette::kStraw, 0.45f);
    for (const glm::vec3 at : PlantSpots(5, kCropSpread)) {
        for (const float side : {-1.0f, 1.0f}) {
            kit.Box({at + glm::vec3(side * 0.06f, 0.08f, side * 0.03f), {8.0f * side, 30.0f, 0}},
                    {0.06f, 0.16f, 0.06f}, 0.0f, stalk);
        }
    }
    return kit.Build();
}

// Where onions were lifted: their dry tops left lying on the soil, each a few withered leaves
// fallen apart, some still green, by a torn-off root.
MeshRef BuildLiftedTops() {
    constexpr glm::vec4 kWithered{0.62f, 0.55f, 0.3f, 1.0f};
    constexpr glm::vec4 kStillGreen{0.42f, 0.52f, 0.24f, 1.0f};
    constexpr glm::vec4 kRoot{0.7f, 0.62f, 0.5f, 1.0f};
    MeshKit kit;
    int i = 0;
    for (const glm::vec3 at : PlantSpots(5, kCropSpread)) {
        const float heading = 67.0f * static_cast<float>(i++);
        const glm::vec4 colours[] = {kWithered, kStillGreen, kWithered};
        for (int leaf = 0; leaf < 3; ++leaf) {
            const float fan = heading + 25.0f * static_cast<float>(leaf - 1);
            kit.Box({at + glm::vec3(0, 0.06f, 0), {-8.0f, fan, 0}}, {0.06f, 0.04f, 0.36f}, 0.01f,
                    MeshKit::Color(colours[leaf], 0.5f));
        }
        kit.Ball({at + glm::vec3(0, 0.05f, 0)}, 0.05f, 5, MeshKit::Color(kRoot, 0.4f));
    }
    return kit.Build();
}

}  // namespace

const MeshRef& Models::TractorBody() {
    static const MeshRef mesh = BuildTractorBody();
    return mesh;
}

const MeshRef& Models::Wheel() {
    static const MeshRef mesh = BuildWheel();
    return mesh;
}

const MeshRef& Models::HarvesterBody() {
    static const MeshRef mesh = BuildHarvesterBody();
    return mesh;
}

const MeshRef& Models::HarvesterCab() {
    static const MeshRef mesh = BuildHarvesterCab();
    return mesh;
}

const MeshRef& Models::GrainTank() {
    static const MeshRef mesh = BuildGrainTank();
    return mesh;
}

const MeshRef& Models::GrainHeap() {
    static const MeshRef mesh = BuildGrainHeap();
    return mesh;
}

const MeshRef& Models::Unloader() {
    static const MeshRef mesh = BuildUnloader();
    return mesh;
}

const MeshRef& Models::Reel() {
    static const MeshRef mesh = BuildReel();
    return mesh;
}

const MeshRef& Models::Header() {
    static const MeshRef mesh = BuildHeader();
    return mesh;
}

const MeshRef& Models::Plough() {
    static const MeshRef mesh = BuildPlough();
    return mesh;
}

const MeshRef& Models::Seeder() {
    static const MeshRef mesh = BuildSeeder();
    return mesh;
}

const MeshRef& Models::Spreader() {
    static const MeshRef mesh = BuildSpreader();
    return mesh;
}

const MeshRef& Models::Trailer() {
    static const MeshRef mesh = BuildTrailer();
    return mesh;
}

const MeshRef& Models::TankerChassis() {
    static const MeshRef mesh = BuildTankerChassis();
    return mesh;
}

const MeshRef& Models::WaterTank() {
    static const MeshRef mesh = BuildWaterTank();
    return mesh;
}

const MeshRef& Models::Sprayer() {
    static const MeshRef mesh = BuildSprayer();
    return mesh;
}

const MeshRef& Models::SprayBoom() {
    static const MeshRef mesh = BuildSprayBoom();
    return mesh;
}

const MeshRef& Models::Plucker() {
    static const MeshRef mesh = BuildPlucker();
    return mesh;
}

glm::vec3 Models::ElevatorSpout() {
    return OnBelt(kElevatorLength + 0.2f, -0.1f, 0.0f) + glm::vec3(0.1f, -0.3f, 0.0f);
}

const MeshRef& Models::OnionElevator() {
    static const MeshRef mesh = BuildOnionElevator();
    return mesh;
}

const MeshRef& Models::OnionHeap() {
    static const MeshRef mesh = BuildOnionHeap();
    return mesh;
}

const MeshRef& Models::FarmerBody() {
    static const MeshRef mesh = BuildFarmerBody();
    return mesh;
}

const MeshRef& Models::FarmerHead() {
    static const MeshRef mesh = BuildFarmerHead();
    return mesh;
}

const MeshRef& Models::FarmerArm() {
    static const MeshRef mesh = BuildFarmerArm();
    return mesh;
}

const MeshRef& Models::FarmerLeg() {
    static const MeshRef mesh = BuildFarmerLeg();
    return mesh;
}

const MeshRef& Models::Furrows() {
    static const MeshRef mesh = BuildFurrows();
    return mesh;
}

const MeshRef& Models::Sprouts() {
    static const MeshRef mesh = BuildSprouts();
    return mesh;
}

const MeshRef& Models::SownRows() {
    static const MeshRef mesh = BuildSownRows();
    return mesh;
}

const MeshRef& Models::LiftedTops() {
    static const MeshRef mesh = BuildLiftedTops();
    return mesh;
}

const MeshRef& Models::Stubble() {
    static const MeshRef mesh = BuildStubble();
    return mesh;
}

const MeshRef& Models::RipeCrop(int mission) {
    static const MeshRef crops[] = {BuildWheat(false), BuildWheat(true), BuildSunflowers(),
                                    BuildOnions(), BuildCotton()};
    return crops[std::clamp(mission, 1, 5) - 1];
}

}  // namespace fw
