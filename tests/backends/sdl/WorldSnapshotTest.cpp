/*
 * Checks what a snapshot gathers from a running scene for drawing: the view, the sun, mesh
 * instances, trigger boxes, trails and particles. Each test boots a small scene in a headless
 * game, steps it, calls Collect and reads the results, so nothing is drawn. Changes to the scene
 * show only after another Collect. The pieces are placed so that each one is kept, sorted or
 * dropped for a single reason, and the expected counts depend on that layout.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "backends/sdl/WorldSnapshot.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "play/HeadlessGame.h"

namespace fw {
namespace {

// Shared by the pieces of both scenes and by all tests in the process, so a test that changes one
// must put it back. The alpha of 0.4 is what sends glass to the transparent lists.
const MaterialRef kSolid = Material::Make("Solid", {0.5f, 0.5f, 0.5f, 1.0f});
const MaterialRef kGlass = Material::Make("Glass", {0.5f, 0.7f, 1.0f, 0.4f});

// The position is relative to the parent, if there is one. Pieces start out with the solid
// material; callers use the returned object to change that or other settings.
GameObject& Piece(Scene& scene, const std::string& name, glm::vec3 position,
                  PrimitiveMesh mesh = PrimitiveMesh::Box, GameObject* parent = nullptr) {
    GameObject& object = scene.CreateObject(name, parent);
    object.GetTransform().SetLocalPosition(position);
    object.AddComponent<MeshRenderer>(mesh, kSolid);
    return object;
}

// A camera at the origin looking down +z, and pieces placed around it.
void BuildWorld(Scene& scene) {
    // Of the three cameras this one must be chosen. The spare has a lower depth, and the one with
    // the highest depth is switched off. The other two stand 50 units above and below, so a wrong
    // choice shows in the view's position.
    scene.CreateObject("Camera").AddComponent<Camera>();
    GameObject& spare = scene.CreateObject("SpareCamera");
    spare.GetTransform().SetLocalPosition({0.0f, 50.0f, 0.0f});
    spare.AddComponent<Camera>().depth = -1.0f;
    GameObject& off = scene.CreateObject("SwitchedOffCamera");
    off.GetTransform().SetLocalPosition({0.0f, -50.0f, 0.0f});
    off.AddComponent<Camera>().depth = 5.0f;
    off.GetComponent<Camera>()->enabled = false;
    // A quarter turn about x tips the forward axis from +z to straight down, which gives the sun
    // direction y = -1.
    scene.CreateObject("Sun").GetTransform().SetLocalEulerAngles({90.0f, 0.0f, 0.0f});
    scene.Find("Sun")->AddComponent<Light>().intensity = 2.0f;

    Piece(scene, "Near", {0.0f, 0.0f, 10.0f});
    Piece(scene, "Behind", {0.0f, 0.0f, -10.0f});
    // At 200 units it lies between the two draw distances used below, 120 and 250.
    Piece(scene, "Far", {0.0f, 0.0f, 200.0f}, PrimitiveMesh::Sphere);
    Piece(scene, "Glass", {2.0f, 0.0f, 10.0f}, PrimitiveMesh::Quad)
        .GetComponent<MeshRenderer>()
        ->SetMaterial(kGlass);
    Piece(scene, "NoShadow", {-2.0f, 0.0f, 10.0f}).GetComponent<MeshRenderer>()->castShadows =
        false;
    Piece(scene, "Off", {0.0f, 1.0f, 10.0f}).GetComponent<MeshRenderer>()->enabled = false;

    // Turned and unevenly scaled, so the wheel's world matrix is right only if it takes in its
    // parent's rotation and scale as well as its own position.
    GameObject& cart = Piece(scene, "Cart", {0.0f, 0.0f, 20.0f}, PrimitiveMesh::Cylinder);
    cart.GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    cart.GetTransform().SetLocalScale({2.0f, 1.0f, 3.0f});
    Piece(scene, "Wheel", {1.0f, 0.5f, 0.0f}, PrimitiveMesh::Cylinder, &cart);
    GameObject& shed = Piece(scene, "Shed", {0.0f, 0.0f, 12.0f});
    Piece(scene, "Door", {0.0f, 0.0f, 0.0f}, PrimitiveMesh::Cone, &shed);
    // Switching off the shed hides its door too. The door is the only cone, so a cone count of
    // zero proves it.
    shed.SetActive(false);

    GameObject& gate = scene.CreateObject("Gate");
    gate.GetTransform().SetLocalPosition({5.0f, 0.0f, 30.0f});
    // The centre is an offset from the gate, so the volume is centred on (5, 1, 30) and spans x 3
    // to 7, y 0 to 2 and z 29.5 to 30.5.
    auto& trigger = gate.AddComponent<BoxCollider>();
    trigger.SetTrigger(true);
    trigger.SetCenter({0.0f, 1.0f, 0.0f});
    trigger.SetSize({4.0f, 2.0f, 1.0f});
    gate.AddComponent<BoxCollider>();  // a solid one: not a trigger
}

class WorldSnapshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scenes.Register("world", BuildWorld);
        ASSERT_TRUE(game.Boot("world"));
        game.Step();
    }
    // Each call starts afresh: a second Collect in the same test expects counts of its own, not
    // sums.
    void Collect(float drawDistance) {
        snapshot.Collect(game.GetEngine(), {{1280, 720}, drawDistance});
    }
    // Adds up all detail levels, so a test need not know which level an object's distance picks.
    // Underlays are held apart and are not counted.
    std::size_t Count(PrimitiveMesh mesh) const {
        std::size_t total = 0;
        for (std::size_t detail = 0; detail < WorldSnapshot::kDetailLevels; ++detail) {
            const auto& b = snapshot.Mesh(mesh, detail);
            total += b.casters.size() + b.others.size() + b.transparent.size();
        }
        return total;
    }

    // Must be declared before the game, which is constructed from it. Scenes are registered only
    // later, in SetUp and in the tests, and Boot still finds them.
    SceneRegistry scenes;
    HeadlessGame game{scenes};
    WorldSnapshot snapshot;
};

TEST_F(WorldSnapshotTest, KeepsWhatTheCameraCanSeeWithinTheDrawDistance) {
    Collect(250.0f);
    ASSERT_TRUE(snapshot.GetView().found);
    EXPECT_EQ(snapshot.GetView().position, glm::vec3(0.0f))
        << "the enabled camera of highest depth";
    EXPECT_TRUE(snapshot.GetSun().found);
    EXPECT_NEAR(snapshot.GetSun().direction.y, -1.0f, 1e-5f);
    EXPECT_NEAR(snapshot.GetSun().color.r, 2.0f, 1e-5f);

    // Near, NoShadow and the shed's hidden pieces are boxes; only the first two are drawn.
    EXPECT_EQ(Count(PrimitiveMesh::Box), 2u);
    // Near casts a shadow and NoShadow doesn't, which is all that separates these two lists.
    EXPECT_EQ(snapshot.Mesh(PrimitiveMesh::Box).casters.size(), 1u);
    EXPECT_EQ(snapshot.Mesh(PrimitiveMesh::Box).others.size(), 1u);
    EXPECT_EQ(snapshot.Mesh(PrimitiveMesh::Quad).transparent.size(), 1u);
    EXPECT_EQ(Count(PrimitiveMesh::Sphere), 1u);
    EXPECT_EQ(Count(PrimitiveMesh::Cone), 0u);
    // Disabled renderers and inactive objects don't count as culled.
    EXPECT_EQ(snapshot.CulledInstances(), 1u) << "the box behind the camera";

    // Low quality's shorter reach drops the far sphere.
    Collect(120.0f);
    EXPECT_EQ(Count(PrimitiveMesh::Sphere), 0u);
    // The box behind the camera and now the sphere.
    EXPECT_EQ(snapshot.CulledInstances(), 2u);
}

TEST_F(WorldSnapshotTest, InstancesCarryTheObjectsWorldMatricesAndMaterials) {
    Collect(250.0f);
    const auto& cylinders = snapshot.Mesh(PrimitiveMesh::Cylinder).casters;
    ASSERT_EQ(cylinders.size(), 2u);
    for (const char* path : {"Cart", "Cart/Wheel"}) {
        const glm::mat4 expected = game.Find(path)->GetTransform().LocalToWorld();
        // The order of instances within a list is not promised here, so each expected matrix is
        // looked for among all of them, column by column with a small tolerance.
        const bool found =
            std::any_of(cylinders.begin(), cylinders.end(), [&](const auto& instance) {
                for (int c = 0; c < 4; ++c) {
                    if (glm::length(instance.model[c] - expected[c]) > 1e-4f) {
                        return false;
                    }
                }
                return true;
            });
        EXPECT_TRUE(found) << path;
    }
    EXPECT_EQ(cylinders.front().color, kSolid->color);

    // A material change shows in the next frame's snapshot.
    kSolid->emission = {0.2f, 0.0f, 0.0f};
    Collect(250.0f);
    EXPECT_EQ(snapshot.Mesh(PrimitiveMesh::Cylinder).casters.front().emission,
              glm::vec4(0.2f, 0.0f, 0.0f, 0.0f));
    // Other tests use the same material.
    kSolid->emission = glm::vec3(0.0f);
}

// A camera over the ground and a field, inside a barn's bounds, beside a pond and a stone.
void BuildGround(Scene& scene) {
    // The eye is at (0, 2, 0). The barn spans x -4 to 4, y -1 to 5 and z -1 to 7, so it does hold
    // the eye and stays out of the underlays only because it casts a shadow. The ground's top face
    // is at y = 0, just under the field and the pond.
    GameObject& camera = scene.CreateObject("Camera");
    camera.GetTransform().SetLocalPosition({0.0f, 2.0f, 0.0f});
    camera.AddComponent<Camera>();
    const struct {
        const char* name;
        PrimitiveMesh mesh;
        glm::vec3 position;
        glm::vec3 scale;
        bool castsShadows;
        const MaterialRef& material;
    } pieces[] = {
        {"Ground", PrimitiveMesh::Box, {0.0f, -0.5f, 0.0f}, {400.0f, 1.0f, 400.0f}, false, kSolid},
        {"Field", PrimitiveMesh::Plane, {0.0f, 0.01f, 10.0f}, {30.0f, 1.0f, 30.0f}, false, kSolid},
        {"Barn", PrimitiveMesh::Box, {0.0f, 2.0f, 3.0f}, {8.0f, 6.0f, 8.0f}, true, kSolid},
        {"Pond", PrimitiveMesh::Plane, {0.0f, 0.02f, 5.0f}, {20.0f, 1.0f, 20.0f}, false, kGlass},
        {"Stone", PrimitiveMesh::Box, {0.0f, 0.0f, 10.0f}, glm::vec3(1.0f), false, kSolid},
    };
    for (const auto& piece : pieces) {
        GameObject& object = Piece(scene, piece.name, piece.position, piece.mesh);
        object.GetTransform().SetLocalScale(piece.scale);
        auto& renderer = *object.GetComponent<MeshRenderer>();
        renderer.castShadows = piece.castsShadows;
        renderer.SetMaterial(piece.material);
    }
}

// A piece becomes an underlay only if it is opaque, casts no shadow and surrounds the eye. The
// barn, the pond and the stone each fail exactly one of these. The field, scaled to 30, sorts
// before the ground, scaled to 400.
TEST_F(WorldSnapshotTest, OpaqueShadowlessPiecesAroundTheEyeComeLastNarrowestFirst) {
    scenes.Register("ground", BuildGround);
    ASSERT_TRUE(game.Boot("ground"));
    game.Step();
    Collect(250.0f);
    const auto& underlays = snapshot.Underlays();
    ASSERT_EQ(underlays.size(), 2u);
    EXPECT_EQ(underlays[0].instance.model, game.Find("Field")->GetTransform().LocalToWorld())
        << "the field lies on the ground: drawn first";
    EXPECT_EQ(underlays[1].instance.model, game.Find("Ground")->GetTransform().LocalToWorld());
    // An underlay leaves its mesh's lists, so it records which mesh and detail level to draw it
    // with.
    EXPECT_EQ(underlays[0].bucket, WorldSnapshot::BucketIndex(PrimitiveMesh::Plane, 0));
    // The barn still casts its shadow, the pond is see-through and the stone is far from
    // holding the eye: they stay with their meshes.
    EXPECT_EQ(snapshot.Mesh(PrimitiveMesh::Box).casters.size(), 1u);
    EXPECT_EQ(snapshot.Mesh(PrimitiveMesh::Plane).transparent.size(), 1u);
    EXPECT_EQ(snapshot.Mesh(PrimitiveMesh::Box).others.size(), 1u);
    // Two underlays plus the barn, the pond and the stone: moving a piece to the underlays keeps
    // it in the count.
    EXPECT_EQ(snapshot.VisibleInstances(), 5u);
}

TEST_F(WorldSnapshotTest, TriggerBoxesMapTheUnitBoxOntoTheirVolume) {
    Collect(250.0f);
    ASSERT_EQ(snapshot.TriggerBoxes().size(), 1u);
    const glm::mat4& box = snapshot.TriggerBoxes().front();
    // For x: 5 from the gate, 0 from the centre and half of the width 4 make 7. The values are
    // exact in binary, so they can be compared without a tolerance.
    EXPECT_EQ(glm::vec3(box * glm::vec4(0.5f, 0.5f, 0.5f, 1.0f)), glm::vec3(7.0f, 2.0f, 30.5f));
    EXPECT_EQ(glm::vec3(box * glm::vec4(-0.5f, -0.5f, -0.5f, 1.0f)), glm::vec3(3.0f, 0.0f, 29.5f));
    // The collider stays enabled; its inactive object alone must drop the box.
    game.Find("Gate")->SetActive(false);
    Collect(250.0f);
    EXPECT_TRUE(snapshot.TriggerBoxes().empty());
}

TEST_F(WorldSnapshotTest, TrailsBecomeCameraFacingRibbonsAndParticlesFade) {
    GameObject& plough = game.GetEngine().ActiveScene().CreateObject("Plough");
    plough.GetTransform().SetLocalPosition({0.0f, 0.0f, 15.0f});
    auto& trail = plough.AddComponent<TrailRenderer>();
    trail.width = 0.5f;
    trail.lifetime = 1.0f;
    auto& dust = plough.AddComponent<ParticleSystem>();
    dust.rate = 64.0f;
    // Records the trail's first point at x = 0. The four moves below add one each, which makes
    // five points and four segments of two triangles, or six vertices.
    game.Step();
    for (int i = 1; i <= 4; ++i) {
        plough.GetTransform().SetLocalPosition({static_cast<float>(i), 0.0f, 15.0f});
        game.Step();
    }
    Collect(250.0f);
    const auto& ribbon = snapshot.TrailTriangles();
    ASSERT_EQ(trail.Points().size(), 5u);
    ASSERT_EQ(ribbon.size(), 4u * 6u);
    // Each segment's two edges lie half a width either side of the track, across the view.
    const glm::vec3 across = ribbon[1].position - ribbon[0].position;
    EXPECT_NEAR(glm::length(across), 0.5f, 1e-4f);
    // The camera is at the origin, so the first point's position is also the direction of view. A
    // ribbon that faces the camera has its width at right angles to it.
    EXPECT_NEAR(glm::dot(glm::normalize(across), glm::normalize(glm::vec3(0.0f, 0.0f, 15.0f))),
                0.0f, 1e-4f);
    // Points run from oldest to newest, so the ribbon's front is its tail.
    EXPECT_LT(ribbon.front().color.a, ribbon.back().color.a) << "older points have faded more";

    ASSERT_FALSE(snapshot.Particles().empty());
    EXPECT_EQ(snapshot.Particles().size(), dust.Particles().size());
    // Particles are in order of age too, with the newest and most opaque last.
    EXPECT_GT(snapshot.Particles().back().color.a, snapshot.Particles().front().color.a);
    EXPECT_EQ(snapshot.Particles().front().positionSize.w, dust.size);
}

TEST_F(WorldSnapshotTest, FlatTrailsLieOnTheGroundOnlyInsideTheirAreas) {
    GameObject& plough = game.GetEngine().ActiveScene().CreateObject("Plough");
    auto& trail = plough.AddComponent<TrailRenderer>();
    trail.flat = true;
    trail.width = 0.5f;
    // Along x this area reaches from 0 to 2, and the track's z of 15 lies inside it, so only the
    // stops at -1 and 3 fall outside.
    trail.areas = {{0.0f, 10.0f, 2.0f, 20.0f}};
    // In, along, out over the grass and back in: two stretches, nothing drawn outside.
    for (const float x : {-1.0f, 0.5f, 1.0f, 1.5f, 3.0f, 1.0f, 1.5f}) {
        plough.GetTransform().SetLocalPosition({x, 0.0f, 15.0f});
        game.Step();
    }
    Collect(250.0f);
    // The stops at 0.5, 1 and 1.5 form one stretch and those at 1 and 1.5 another. That gives 2 +
    // 1 segments; joining the stretches would make a fourth.
    ASSERT_EQ(trail.Points().size(), 5u);
    const auto& ribbon = snapshot.TrailTriangles();
    ASSERT_EQ(ribbon.size(), 3u * 6u);
    for (const auto& vertex : ribbon) {
        // The track runs along x, so a flat ribbon's width goes along z and no vertex passes the
        // end points.
        EXPECT_GE(vertex.position.x, 0.5f);
        EXPECT_LE(vertex.position.x, 1.5f);
        EXPECT_EQ(vertex.position.y, 0.0f) << "lies flat";
    }
    EXPECT_NEAR(glm::length(ribbon[1].position - ribbon[0].position), 0.5f, 1e-4f);
}

}  // namespace
}  // namespace fw
