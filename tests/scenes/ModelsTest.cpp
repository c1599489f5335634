/*
 * Checks model meshes for cracks by counting directed edges. Each model in the table goes to
 * OpenEdges, which walks its triangles, turns corner positions into grid points with Snap and
 * keeps a running balance for each directed edge. In a closed mesh whose neighbouring faces agree
 * on winding, every balance ends at zero. The result depends on the index order of each triangle
 * as well as on where its corners lie.
 */
#include "scenes/Models.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "scenes/AnimalKit.h"
#include "scenes/BuildingModels.h"
#include "scenes/PlaceModels.h"

namespace fw {
namespace {

using Animal = AnimalKit::Animal;
using Part = AnimalKit::Part;

using Kind = BuildingModels::Kind;
using Point = std::tuple<long, long, long>;

// Positions to a millimetre grid, so the copies of a corner that flat shading makes (one per
// face) count as one point.
Point Snap(glm::vec3 p) {
    // Whole numbers compare exactly, which a map key needs. Rounding goes to the nearest
    // millimetre, so 0.2504 and 0.2496 both become 250.
    const auto mm = [](float v) { return std::lround(v * 1000.0f); };
    return {mm(p.x), mm(p.y), mm(p.z)};
}

// Edges that are not met by the same edge the other way round: each one is a crack or a hole
// through which the sky shows (faces are drawn one side only), or a face turned inside out.
int OpenEdges(const Mesh& mesh) {
    // Keyed by start and end point, so a to b and b to a are separate entries with opposite
    // balances.
    std::map<std::pair<Point, Point>, int> edges;
    const auto& v = mesh.Vertices();
    const auto& index = mesh.Indices();
    // Three indices make a triangle. Writing the bound as i + 2 keeps an empty index list, or a
    // leftover of one or two indices, from being read past its end.
    for (std::size_t i = 0; i + 2 < index.size(); i += 3) {
        for (int side = 0; side < 3; ++side) {
            const Point a = Snap(v[index[i + side]].position);
            const Point b = Snap(v[index[i + (side + 1) % 3]].position);
            // A side shorter than the grid can snap to a single point. It has no direction left to
            // match, so it is passed over.
            if (a != b) {
                // Two triangles sharing a side run along it in opposite directions: the first
                // leaves a to b at +1, the second brings it back to 0. If one of them is flipped,
                // both run a to b and the balance reaches 2.
                ++edges[{a, b}];
                --edges[{b, a}];
            }
        }
    }
    int open = 0;
    for (const auto& [edge, balance] : edges) {
        // Every unmatched edge also stands as a negative under its reverse, so adding up the
        // positive side counts it once. A lone triangle gives 3.
        open += balance > 0 ? balance : 0;
    }
    return open;
}

TEST(ModelsTest, EveryModelIsClosedAndWoundOutward) {
    // The name is just the label printed on failure. A new model needs a row here to be checked.
    const struct {
        const char* name;
        MeshRef mesh;
    } cases[] = {
        {"tractor", Models::TractorBody()},
        {"wheel", Models::Wheel()},
        {"harvester", Models::HarvesterBody()},
        {"harvester cab", Models::HarvesterCab()},
        {"grain tank", Models::GrainTank()},
        {"unloader", Models::Unloader()},
        {"grain heap", Models::GrainHeap()},
        {"reel", Models::Reel()},
        {"header", Models::Header()},
        {"plough", Models::Plough()},
        {"seeder", Models::Seeder()},
        {"spreader", Models::Spreader()},
        {"trailer", Models::Trailer()},
        {"water tank", Models::WaterTank()},
        {"tanker's chassis", Models::TankerChassis()},
        {"sprayer", Models::Sprayer()},
        {"spray boom", Models::SprayBoom()},
        {"plucker", Models::Plucker()},
        {"onion elevator", Models::OnionElevator()},
        {"onion heap", Models::OnionHeap()},
        {"farmer", Models::FarmerBody()},
        {"farmer's head", Models::FarmerHead()},
        {"farmer's arm", Models::FarmerArm()},
        {"farmer's leg", Models::FarmerLeg()},
        {"furrows", Models::Furrows()},
        {"sown rows", Models::SownRows()},
        {"stubble", Models::Stubble()},
        {"lifted onion tops", Models::LiftedTops()},
        {"young plants", Models::Sprouts()},
        {"wheat", Models::RipeCrop(1)},
        {"rice", Models::RipeCrop(2)},
        {"sunflowers", Models::RipeCrop(3)},
        {"onions", Models::RipeCrop(4)},
        {"cotton", Models::RipeCrop(5)},
        {"cow", AnimalKit::Whole(Animal::Cow)},
        {"cow's body", AnimalKit::PartOf(Animal::Cow, Part::Body)},
        {"cow's head", AnimalKit::PartOf(Animal::Cow, Part::Head)},
        {"cow's leg", AnimalKit::PartOf(Animal::Cow, Part::Leg)},
        {"bank", BuildingModels::Of(Kind::Bank)},
        {"farm shop", BuildingModels::Of(Kind::FarmShop)},
        {"vehicle shop", BuildingModels::Of(Kind::VehicleShop)},
        {"barn", BuildingModels::Of(Kind::Barn)},
        {"shed", BuildingModels::Of(Kind::Shed)},
        {"market", BuildingModels::Of(Kind::Market)},
        {"silo", BuildingModels::Of(Kind::Silo)},
        {"fuel pump", BuildingModels::FuelPump()},
        {"fuel canopy", BuildingModels::FuelCanopy()},
        {"wash bay", BuildingModels::WashBay()},
        {"market awning", BuildingModels::MarketAwning()},
        {"market sign", BuildingModels::MarketSign()},
        {"windmill", BuildingModels::Windmill()},
        {"windmill's sails", BuildingModels::WindmillRotor()},
        {"leafy tree", BuildingModels::LeafyTree()},
        {"pine", BuildingModels::Pine()},
        {"round tree", BuildingModels::RoundTree()},
        {"hedge", BuildingModels::Hedge()},
        {"dairy", BuildingModels::Of(Kind::Dairy)},
        {"workshop", BuildingModels::Of(Kind::Workshop)},
        {"hen house", BuildingModels::Of(Kind::HenHouse)},
        {"pasture", PlaceModels::Of(PlaceModels::Kind::Pasture)},
        {"sheep pen", PlaceModels::Of(PlaceModels::Kind::SheepPen)},
        {"sheepfold", PlaceModels::Of(PlaceModels::Kind::SheepFold)},
        {"wood", PlaceModels::Of(PlaceModels::Kind::Wood)},
        {"plucker's yard", PlaceModels::Of(PlaceModels::Kind::PluckerYard)},
        {"sheep", AnimalKit::Whole(Animal::Sheep)},
        {"sheep's body", AnimalKit::PartOf(Animal::Sheep, Part::Body)},
        {"sheep's head", AnimalKit::PartOf(Animal::Sheep, Part::Head)},
        {"sheep's leg", AnimalKit::PartOf(Animal::Sheep, Part::Leg)},
        {"hen", AnimalKit::Whole(Animal::Hen)},
        {"hen's body", AnimalKit::PartOf(Animal::Hen, Part::Body)},
        {"hen's head", AnimalKit::PartOf(Animal::Hen, Part::Head)},
        {"hen's leg", AnimalKit::PartOf(Animal::Hen, Part::Leg)},
    };
    for (const auto& c : cases) {
        // A null mesh ends the test here, before it is dereferenced below. An open mesh is merely
        // recorded, so one run reports all the models that leak.
        ASSERT_TRUE(c.mesh) << c.name;
        EXPECT_EQ(OpenEdges(*c.mesh), 0) << c.name;
    }
}

}  // namespace
}  // namespace fw
