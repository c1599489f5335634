/*
 * Builds sign boards and their pictures out of boxes, cylinders and balls added to the caller's
 * MeshKit. Post sets up two posts and a roof, has Board add the framed face, and passes the point
 * Board returns to Draw, which hands over to one picture function. Pictures are laid out in their
 * own units about that point and enlarged by SignKit::kIcon. Depth runs towards -z, so a part
 * meant to show over another needs a larger step out from the board.
 */
#include "scenes/SignKit.h"

#include "platform/render/MeshKit.h"
#include "platform/render/Palette.h"

namespace fw {

namespace {
using Picture = SignKit::Picture;
// With a board 1.7 high, the face's lower edge is at 3.2 - 0.85 = 2.35.
constexpr float kPostHeight = 3.2f;  // the board's middle above the ground
constexpr float kPostSide = 0.22f;
constexpr glm::vec3 kFaceUp{90.0f, 0.0f, 0.0f};  // turns a cylinder to lie flat on the board

MeshKit::Look Flat(glm::vec4 colour) {
    return MeshKit::Color(colour, 0.0f);
}

// A point of the picture, in picture units about its middle, a little in front of the board.
glm::vec3 On(glm::vec3 at, float x, float y, float out = 0.0f) {
    // The face looks along -z, so a positive `out` is subtracted from z. The scale covers all
    // three axes: x = 1 and out = 0.04 move the point 1.5 sideways and 0.06 forward. The board's
    // face is 3.6 by about 1.13 units, so anything beyond 1.8 sideways or 0.57 up or down leaves
    // it.
    return at + SignKit::kIcon * glm::vec3(x, y, -out);
}

// Radius is in picture units and is enlarged by the transform, while `at` must already be a
// finished position, normally from On. The 0.08 thickness becomes 0.12.
void Disc(MeshKit& kit, glm::vec3 at, float radius, int sides, glm::vec4 colour) {
    kit.Cylinder({at, kFaceUp, glm::vec3(SignKit::kIcon)}, radius, radius, 0.08f, sides,
                 Flat(colour));
}

// Size is in picture units and roll turns the patch within the plane of the board, in degrees.
void Patch(MeshKit& kit, glm::vec3 at, glm::vec2 size, glm::vec4 colour, float roll = 0.0f) {
    kit.Box({at, {0.0f, 0.0f, roll}, glm::vec3(SignKit::kIcon)}, {size.x, size.y, 0.08f}, 0.02f,
            Flat(colour));
}

void MilkCans(MeshKit& kit, glm::vec3 at) {
    // Body, neck and rim overlap slightly in height so no gap shows: the body ends at 0.19 and the
    // neck starts at 0.17.
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
        Patch(kit, On(at, x, -0.12f), {0.62f, 0.62f}, Palette::kSteel);
        Patch(kit, On(at, x, 0.25f), {0.34f, 0.16f}, Palette::kSteel);
        Patch(kit, On(at, x, 0.37f), {0.46f, 0.1f}, Palette::kDarkSteel);
        // The band is as wide as the body it crosses, so it needs the step forward to show.
        Patch(kit, On(at, x, -0.02f, 0.03f), {0.62f, 0.1f}, Palette::kOveralls);
    }
}

void Spanner(MeshKit& kit, glm::vec3 at) {
    constexpr float kLean = 30.0f;
    // Worked out by hand for a lean of 30 degrees: the offset is about 0.72 long, just inside the
    // shaft's half length of 0.75. Change it together with kLean or the shaft, or the jaws come
    // off the ends.
    const glm::vec2 end{0.62f, 0.36f};  // half the shaft, along its lean
    Patch(kit, On(at, -0.6f, 0.0f), {1.5f, 0.18f}, Palette::kDarkSteel, kLean);
    for (const float side : {-1.0f, 1.0f}) {
        const glm::vec3 jaw = On(at, -0.6f + side * end.x, side * end.y);
        Disc(kit, jaw, 0.2f, 8, Palette::kDarkSteel);
        // A disc in the board's colour passes for a hole. This offset is added directly, so unlike
        // On's `out` it is not enlarged by kIcon.
        Disc(kit, jaw + glm::vec3(0, 0, -0.05f), 0.09f, 6, Palette::kSign);
    }
    const glm::vec3 cog = On(at, 0.85f, 0.0f);
    // Each bar runs through the centre and makes two teeth, so four bars 45 degrees apart give
    // eight.
    for (int tooth = 0; tooth < 4; ++tooth) {
        Patch(kit, cog, {1.0f, 0.2f}, Palette::kMachineOrange, 45.0f * static_cast<float>(tooth));
    }
    // The hub covers the crossing of the bars and leaves 0.5 - 0.38 = 0.12 of each tooth showing.
    Disc(kit, cog + glm::vec3(0, 0, -0.03f), 0.38f, 12, Palette::kMachineOrange);
    Disc(kit, cog + glm::vec3(0, 0, -0.08f), 0.14f, 8, Palette::kSign);
}

void Eggs(MeshKit& kit, glm::vec3 at) {
    // A unit ball flattened into a nest, 1.5 units to each side and 0.3 up and down. The eggs'
    // lower ends sink into it.
    kit.Ball({On(at, 0.0f, -0.3f), {}, SignKit::kIcon * glm::vec3(1.5f, 0.3f, 0.2f)}, 1.0f, 12,
             Flat(Palette::kWood));
    for (const float x : {-0.7f, 0.0f, 0.7f}) {
        // The middle egg sits 0.1 higher. Comparing floats exactly works here because x comes
        // straight from the list of literals.
        kit.Ball({On(at, x, x == 0.0f ? 0.12f : 0.02f, 0.05f),
                  {},
                  SignKit::kIcon * glm::vec3(0.8f, 1.0f, 0.4f)},
                 0.3f, 10, Flat(Palette::kEgg * 0.97f));
    }
}

void CowFace(MeshKit& kit, glm::vec3 at) {
    for (const float x : {-0.8f, 0.8f}) {
        Patch(kit, On(at, x, 0.05f), {0.62f, 0.72f}, Palette::kCowWhite * 0.92f);
        Patch(kit, On(at, x - 0.14f, 0.22f, 0.03f), {0.26f, 0.3f}, Palette::kCowPatch);
        Patch(kit, On(at, x, -0.28f, 0.03f), {0.56f, 0.26f}, Palette::kSkin);
        // `side` mirrors both place and roll, which keeps the two halves of the face symmetrical.
        for (const float side : {-1.0f, 1.0f}) {
            Patch(kit, On(at, x + side * 0.45f, 0.22f), {0.3f, 0.14f}, Palette::kCowPatch,
                  side * 20.0f);
            Patch(kit, On(at, x + side * 0.28f, 0.46f), {0.08f, 0.22f}, Palette::kWood,
                  side * -30.0f);
            Disc(kit, On(at, x + side * 0.14f, 0.04f, 0.05f), 0.05f, 6, Palette::kCowPatch);
            Disc(kit, On(at, x + side * 0.1f, -0.3f, 0.05f), 0.04f, 6, Palette::kBoots);
        }
    }
}

// White wool reads on the cream board by its grey outline.
void SheepPicture(MeshKit& kit, glm::vec3 at) {
    // The centres are not symmetrical because the heads stick out on one side: with them the pair
    // spans -1.35 to 1.45.
    for (const float x : {-0.85f, 0.75f}) {
        for (const float dx : {-0.25f, 0.0f, 0.25f}) {
            for (const float y : {-0.02f, 0.2f}) {
                Disc(kit, On(at, x + dx, y), 0.25f, 10, Palette::kInkQuiet);
                // The white discs lie in front of all the grey ones and overlap enough to cover
                // the middle, so grey remains only around the outside of the fleece.
                Disc(kit, On(at, x + dx, y, 0.04f), 0.2f, 10, Palette::kCloud);
            }
        }
        for (const float dx : {-0.25f, 0.25f}) {
            Patch(kit, On(at, x + dx, -0.36f), {0.08f, 0.22f}, Palette::kCowPatch);
        }
        kit.Ball({On(at, x + 0.5f, 0.2f, 0.08f), {}, SignKit::kIcon * glm::vec3(1.0f, 0.8f, 0.3f)},
                 0.2f, 8, Flat(Palette::kCowPatch));
    }
}

void Logs(MeshKit& kit, glm::vec3 at) {
    // Four logs below and three in the gaps above. Centres are 0.6 apart in a row and about 0.58
    // between rows, so logs of radius 0.28 do not overlap.
    const glm::vec2 ends[] = {{-0.9f, -0.24f}, {-0.3f, -0.24f}, {0.3f, -0.24f}, {0.9f, -0.24f},
                              {-0.6f, 0.26f},  {0.0f, 0.26f},   {0.6f, 0.26f}};
    for (const glm::vec2 end : ends) {
        Disc(kit, On(at, end.x, end.y), 0.28f, 10, Palette::kTrunk);
        Disc(kit, On(at, end.x, end.y, 0.04f), 0.2f, 10, Palette::kStraw);
        Disc(kit, On(at, end.x, end.y, 0.07f), 0.08f, 8, Palette::kWood);
    }
}

void Onions(MeshKit& kit, glm::vec3 at) {
    for (const float x : {-1.0f, 0.0f, 1.0f}) {
        kit.Ball({On(at, x, -0.12f), {}, SignKit::kIcon * glm::vec3(1.0f, 0.9f, 0.35f)}, 0.3f, 10,
                 Flat(Palette::kRoofRed));
        for (const float lean : {-15.0f, 15.0f}) {
            // The lean also gives the sideways shift: 15 * 0.004 puts a leaf 0.06 from the middle.
            Patch(kit, On(at, x + lean * 0.004f, 0.32f), {0.07f, 0.32f}, Palette::kLeavesLight,
                  lean);
        }
        Patch(kit, On(at, x, -0.45f), {0.16f, 0.06f}, Palette::kTrunk);
    }
}

void Grain(MeshKit& kit, glm::vec3 at) {
    for (const float x : {-0.9f, 0.0f, 0.9f}) {
        Patch(kit, On(at, x, -0.15f), {0.06f, 0.6f}, Palette::kTrunk);
        for (int grain = 0; grain < 4; ++grain) {
            // Four pairs at 0.12, 0.22, 0.32 and 0.42. A grain is 0.16 tall, so neighbours overlap
            // into one ear, and the lowest pair covers the stalk's top at 0.15.
            const float y = 0.12f + 0.1f * static_cast<float>(grain);
            for (const float side : {-1.0f, 1.0f}) {
                kit.Ball({On(at, x + side * 0.06f, y, 0.03f),
                          {0, 0, side * -25.0f},
                          SignKit::kIcon * glm::vec3(0.6f, 1.0f, 0.4f)},
                         0.08f, 6, Flat(Palette::kCoinEdge));
            }
        }
    }
}
}  // namespace

