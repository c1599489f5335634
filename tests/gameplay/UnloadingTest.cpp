#include <glm/common.hpp>
#include <glm/mat4x4.hpp>

#include "gameplay/FieldDriver.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace fw {
namespace {

using UnloadingTest = FieldDriver;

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

// The harvest in, the harvester empties its tank in view: no grain and no trolley while it cuts,
// then the trolley drawn up alongside and a stream falling only into its bed for a while, and
// nothing once the tank is empty.
TEST_F(UnloadingTest, GrainPoursIntoTheTrolleyOnlyOnceTheHarvestIsIn) {
    Play({{"Mission", 1}, {"Level", 6}});
    GameObject* harvester = controller->realHarvester;
    const ParticleSystem& stream =
        *harvester->Find("UnloaderPivot/Spout/GrainStream")->GetComponent<ParticleSystem>();
    const GameObject& trolley = *game.Find("StandbyTrolley");
    ASSERT_TRUE(DriveToField(harvester, 1));
    ReadTheGuidelines();
    ASSERT_TRUE(Press("Canvas/GameplayPanel/HarvestorIgnition/IgnitionOff"));
    bool early = false;
    ASSERT_TRUE(Work(harvester, FarmWorld::CropSpots(1), [&] {
        if (Has("16Completed")) {
            return true;
        }
        early = early || stream.IsPlaying() || !stream.Particles().empty() || trolley.ActiveSelf();
        return false;
    }));
    EXPECT_FALSE(early) << "grain or the trolley before the harvest was in";

    game.Step();
    ASSERT_TRUE(trolley.ActiveSelf());
    const Bounds bed =
        BoundsOf(*trolley.Find("Trailer/Load/Grain/Heap")->GetComponent<MeshRenderer>());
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

}  // namespace
}  // namespace fw
