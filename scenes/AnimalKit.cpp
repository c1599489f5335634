/*
 * Models three farm animals from simple shapes and places them in a scene. Each breed joins three
 * drawing functions to its joints and its manner, and both ways of building go through that one
 * table. The whole model draws every part at its joint into a single mesh; the live animal draws
 * each part about the origin and hangs it on an object of its own at the joint, so that AnimalIdle
 * can move it. Meshes are built once and shared, while joints and manner are read again for each
 * animal placed.
 */
#include "scenes/AnimalKit.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "gameplay/AnimalIdle.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshKit.h"
#include "platform/render/Palette.h"
#include "scenes/WorldKit.h"

namespace fw {

namespace {

using Animal = AnimalKit::Animal;
using Part = AnimalKit::Part;
using Look = MeshKit::Look;

// Where the head and the legs join the body, from the animal's foot.
struct Joints {
    glm::vec3 neck;
    std::vector<glm::vec3> hips;  // front left, front right, back left, back right
};

// Hip heights match the leg lengths. A cow's hoof ends 0.64 below the hip, and the hip is 0.64 up,
// so the foot meets the ground; change one and the other must follow.
const Joints kCowJoints{
    {0, 1.15f, 0.65f},
    {{-0.22f, 0.64f, 0.5f}, {0.22f, 0.64f, 0.5f}, {-0.22f, 0.64f, -0.5f}, {0.22f, 0.64f, -0.5f}}};
const Joints kSheepJoints{
    {0, 0.95f, 0.45f},
    {{-0.18f, 0.41f, 0.3f}, {0.18f, 0.41f, 0.3f}, {-0.18f, 0.41f, -0.3f}, {0.18f, 0.41f, -0.3f}}};
// Two hips only, and the loops over hips therefore draw or place two legs for a hen.
const Joints kHenJoints{{0, 0.45f, 0.12f}, {{-0.07f, 0.18f, 0}, {0.07f, 0.18f, 0}}};

// How each animal feeds and walks.
struct Manner {
    float walkSpeed;
    float feedSeconds;
    float headDown;
    float bite;
    float bitesPerSecond;
    float stridesPerSecond;
    float legSwing;
};

// The numbers are matched to Manner's fields by position, and all are floats, so reordering the
// fields would mix them up without an error.
constexpr Manner kCowManner{0.35f, 6.0f, 55.0f, 6.0f, 1.1f, 1.2f, 20.0f};
constexpr Manner kSheepManner{0.4f, 4.5f, 45.0f, 8.0f, 1.6f, 1.8f, 24.0f};
constexpr Manner kHenManner{0.55f, 2.2f, 50.0f, 22.0f, 3.2f, 3.0f, 30.0f};

// A look with its own colour, which the material's coat colour does not replace as it does for
// MeshKit::Paint.
Look Fixed(glm::vec4 colour, float occlusion) {
    return MeshKit::Color(colour, occlusion);
}

// Each part is drawn about its joint, at `o` in the kit: the body about the foot, the head about
// the neck, a leg about its hip.
void CowBody(MeshKit& kit, glm::vec3 o) {
    const Look coat = MeshKit::Paint(0.3f);
    const Look patch = Fixed(Palette::kCowPatch, 0.2f);
    kit.Box({o + glm::vec3(0, 0.95f, 0)}, {0.72f, 0.66f, 1.4f}, 0.16f, coat);
    // The patches lie on the coat rather than in it: the body's side is at 0.36, and a patch 0.02
    // thick centred at 0.37 spans 0.36 to 0.38.
    kit.Box({o + glm::vec3(0.37f, 1.05f, 0.15f)}, {0.02f, 0.38f, 0.5f}, 0.0f, patch);
    kit.Box({o + glm::vec3(-0.37f, 0.95f, -0.3f)}, {0.02f, 0.32f, 0.42f}, 0.0f, patch);
    kit.Box({o + glm::vec3(0, 1.29f, -0.2f)}, {0.4f, 0.02f, 0.45f}, 0.0f, patch);
    kit.Cylinder({o + glm::vec3(0, 0.85f, -0.75f), {-20.0f, 0, 0}}, 0.025f, 0.02f, 0.6f, 4, coat);
}

void CowHead(MeshKit& kit, glm::vec3 o) {
    const Look coat = MeshKit::Paint(0.3f);
    const Look patch = Fixed(Palette::kCowPatch, 0.2f);
    kit.Box({o + glm::vec3(0, 0.05f, 0.21f), {15.0f, 0, 0}}, {0.4f, 0.42f, 0.48f}, 0.1f, coat);
    kit.Box({o + glm::vec3(0, -0.05f, 0.47f), {15.0f, 0, 0}}, {0.34f, 0.22f, 0.1f}, 0.05f,
            Fixed(Palette::kSkin, 0.1f));
    // The sign of x mirrors both the place and the tilt, so one pass draws the horn and ear of
    // each side.
    for (const float x : {-1.0f, 1.0f}) {
        kit.Cylinder({o + glm::vec3(x * 0.2f, 0.32f, 0.15f), {0, 0, x * -50.0f}}, 0.035f, 0.015f,
                     0.2f, 5, Fixed(Palette::kCream, 0.0f));
        kit.Box({o + glm::vec3(x * 0.26f, 0.18f, 0.13f), {0, 0, x * -20.0f}}, {0.16f, 0.06f, 0.1f},
                0.0f, patch);
    }
}

void CowLeg(MeshKit& kit, glm::vec3 o) {
    kit.Cylinder({o + glm::vec3(0, -0.31f, 0)}, 0.08f, 0.07f, 0.62f, 6, MeshKit::Paint(0.3f));
    // The hoof is a little wider than the leg's lower end and overlaps it, reaching from 0.56 to
    // 0.64 below the hip.
    kit.Cylinder({o + glm::vec3(0, -0.6f, 0)}, 0.08f, 0.08f, 0.08f, 6,
                 Fixed(Palette::kCowPatch, 0.2f));
}

void SheepBody(MeshKit& kit, glm::vec3 o) {
    const Look wool = Fixed(Palette::kCloud, 0.35f);
    // The third value in the braces is a scale, so this ball of radius 0.5 becomes a body 0.9
    // wide, 0.8 high and 1.2 long.
    kit.Ball({o + glm::vec3(0, 0.75f, 0), {}, {0.9f, 0.8f, 1.2f}}, 0.5f, 8, wool);
    kit.Ball({o + glm::vec3(0.15f, 0.95f, 0.25f), {0, 30.0f, 0}}, 0.3f, 7, wool);
    kit.Ball({o + glm::vec3(-0.15f, 0.95f, -0.25f), {0, 10.0f, 0}}, 0.3f, 7, wool);
}

void SheepHead(MeshKit& kit, glm::vec3 o) {
    const Look wool = Fixed(Palette::kCloud, 0.35f);
    const Look face = Fixed(Palette::kCowPatch, 0.2f);
    kit.Box({o + glm::vec3(0, 0, 0.17f), {20.0f, 0, 0}}, {0.3f, 0.34f, 0.36f}, 0.08f, face);
    kit.Ball({o + glm::vec3(0, 0.17f, 0.1f)}, 0.18f, 6, wool);
    for (const float x : {-1.0f, 1.0f}) {
        kit.Box({o + glm::vec3(x * 0.2f, 0.1f, 0.13f), {0, 0, x * -30.0f}}, {0.18f, 0.06f, 0.08f},
                0.0f, face);
    }
}

void SheepLeg(MeshKit& kit, glm::vec3 o) {
    // Reaches 0.42 below a hip that is 0.41 up, so the foot sinks 0.01 into the ground and shows
    // no gap.
    kit.Cylinder({o + glm::vec3(0, -0.21f, 0)}, 0.06f, 0.05f, 0.42f, 5,
                 Fixed(Palette::kCowPatch, 0.2f));
}

void HenBody(MeshKit& kit, glm::vec3 o) {
    const Look feathers = Fixed(Palette::kHenWhite, 0.3f);
    kit.Ball({o + glm::vec3(0, 0.35f, 0), {}, {0.85f, 0.8f, 1.1f}}, 0.22f, 8, feathers);
    kit.Box({o + glm::vec3(0, 0.45f, -0.2f), {-40.0f, 0, 0}}, {0.12f, 0.2f, 0.1f}, 0.02f, feathers);
}

void HenHead(MeshKit& kit, glm::vec3 o) {
    const Look comb = Fixed(Palette::kComb, 0.0f);
    kit.Ball({o + glm::vec3(0, 0.1f, 0.05f)}, 0.11f, 7, Fixed(Palette::kHenWhite, 0.3f));
    kit.Box({o + glm::vec3(0, 0.22f, 0.06f)}, {0.04f, 0.08f, 0.12f}, 0.0f, comb);
    kit.Box({o + glm::vec3(0, 0.05f, 0.14f)}, {0.04f, 0.06f, 0.04f}, 0.0f, comb);
    // Turned by 90 degrees about x, the cylinder points along +z, and its second radius of 0 makes
    // it a cone with the tip in front.
    kit.Cylinder({o + glm::vec3(0, 0.1f, 0.18f), {90.0f, 0, 0}}, 0.04f, 0.0f, 0.1f, 4,
                 Fixed(Palette::kBeak, 0.0f));
}

void HenLeg(MeshKit& kit, glm::vec3 o) {
    kit.Cylinder({o + glm::vec3(0, -0.09f, 0)}, 0.02f, 0.02f, 0.18f, 4,
                 Fixed(Palette::kBeak, 0.1f));
}

using Drawing = void (*)(MeshKit&, glm::vec3);

// Everything that makes one animal: its parts, its joints and its manner.
struct Breed {
    // Indexed by the value of Part, so the order here must stay that of the enum.
    std::array<Drawing, 3> parts;  // body, head, leg
    // References to the constants above, which live as long as the program; a temporary must not
    // be bound here.
    const Joints& joints;
    const Manner& manner;
};

const Breed& BreedOf(Animal animal) {
    // One row for each Animal, in the enum's order, since the value itself is the index.
    static const Breed breeds[] = {{{CowBody, CowHead, CowLeg}, kCowJoints, kCowManner},
                                   {{SheepBody, SheepHead, SheepLeg}, kSheepJoints, kSheepManner},
                                   {{HenBody, HenHead, HenLeg}, kHenJoints, kHenManner}};
    return breeds[static_cast<std::size_t>(animal)];
}

MeshRef BuildWhole(Animal animal) {
    const Breed& breed = BreedOf(animal);
    const auto [body, head, leg] = breed.parts;
    const Joints& joints = breed.joints;
    MeshKit kit;
    body(kit, glm::vec3(0.0f));
    head(kit, joints.neck);
    // The same leg drawing serves each hip, so the number of legs comes from the joints alone.
    for (const glm::vec3 hip : joints.hips) {
        leg(kit, hip);
    }
    return kit.Build();
}

MeshRef BuildPart(Animal animal, Part part) {
    MeshKit kit;
    // Drawn about the origin, which puts the joint at the mesh's own origin: turning the part's
    // object then swings it about the neck or hip.
    BreedOf(animal).parts[static_cast<std::size_t>(part)](kit, glm::vec3(0.0f));
    return kit.Build();
}

// Both counts must grow with their enums, as they size the tables that the enum values index.
constexpr std::size_t kAnimals = 3;
constexpr std::size_t kParts = 3;

// Each animal its own seed, from its name and its spot, so a herd does not move as one.
std::uint32_t SeedOf(const std::string& name, glm::vec3 at) {
    // The two factors differ so that swapping x and z changes the result: (1, 2) gives 131 + 1954
    // = 2085, while (2, 1) gives 262 + 977 = 1239.
    const auto spot = static_cast<std::int64_t>(std::lround(at.x * 131.0f + at.z * 977.0f));
    return static_cast<std::uint32_t>(std::hash<std::string>{}(name)) ^
           static_cast<std::uint32_t>(spot & 0xffffffff);
}

}  // namespace

const MeshRef& AnimalKit::Whole(Animal animal) {
    // Built on the first call, all three at once, and kept. The entries must follow the order of
    // Animal.
    static const std::array<MeshRef, kAnimals> wholes{
        BuildWhole(Animal::Cow), BuildWhole(Animal::Sheep), BuildWhole(Animal::Hen)};
    return wholes[static_cast<std::size_t>(animal)];
}

const MeshRef& AnimalKit::PartOf(Animal animal, Part part) {
    static const std::array<std::array<MeshRef, kParts>, kAnimals> parts = [] {
        std::array<std::array<MeshRef, kParts>, kAnimals> built;
        for (std::size_t a = 0; a < kAnimals; ++a) {
            for (std::size_t p = 0; p < kParts; ++p) {
                built[a][p] = BuildPart(static_cast<Animal>(a), static_cast<Part>(p));
            }
        }
        return built;
    }();
    return parts[static_cast<std::size_t>(animal)][static_cast<std::size_t>(part)];
}

GameObject& AnimalKit::Alive(Scene& scene, GameObject& parent, const std::string& name,
                             Animal animal, const Home& home, const MaterialRef& coat) {
    GameObject& root = WorldKit::Group(scene, name, &parent, home.at, home.heading);
    // The scale sits on the root, so the joints move with the parts: at 1.2 a cow's neck stands at
    // 1.15 * 1.2 = 1.38.
    root.GetTransform().SetLocalScale(glm::vec3(home.scale));
    WorldKit::Model(scene, root, "Body", PartOf(animal, Part::Body), coat, {});
    const Joints& joints = BreedOf(animal).joints;
    AnimalIdle& idle = root.AddComponent<AnimalIdle>();
    idle.head =
        &WorldKit::Model(scene, root, "Head", PartOf(animal, Part::Head), coat, {joints.neck})
             .Owner();
    // The index ties each leg object to its hip, in the order front left, front right, back left,
    // back right. For a hen only the first two entries are set.
    for (std::size_t i = 0; i < joints.hips.size(); ++i) {
        idle.legs[i] = &WorldKit::Model(scene, root, "Leg" + std::to_string(i),
                                        PartOf(animal, Part::Leg), coat, {joints.hips[i]})
                            .Owner();
    }
    const Manner& manner = BreedOf(animal).manner;
    idle.range = home.range;
    idle.walkSpeed = manner.walkSpeed;
    idle.feedSeconds = manner.feedSeconds;
    idle.headDown = manner.headDown;
    idle.bite = manner.bite;
    idle.bitesPerSecond = manner.bitesPerSecond;
    idle.stridesPerSecond = manner.stridesPerSecond;
    idle.legSwing = manner.legSwing;
    idle.seed = SeedOf(name, home.at);
    return root;
}

GameObject& AnimalKit::Hens(Scene& scene, GameObject& parent, const Flock& flock) {
    const MaterialRef feathers = Material::Make("Hen", Palette::kHenWhite);
    GameObject& hens = WorldKit::Group(scene, "Hens", &parent);
    for (std::size_t i = 0; i < flock.spots.size(); ++i) {
        // With a heading of 30 and a turn of 70 the hens face 30, 100 and 170 degrees. An empty
        // list of spots still returns the group, with no hens in it.
        const float heading = flock.heading + flock.turn * static_cast<float>(i);
        Alive(scene, hens, "Hen" + std::to_string(i), Animal::Hen,
              {flock.spots[i], heading, flock.range, flock.scale}, feathers);
    }
    return hens;
}

}  // namespace fw