// There is no default case: a new Picture needs its own case here, or its sign stays blank.
void SignKit::Draw(MeshKit& kit, glm::vec3 at, Picture picture) {
    switch (picture) {
        case Picture::MilkCans:
            return MilkCans(kit, at);
        case Picture::Spanner:
            return Spanner(kit, at);
        case Picture::Eggs:
            return Eggs(kit, at);
        case Picture::Cow:
            return CowFace(kit, at);
        case Picture::Sheep:
            return SheepPicture(kit, at);
        case Picture::Logs:
            return Logs(kit, at);
        case Picture::Onions:
            return Onions(kit, at);
        case Picture::Grain:
            return Grain(kit, at);
    }
}

// The frame is 0.2 larger than the face in width and height but thinner, and the face is moved
// 0.04 forward, so its front stands 0.06 proud of the frame.
glm::vec3 SignKit::Board(MeshKit& kit, glm::vec3 at, glm::vec4 trim) {
    kit.Box({at}, kBoard + glm::vec3(0.2f, 0.2f, -0.04f), 0.05f, MeshKit::Color(trim, 0.0f));
    kit.Box({at - glm::vec3(0, 0, 0.04f)}, kBoard, 0.04f, Flat(Palette::kSign));
    // The face's front is 0.12 before `at` and this point 0.13. Parts are centred on it and 0.12
    // thick, so their backs sink into the board and leave no gap.
    return at - glm::vec3(0, 0, kBoard.z * 0.5f + 0.05f);
}

// The posts stand at x = 2.4 to either side and slightly behind the board, ending at its middle
// where the board hides their tops. The roof's underside is at 4.19, just clear of the frame's top
// at 4.15.
void SignKit::Post(MeshKit& kit, glm::vec3 foot, glm::vec4 trim, Picture picture) {
    for (const float x : {-1.0f, 1.0f}) {
        kit.Box({foot + glm::vec3(x * (kBoard.x * 0.5f - 0.3f), kPostHeight * 0.5f, 0.12f)},
                {kPostSide, kPostHeight, kPostSide}, 0.04f, MeshKit::Color(Palette::kWood, 0.3f));
    }
    // A little roof over the board keeps it from reading as a bare panel.
    kit.Box({foot + glm::vec3(0, kPostHeight + kBoard.y * 0.5f + 0.22f, 0.05f)},
            {kBoard.x + 0.6f, 0.16f, 0.6f}, 0.05f, MeshKit::Color(Palette::kRoofRed, 0.1f));
    Draw(kit, Board(kit, foot + glm::vec3(0, kPostHeight, 0), trim), picture);
}

}  // namespace fw
