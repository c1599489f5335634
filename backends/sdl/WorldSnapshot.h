#pragma once

#include <array>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "platform/render/Environment.h"
#include "platform/render/MeshRenderer.h"

namespace fw {

class Camera;
class Engine;
class GameObject;
class ParticleSystem;
class Scene;
class TrailRenderer;

// What one frame of the world looks like, gathered from the scenes on the CPU: the camera, the
// sun, the environment and every visible mesh renderer sorted into per-mesh instance lists that
// the GPU draws in one call each. Kept from frame to frame so that its lists keep their storage.
class WorldSnapshot {
  public:
    static constexpr std::size_t kMeshCount = 6;
    // Round meshes come in levels of detail: the smaller a piece looks, the coarser its mesh.
    static constexpr std::size_t kDetailLevels = 3;
    static constexpr std::size_t kBucketCount = kMeshCount * kDetailLevels;
    // Below these radii on screen (pixels) a round piece takes the next coarser mesh...
    static constexpr std::array<float, kDetailLevels - 1> kDetailBelowPixels{24.0f, 8.0f};
    // ...and below this it is not drawn at all.
    static constexpr float kInvisibleBelowPixels = 0.5f;

    // The per-instance record uploaded as vertex attributes (see ShaderSources::kMeshVertex).
    struct Instance {
        glm::mat4 model;
        glm::vec4 color;
        glm::vec4 emission;
    };
    struct Bucket {
        std::vector<Instance> casters;      // opaque, cast shadows
        std::vector<Instance> others;       // opaque, no shadows
        std::vector<Instance> transparent;  // blended over the opaque world
    };
    // A built model's instances; the reference keeps the mesh alive while the frame is drawn.
    struct ModelBucket {
        MeshRef mesh;
        Bucket instances;
    };
    // An opaque piece that casts no shadow and whose bounds hold the eye: the ground, the field
    // the camera stands over. Most of what else is seen stands on it, so it is drawn after the
    // rest of the opaque world, and the depth test turns away its hidden pixels before they
    // are shaded.
    struct Underlay {
        Instance instance;
        float radius = 0.0f;
        std::size_t bucket = 0;  // the primitive's bucket, when it has no model
        MeshRef model;
    };
    struct View {
        bool found = false;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::mat4 viewMatrix{1.0f};
        glm::mat4 projection{1.0f};
        glm::mat4 viewProjection{1.0f};
        glm::vec4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};
        float farClip = 1000.0f;
    };
    struct Sun {
        bool found = false;
        glm::vec3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels
        glm::vec3 color{0.0f};                   // colour times intensity
    };
    struct ColorVertex {
        glm::vec3 position;
        glm::vec4 color;
    };
    struct PointVertex {
        glm::vec4 positionSize;
        glm::vec4 color;
    };
    struct Settings {
        glm::ivec2 viewport{1280, 720};
        float drawDistance = 250.0f;
    };

    // Gathers the loaded scene and the objects kept across loads.
    void Collect(Engine& engine, const Settings& settings);

    const View& GetView() const { return view; }
    const Sun& GetSun() const { return sun; }
    const Environment& GetEnvironment() const { return environment; }
    // The instances of one mesh at one level of detail (0 = full).
    const Bucket& Mesh(PrimitiveMesh mesh, std::size_t detail = 0) const {
        return buckets[BucketIndex(mesh, detail)];
    }
    static std::size_t BucketIndex(PrimitiveMesh mesh, std::size_t detail) {
        return static_cast<std::size_t>(mesh) * kDetailLevels + detail;
    }
    static bool IsRound(PrimitiveMesh mesh) {
        return mesh == PrimitiveMesh::Cylinder || mesh == PrimitiveMesh::Sphere ||
               mesh == PrimitiveMesh::Cone;
    }
    // The built models seen this frame or the last, each with its instances (maybe none).
    const std::vector<ModelBucket>& Models() const { return models; }
    // The underlays seen this frame, the narrowest first: a field before the ground below it.
    const std::vector<Underlay>& Underlays() const { return underlays; }
    // Camera-facing ribbons as triangles, and particles as points.
    const std::vector<ColorVertex>& TrailTriangles() const { return trailTriangles; }
    const std::vector<PointVertex>& Particles() const { return particles; }
    // Unit-box-to-world matrices of the active trigger boxes, for the debug overlay.
    const std::vector<glm::mat4>& TriggerBoxes() const { return triggerBoxes; }
    std::size_t VisibleInstances() const;
    std::size_t CulledInstances() const { return culled; }

    // A sphere that holds a piece drawn with the model matrix: the mesh's bounds, or without
    // one the unit primitive's.
    struct Sphere {
        glm::vec3 centre{0.0f};
        float radius = 0.0f;
    };
    static Sphere BoundsOf(const glm::mat4& model, const fw::Mesh* mesh);
    // True when a sphere lies at least partly inside the view volume (planes from viewProjection).
    static bool SphereVisible(const std::array<glm::vec4, 6>& planes, glm::vec3 centre,
                              float radius);
    static std::array<glm::vec4, 6> FrustumPlanes(const glm::mat4& viewProjection);

  private:
    struct Candidate {
        glm::mat4 model;
        const MeshRenderer* renderer;
    };
    struct CameraCandidate {
        glm::mat4 world;
        const Camera* camera;
    };

    void Clear();
    void Walk(Scene& scene);
    void Visit(GameObject& object, const glm::mat4& parentWorld);
    void Inspect(GameObject& object, const glm::mat4& world);
    void SetUpView(const Settings& settings);
    void SortCandidates(float drawDistance, float pixelsPerUnit);
    Bucket& ModelInstances(const MeshRef& mesh);
    void BuildTrails();
    void BuildParticles();

    View view;
    Sun sun;
    Environment environment;
    std::array<Bucket, kBucketCount> buckets;
    std::vector<ModelBucket> models;
    std::vector<Underlay> underlays;
    std::vector<Candidate> candidates;
    std::vector<const TrailRenderer*> trails;
    std::vector<const ParticleSystem*> particleSystems;
    std::vector<ColorVertex> trailTriangles;
    std::vector<PointVertex> particles;
    std::vector<glm::mat4> triggerBoxes;
    CameraCandidate bestCamera{glm::mat4(1.0f), nullptr};
    std::size_t culled = 0;
};

}  // namespace fw
