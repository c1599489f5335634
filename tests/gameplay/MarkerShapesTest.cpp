#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "gameplay/GameplayFixture.h"
#include "gameplay/GoalArrow.h"
#include "gameplay/MiniMap.h"
#include "platform/core/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"

namespace fw {
namespace {

class MarkerShapesTest : public GameplayFixture {
  protected:
    PrimitiveMesh MeshOf(const std::string& path) {
        GameObject* part = game.Find(path);
        return part ? part->GetComponent<MeshRenderer>()->mesh : PrimitiveMesh::Box;
    }
};

// A player who cannot tell the colours apart still tells the markers apart: in the world a
// checkpoint is a hoop on the ground, a route step a flat arrow on the ground, the goal a standing
// arrow with a shaft, a drop place a ring with a flag; on the screen the edge arrow is an arrow,
// and the map draws points as dots, the goal as a target and the vehicle as an arrow.
TEST_F(MarkerShapesTest, CheckpointsGoalsAndArrowsDifferByShapeAsWellAsColour) {
    Play();
    const std::set<std::pair<PrimitiveMesh, PrimitiveMesh>> world{
        {MeshOf("Routes/Mission1Waypoints/Checkpoints/CheckPoint0/Ring"), PrimitiveMesh::Box},
        {MeshOf("Routes/Mission1Waypoints/Marker0/Arrow"), PrimitiveMesh::Box},
        {MeshOf("GoalMarker/Bob/Spin/Head"), MeshOf("GoalMarker/Bob/Spin/Shaft")},
    };
    EXPECT_EQ(world.size(), 3u);
    EXPECT_NE(game.Find("Routes/Mission1Waypoints/Checkpoints/CheckPoint0/Ring")
                  ->GetComponent<MeshRenderer>()
                  ->model,
              nullptr)
        << "the hoop is a built model, not a primitive";
    EXPECT_EQ(MeshOf("GoalMarker/Bob/Spin/Head"), PrimitiveMesh::Cone);
    EXPECT_EQ(MeshOf("GoalMarker/Bob/Spin/Shaft"), PrimitiveMesh::Cylinder);

    const MiniMap& map = *game.Find("Canvas/GameplayPanel/MiniMap")->GetComponent<MiniMap>();
    const std::set<std::string> mapShapes{map.pointDots.front()->sprite, map.goalDot->sprite,
                                          map.vehicleDot->sprite};
    EXPECT_EQ(mapShapes.size(), 3u) << "points, goal and vehicle each a shape of their own";
    EXPECT_EQ(map.goalDot->sprite, "IconGoal");
    const Image& edge =
        *game.Find("Canvas/GameplayPanel/Guidance")->GetComponent<GoalArrow>()->arrow;
    EXPECT_EQ(edge.sprite, "ArrowRight");
    EXPECT_EQ(mapShapes.count(edge.sprite), 0u);
}

}  // namespace
}  // namespace fw
