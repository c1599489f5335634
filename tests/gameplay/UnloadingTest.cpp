#include <glm/common.hpp>
#include <glm/mat4x4.hpp>
#include <ostream>
#include <string>

#include "gameplay/FieldDriver.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "scenes/HaulingSetUp.h"

namespace fw {
namespace {

// A mission's harvest: what lifts the crop and where it pours from into which trolley.
struct Harvest {
    int mission;
    GameObject* GameController::*vehicle;
    const char* stream;
    const char* trolley;
};

void PrintTo(const Harvest& harvest, std::ostream* out) {
    *out << "mission " << harvest.mission;
}

class UnloadingTest : public FieldDriver, public ::testing::WithParamInterface<Harvest> {};

struct Bounds {
    glm::vec3 low{1e9f};
    glm::vec3 high{-1e9f};
};

// The world box round everything a renderer draws.
Bounds BoundsOf(const MeshRenderer& renderer) {
    Bounds b;
    const glm::mat4 world = renderer.Owner().GetTransform().LocalToWorld();
    for (const Mesh::Vertex& v : renderer.model->Vertices()) {
        const glm::vec3 at = glm::vec3(world * glm::vec4(v.position, 1.0f));
        b.low = glm::min(b.low, at);
        b.high = glm::max(b.high, at);
    }
    return b;
}

// Over the trolley's bed and no lower than its floor.
bool OverTheBed(const Bounds& bed, glm::vec3 p) {
    return p.x >= bed.low.x && p.x <= bed.high.x && p.z >= bed.low.z && p.z <= bed.high.z &&
           p.y >= bed.low.y;
}

// The harvest in, the harvester empties its tank in view (the onion plucker its elevator): no
// crop and no trolley while it lifts, then the trolley drawn up alongside and a stream of the
// crop just lifted falling only into its bed for a while, and nothing once it is empty. Each
// mission's harvest.
TEST_P(UnloadingTest, CropPoursIntoTheTrolleyOnlyOnceTheHarvestIsIn) {
    const int mission = GetParam().mission;
    const std::string completed = std::to_string(mission) + "6Completed";
    Play({{"Mission", mission}, {"Level", 6}});
    GameObject* harvester = controller->*GetParam().vehicle;
    const ParticleSystem& stream =
        *harvester->Find(GetParam().stream)->GetComponent<ParticleSystem>();
    const GameObject& trolley = *game.Find(GetParam().trolley);
    ASSERT_TRUE(DriveToField(harvester, mission));
    ReadTheGuidelines();
    ASSERT_TRUE(Press("Canvas/GameplayPanel/HarvestorIgnition/IgnitionOff"));
    bool early = false;
    ASSERT_TRUE(Work(harvester, FarmWorld::CropSpots(mission), [&] {
        if (Has(completed)) {
            return true;
        }
        early = early || stream.IsPlaying() || !stream.Particles().empty() || trolley.ActiveSelf();
        return false;
    }));
    EXPECT_FALSE(early) << "grain or the trolley before the harvest was in";

    game.Step();
    ASSERT_TRUE(trolley.ActiveSelf());
    const MeshRenderer& heap =
        *trolley.Find("Trailer/Load/Grain/Heap")->GetComponent<MeshRenderer>();
    EXPECT_EQ(heap.SharedMaterial()->color, HaulingSetUp::CropColour(mission));
    EXPECT_EQ(stream.color, HaulingSetUp::CropColour(mission));
    const Bounds bed = BoundsOf(heap);
    float poured = 0.0f;
    for (float t = 0.0f; t < 4.0f; t += HeadlessGame::kDefaultDelta) {
        game.Step();
        poured += stream.IsPlaying() ? HeadlessGame::kDefaultDelta : 0.0f;
        for (const ParticleSystem::Particle& grain : stream.Particles()) {
            ASSERT_TRUE(OverTheBed(bed, grain.position))
                << grain.position.x << ", " << grain.position.y << ", " << grain.position.z
                << " outside " << bed.low.x << ".." << bed.high.x << ", " << bed.low.y << ", "
                << bed.low.z << ".." << bed.high.z;
        }
    }
    EXPECT_GT(poured, 1.0f) << "seconds of grain";
    EXPECT_FALSE(stream.IsPlaying());
    EXPECT_TRUE(stream.Particles().empty()) << "the tank is empty";
}

constexpr const char* kGrain = "UnloaderPivot/Spout/GrainStream";
constexpr const char* kOnions = "PluckerMachine/ElevatorPivot/Spout/OnionStream";
INSTANTIATE_TEST_SUITE_P(
    Missions, UnloadingTest,
    ::testing::Values(Harvest{1, &GameController::realHarvester, kGrain, "StandbyTrolley"},
                      Harvest{2, &GameController::realHarvester, kGrain, "StandbyTrolley"},
                      Harvest{3, &GameController::realHarvester, kGrain, "StandbyTrolley"},
                      Harvest{4, &GameController::realTractor, kOnions, "OnionTrolley"},
                      Harvest{5, &GameController::realHarvester, kGrain, "StandbyTrolley"}));

}  // namespace
}  // namespace fw
