/*
 * Renders a series of models one at a time in a small window and counts the shades each shows, so
 * that a model no richer than a plain box fails. The scene is built once with a camera, a light
 * and one model object, and each row of the table then changes that object's mesh, turn and paint
 * and moves the camera to suit. After one step the pixels are read back and reduced to two
 * numbers, the coarse colours seen and the pixels covered. Rows with a mesh must exceed the colour
 * limit, while the bare box must stay within it, which shows that the limit tells the two apart.
 * The whole run is done once for each graphics API.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "backends/sdl/DesktopSession.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Palette.h"
#include "platform/render/QualitySettings.h"
#include "scenes/AnimalKit.h"
#include "scenes/BuildingModels.h"
#include "scenes/Models.h"
#include "scenes/PlaceModels.h"
#include "support/ScreenEnvironment.h"

namespace fw {
namespace {

using Animal = AnimalKit::Animal;
using Part = AnimalKit::Part;

constexpr glm::ivec2 kWindow{320, 240};
// Serves both as the camera's clear colour and as the colour left out of the count, so the two
// can't drift apart.
const glm::vec4 kSky{0.53f, 0.75f, 0.92f, 1.0f};
const glm::vec3 kSunAngles{50.0f, 30.0f, 0.0f};
// A flat-shaded box shows at most three faces; a model worth the name shows many more shades.
constexpr std::size_t kFewColours = 12;
// Colours closer than this (per channel, of 255) count as one: antialiasing makes a few.
constexpr int kColourStep = 12;

using Kind = BuildingModels::Kind;

// The turn comes last and has a default, so rows for models that stand unturned leave it out; only
// the wheel gives one.
struct Case {
    const char* name;
    MeshRef mesh;  // null for a bare box, the placeholder a model must beat
    glm::vec4 paint;
    glm::vec3 euler{0.0f};  // as the model stands in the game
};

// The object names set here are the ones Show looks up and dereferences without a check, so a
// rename must be made in both. The white box is only a starting state, as Show sets mesh and
// colour before the first step.
void BuildStage(Scene& scene) {
    scene.CreateObject("Camera").AddComponent<Camera>().clearColor = kSky;
    scene.CreateObject("Sun").GetTransform().SetLocalEulerAngles(kSunAngles);
    scene.Find("Sun")->AddComponent<Light>();
    scene.CreateObject("Model").AddComponent<MeshRenderer>(
        PrimitiveMesh::Box, Material::Make("Paint", glm::vec4(1.0f)));
}

// Puts the case's model on the stage and frames its bounds from ahead, above and to the side.
void Show(Scene& scene, const Case& c) {
    const glm::vec3 centre = c.mesh ? c.mesh->BoundsCentre() : glm::vec3(0.0f);
    // Without a mesh there are no bounds to ask for, so the unit box's are given: centre at the
    // origin and half its diagonal, √3 / 2 = 0.866, rounded up.
    const float radius = c.mesh ? c.mesh->BoundsRadius() : 0.87f;
    Transform& camera = scene.Find("Camera")->GetTransform();
    // The offset scales with the radius, so small and large models take up a similar part of the
    // picture. Its direction is about 1.86 long, which times 1.6 puts the camera some 3 radii from
    // the centre: about 2.6 units for the bare box.
    camera.SetPosition(centre + glm::vec3(1.0f, 0.7f, 1.4f) * radius * 1.6f);
    camera.LookAt(centre);
    GameObject& model = *scene.Find("Model");
    model.GetTransform().SetLocalEulerAngles(c.euler);
    auto& renderer = *model.GetComponent<MeshRenderer>();
    // Mesh and colour are written for each case, null included, because the object is reused and
    // would otherwise keep the look of the row before.
    renderer.model = c.mesh;
    renderer.SharedMaterial()->color = c.paint;
}

// Distinct colours of the pixels that are not sky, and how many pixels those are.
std::pair<std::size_t, std::size_t> Colours(const std::vector<std::uint8_t>& rgb) {
    std::set<std::uint32_t> seen;
    std::size_t covered = 0;
    // Rounds a channel to the nearest byte, as the picture holds it: 0.53 gives 135, 0.75 gives
    // 191 and 0.92 gives 235.
    const auto sky = [](float c) { return static_cast<int>(c * 255.0f + 0.5f); };
    // Adding to the index, rather than subtracting from the unsigned size, keeps an empty picture
    // from wrapping round; it yields zero for both counts.
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
        const int r = rgb[i], g = rgb[i + 1], b = rgb[i + 2];
        // The three channel differences are summed, so small rounding errors still pass as sky:
        // (137, 192, 236) is 4 away and skipped, (138, 193, 236) is 6 away and counted.
        if (std::abs(r - sky(kSky.r)) + std::abs(g - sky(kSky.g)) + std::abs(b - sky(kSky.b)) < 6) {
            continue;
        }
        ++covered;
        // Whole-number division sorts each channel into steps: 24 to 35 all become 2, and 36
        // starts step 3. The highest step is 255 / 12 = 21, so each fits its own eight bits of the
        // key.
        seen.insert(static_cast<std::uint32_t>((r / kColourStep) << 16 | (g / kColourStep) << 8 |
                                               (b / kColourStep)));
    }
    // Both numbers have the same type, so the compiler won't notice a swap; the test unpacks them
    // in this order.
    return {seen.size(), covered};
}

// Drawn on desktop OpenGL 3.3 and on OpenGL ES 3.0, as on a phone.
class ModelLookTest : public ::testing::TestWithParam<bool> {};

TEST_P(ModelLookTest, EveryModelShowsManyShadesWhereItStandsAndABareBoxDoesNot) {
    FW_REQUIRE_SCREEN();
    // A null mesh, not a row's name or place, is what selects the bare box's check below.
    const std::vector<Case> cases{
        {"bare box", nullptr, Palette::kMachineOrange},
        {"tractor", Models::TractorBody(), Palette::kTractorGreen},
        {"wheel", Models::Wheel(), Palette::kTyre, {0.0f, 0.0f, 90.0f}},
        {"harvester", Models::HarvesterBody(), Palette::kMachineRed},
        {"harvester cab", Models::HarvesterCab(), Palette::kGlass},
        {"grain tank", Models::GrainTank(), Palette::kMachineRed},
        {"unloader", Models::Unloader(), Palette::kMachineRed},
        {"grain heap", Models::GrainHeap(), Palette::kStraw},
        {"reel", Models::Reel(), Palette::kMachineRed},
        {"header", Models::Header(), Palette::kMachineRed},
        {"plough", Models::Plough(), Palette::kMachineOrange},
        {"seeder", Models::Seeder(), Palette::kMachineOrange},
        {"spreader", Models::Spreader(), Palette::kMachineOrange},
        {"trailer", Models::Trailer(), Palette::kMachineRed},
        {"tanker's chassis", Models::TankerChassis(), Palette::kMachineOrange},
        {"water tank", Models::WaterTank(), Palette::kMachineOrange},
        {"sprayer", Models::Sprayer(), Palette::kMachineOrange},
        {"spray boom", Models::SprayBoom(), Palette::kSteel},
        {"plucker", Models::Plucker(), Palette::kMachineRed},
        {"onion elevator", Models::OnionElevator(), Palette::kMachineRed},
        {"onion heap", Models::OnionHeap(), Palette::kCream},
        {"farmer", Models::FarmerBody(), Palette::kOveralls},
        {"farmer's head", Models::FarmerHead(), Palette::kOveralls},
        {"bank", BuildingModels::Of(Kind::Bank), Palette::kCream},
        {"farm shop", BuildingModels::Of(Kind::FarmShop), Palette::kCream},
        {"vehicle shop", BuildingModels::Of(Kind::VehicleShop), Palette::kCream},
        {"barn", BuildingModels::Of(Kind::Barn), Palette::kCream},
        {"shed", BuildingModels::Of(Kind::Shed), Palette::kCream},
        {"market", BuildingModels::Of(Kind::Market), Palette::kCream},
        {"silo", BuildingModels::Of(Kind::Silo), Palette::kCream},
        {"fuel pump", BuildingModels::FuelPump(), Palette::kMachineRed},
        {"fuel canopy", BuildingModels::FuelCanopy(), Palette::kMachineRed},
        {"wash bay", BuildingModels::WashBay(), Palette::kRoofBlue},
        {"market awning", BuildingModels::MarketAwning(), Palette::kCream},
        {"market sign", BuildingModels::MarketSign(), Palette::kCream},
        {"windmill", BuildingModels::Windmill(), Palette::kCream},
        {"windmill's sails", BuildingModels::WindmillRotor(), Palette::kCream},
        {"leafy tree", BuildingModels::LeafyTree(), Palette::kLeaves},
        {"pine", BuildingModels::Pine(), Palette::kLeaves},
        {"round tree", BuildingModels::RoundTree(), Palette::kLeaves},
        {"hedge", BuildingModels::Hedge(), Palette::kPine},
        {"furrows", Models::Furrows(), Palette::kSoil},
        {"stubble", Models::Stubble(), Palette::kSoil},
        {"lifted onion tops", Models::LiftedTops(), Palette::kSoil},
        {"young plants", Models::Sprouts(), Palette::kLeavesLight},
        {"wheat", Models::RipeCrop(1), Palette::kStraw},
        {"rice", Models::RipeCrop(2), Palette::kStraw},
        {"sunflowers", Models::RipeCrop(3), Palette::kAccent},
        {"onions", Models::RipeCrop(4), Palette::kRoofRed},
        {"cotton", Models::RipeCrop(5), Palette::kCloud},
        {"cow", AnimalKit::Whole(Animal::Cow), Palette::kCowWhite},
        {"cow's body", AnimalKit::PartOf(Animal::Cow, Part::Body), Palette::kCowWhite},
        {"cow's head", AnimalKit::PartOf(Animal::Cow, Part::Head), Palette::kCowWhite},
        {"dairy", BuildingModels::Of(Kind::Dairy), Palette::kCream},
        {"workshop", BuildingModels::Of(Kind::Workshop), Palette::kCream},
        {"hen house", BuildingModels::Of(Kind::HenHouse), Palette::kCream},
        {"pasture", PlaceModels::Of(PlaceModels::Kind::Pasture), Palette::kCream},
        {"sheep pen", PlaceModels::Of(PlaceModels::Kind::SheepPen), Palette::kCream},
        {"sheepfold", PlaceModels::Of(PlaceModels::Kind::SheepFold), Palette::kCream},
        {"wood", PlaceModels::Of(PlaceModels::Kind::Wood), Palette::kCream},
        {"plucker's yard", PlaceModels::Of(PlaceModels::Kind::PluckerYard), Palette::kCream},
        {"sheep", AnimalKit::Whole(Animal::Sheep), Palette::kCream},
        {"sheep's body", AnimalKit::PartOf(Animal::Sheep, Part::Body), Palette::kCream},
        {"sheep's head", AnimalKit::PartOf(Animal::Sheep, Part::Head), Palette::kCream},
        {"hen", AnimalKit::Whole(Animal::Hen), Palette::kCream},
        {"hen's body", AnimalKit::PartOf(Animal::Hen, Part::Body), Palette::kCream},
        {"hen's head", AnimalKit::PartOf(Animal::Hen, Part::Head), Palette::kCream},
    };
    SceneRegistry scenes;
    scenes.Register("stage", BuildStage);
    // Declared ahead of the session, which is given a plain pointer to it, so that it is destroyed
    // after the session.
    MemoryPreferenceStore prefs;
    DesktopSession::Config config;
    config.windowSize = kWindow;
    config.prefs = &prefs;
    config.gles = GetParam();
    DesktopSession session(scenes, config);
    // A failed open ends the test here, as everything below needs the engine and its scene.
    ASSERT_EQ(session.Open("stage"), DesktopSession::Status::Ok) << session.Error();
    session.GetEngine().System<QualitySettings>()->SetQualityLevel(QualitySettings::Medium);
    for (const Case& c : cases) {
        // The order matters: the stage is changed before the step that draws it, and the pixels
        // are read before Present, since swapping buffers may leave the drawn one undefined.
        Show(session.GetEngine().ActiveScene(), c);
        session.PumpEvents();
        session.Step(1.0f / 64.0f);
        const auto [colours, covered] = Colours(session.ReadPixels());
        session.Present();
        // Guards the colour checks against an empty picture, which has 0 colours and would let the
        // bare box pass. The bar is about 1% of the window's 76,800 pixels.
        EXPECT_GT(covered, 800u) << c.name << " fills a good part of its frame";
        if (c.mesh) {
            // Strictly more, so a model needs at least 13 coarse colours; exactly 12 still counts
            // as a bare box.
            EXPECT_GT(colours, kFewColours) << c.name;
        } else {
            EXPECT_LE(colours, kFewColours) << "a bare box shows only its faces";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothApis, ModelLookTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& api) {
                             // These become the last part of each test's name, where GoogleTest
                             // accepts only letters, digits and underscores and needs each to be
                             // unique, hence no dots in the versions.
                             return api.param ? "OpenGlEs30" : "OpenGl33";
                         });

}  // namespace
}  // namespace fw
