#include <gtest/gtest.h>

#include <glm/mat4x4.hpp>
#include <string>

#include "gameplay/FieldDriver.h"
#include "gameplay/GameplayFixture.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "scenes/FarmWorld.h"
#include "scenes/Models.h"

namespace fw {
namespace {

const char* const kField = "WheatField";
constexpr int kStrips = 5;
constexpr int kPieces = 15;
const char* const kCrops[] = {"Wheat", "Rice", "Sunflower", "Onions", "Cotton"};

const MeshRenderer& Strip(HeadlessGame& game, int row) {
    return *game.Find(std::string(kField) + "/Strip" + std::to_string(row))
                ->GetComponent<MeshRenderer>();
}

int StubbleShown(HeadlessGame& game) {
    int shown = 0;
    for (int p = 0; p < kPieces; ++p) {
        shown += game.IsActive(std::string(kField) + "/Stubble/Stubble" + std::to_string(p));
    }
    return shown;
}

// Each level of the wheat mission opens on the ground the levels before it left: bare soil
// to plough, furrows to sow, sown rows until the crop is ripe over them, and stubble once the
// crop is sold.
TEST(FieldStageTest, EachLevelOpensOnTheGroundTheLevelsBeforeItLeft) {
    enum class Ground { Bare, Furrows, Sown };
    const struct {
        int level;
        Ground ground;
        bool stubble;
    } cases[] = {
        {1, Ground::Bare, false}, {2, Ground::Furrows, false}, {3, Ground::Sown, false},
        {4, Ground::Sown, false}, {5, Ground::Sown, false},    {6, Ground::Bare, false},
        {7, Ground::Bare, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        ScriptedAdSdk ads;
        OwnPlay play(ads);
        ASSERT_TRUE(play.Boot({{"Mission", 1}, {"Level", c.level}}));
        for (int row = 0; row < kStrips; ++row) {
            const MeshRenderer& strip = Strip(play.game, row);
            EXPECT_EQ(strip.enabled, c.ground != Ground::Bare);
            if (c.ground != Ground::Bare) {
                EXPECT_EQ(strip.model,
                          c.ground == Ground::Sown ? Models::SownRows() : Models::Furrows());
            }
        }
        EXPECT_EQ(StubbleShown(play.game), c.stubble ? kPieces : 0);
    }
}

// Chores are played on the farm, not in the field: the field keeps its bare ground.
TEST(FieldStageTest, AChoreLeavesTheFieldAsItIs) {
    ScriptedAdSdk ads;
    OwnPlay play(ads);
    ASSERT_TRUE(play.Boot({{"Mission", 1}, {"Level", 7}, {"FC", 1}}));
    EXPECT_FALSE(Strip(play.game, 0).enabled);
    EXPECT_EQ(StubbleShown(play.game), 0);
}

// The corners of a model's box of vertices, in the world.
std::vector<glm::vec3> Corners(const MeshRenderer& renderer) {
    glm::vec3 lo(1e9f), hi(-1e9f);
    for (const Mesh::Vertex& v : renderer.model->Vertices()) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    const glm::mat4 world = renderer.Owner().GetTransform().LocalToWorld();
    std::vector<glm::vec3> corners;
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 local{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
        corners.emplace_back(world * glm::vec4(local, 1.0f));
    }
    return corners;
}

// Cutting a piece of the crop leaves stubble where it stood and nowhere else, all of it on the
// field's soil, not on the grass round it.
TEST(FieldStageTest, CuttingTheCropLeavesStubbleWhereItStoodInsideTheField) {
    for (int mission = 1; mission <= FarmWorld::kMissions; ++mission) {
        SCOPED_TRACE("mission " + std::to_string(mission));
        ScriptedAdSdk ads;
        OwnPlay play(ads);
        ASSERT_TRUE(play.Boot({{"Mission", mission}, {"Level", 6}}));
        const std::string name = kCrops[mission - 1];
        GameObject& crop = *play.game.Find(name + "Field/Harvesting" + name);
        ASSERT_TRUE(crop.ActiveInHierarchy());
        const std::vector<GameObject*> pieces = crop.Children();
        ASSERT_EQ(pieces.size(), static_cast<std::size_t>(kPieces));
        GameObject& stubble = *crop.Parent()->Find("Stubble");
        const std::vector<GameObject*> left = stubble.Children();
        for (const GameObject* piece : left) {
            EXPECT_FALSE(piece->ActiveSelf());
        }
        // The harvester's cutter takes a piece as it passes.
        pieces[3]->SetActive(false);
        play.game.Step(1);
        for (std::size_t p = 0; p < left.size(); ++p) {
            EXPECT_EQ(left[p]->ActiveSelf(), p == 3) << "piece " << p;
        }
        const glm::vec3 centre = FarmWorld::FieldCentre(mission);
        const glm::vec3 half = FarmWorld::kFieldSize * 0.5f;
        for (const GameObject* piece : left) {
            for (const glm::vec3 corner : Corners(*piece->GetComponent<MeshRenderer>())) {
                EXPECT_LE(std::abs(corner.x - centre.x), half.x) << piece->Name();
                EXPECT_LE(std::abs(corner.z - centre.z), half.z) << piece->Name();
                EXPECT_GE(corner.y, -0.01f) << piece->Name();
            }
        }
    }
}

using SowingTest = FieldDriver;

// Sowing turns the furrows the seeder crosses into sown rows and leaves the rest ploughed.
TEST_F(SowingTest, TheSeederSowsTheStripsItCrosses) {
    Play({{"Mission", 2}, {"Level", 2}});
    ASSERT_NO_FATAL_FAILURE(HitchTheSeederAndReachTheField());
    ASSERT_TRUE(Press("Canvas/GameplayPanel/TractorHandle/LeverUp"));
    const std::vector<glm::vec3> spots = FarmWorld::CheckpointSpots(2);
    ASSERT_TRUE(Work(controller->realTractor, {spots[0], spots[4]}, {}));
    const auto look = [&](int row) {
        return game.Find("RiceField/Strip" + std::to_string(row))->GetComponent<MeshRenderer>();
    };
    EXPECT_EQ(look(0)->model, Models::SownRows());
    EXPECT_EQ(look(4)->model, Models::Furrows());
    EXPECT_TRUE(look(4)->enabled);
}

class PloughingTest : public FieldDriver {
  protected:
    void HitchThePlough() {
        GameObject* plough = controller->plough;
        ASSERT_TRUE(DriveIntoMachine(FarmWorld::kPloughSpot));
        ASSERT_TRUE(Press("Canvas/AttachMachinePanel/Close"));
        ASSERT_TRUE(DriveOnto(FarmWorld::kPloughSpot,
                              [&] { return plough->Parent() == controller->realTractor; }));
    }
    const MeshRenderer& Furrows(int row) { return Strip(game, row); }
};

// The plough cuts furrows only with its lever lowered and in its own field: carried raised along a
// row it leaves the soil bare, lowered where it stands it ploughs the row it is on, and driven
// on lowered over the neighbouring field it leaves that one bare.
TEST_F(PloughingTest, ThePloughCutsFurrowsOnlyWhileLowered) {
    Play({{"Mission", 1}, {"Level", 1}});
    ASSERT_NO_FATAL_FAILURE(HitchThePlough());
    ASSERT_TRUE(DriveToField(controller->realTractor, 1));
    ReadTheGuidelines();
    const std::vector<glm::vec3> spots = FarmWorld::CheckpointSpots(1);
    Work(controller->realTractor, {spots[0], spots[4]}, {});
    EXPECT_FALSE(Furrows(0).enabled) << "raised, the plough left furrows";
    ASSERT_TRUE(Press("Canvas/GameplayPanel/TractorHandle/LeverUp"));
    EXPECT_TRUE(Furrows(0).enabled);
    for (int row = 1; row < kStrips; ++row) {
        EXPECT_FALSE(Furrows(row).enabled) << "row " << row;
    }
    const std::vector<glm::vec3> next = FarmWorld::CheckpointSpots(2);
    Work(controller->realTractor, {next[0], next[4]}, {});
    EXPECT_FALSE(game.Find("RiceField/Strip0")->GetComponent<MeshRenderer>()->enabled);
}

// A player who drives onto the field over its side, not through its gate, is met by the field's
// guidelines there, as at the gate.
TEST_F(PloughingTest, DrivingOntoTheFieldOverItsSideStartsTheWork) {
    Play({{"Mission", 1}, {"Level", 1}});
    ASSERT_NO_FATAL_FAILURE(HitchThePlough());
    const glm::vec3 centre = FarmWorld::FieldCentre(1);
    const float side = centre.x + FarmWorld::kFieldSize.x * 0.5f;
    // Along the lane to the gap beside the field, up it, then west over the field's edge.
    const glm::vec3 lane{0.0f, 0.0f, 40.0f};
    const glm::vec3 gap{side + 4.0f, 0.0f, 40.0f};
    Autopilot pilot = Pilot(controller->realTractor);
    pilot.Follow({lane, gap, {gap.x, 0.0f, centre.z}, {centre.x, 0.0f, centre.z}});
    const std::string guidelines = "Canvas/FieldGuidelinesPanel";
    pilot.Drive(game, 2.0f * kLeg, [&] { return game.IsActive(guidelines); });
    EXPECT_TRUE(game.IsActive(guidelines));
    EXPECT_GT(At(controller->realTractor).x, side - 3.0f) << "went round to the gate";
}

}  // namespace
}  // namespace fw
