#pragma once

#include <epoxy/gl.h>

#include <array>
#include <glm/mat4x4.hpp>
#include <unordered_map>
#include <vector>

#include "backends/sdl/GlProgram.h"
#include "backends/sdl/StreamBuffer.h"
#include "backends/sdl/WorldSnapshot.h"

namespace fw {

// Draws a WorldSnapshot with OpenGL: one instanced call per primitive mesh and per built model
// for the opaque world (and one more per mesh for its shadow map and for see-through pieces),
// the underlays one by one after the rest of the opaque world, then trails and particles. Only
// the casters inside the sun's box go into the shadow map, built models as coarse outlines
// no finer than its texels. A
// built model is uploaded once, kept under its id while it is seen, and let go after a while
// unseen. The shadow map is drawn again only when what it shows changed: the casters, the sun
// or the stretch of ground it covers. Needs a current context for its whole life.
class WorldRenderer {
  public:
    struct Options {
        glm::ivec2 viewport{1280, 720};
        bool shadows = false;
        GLuint framebuffer = 0;
        int shadowMapSize = 2048;
        int shadowTaps = 4;  // 1 or 4 depth comparisons per pixel
    };

    WorldRenderer();
    ~WorldRenderer();
    WorldRenderer(const WorldRenderer&) = delete;
    WorldRenderer& operator=(const WorldRenderer&) = delete;

    // Clears the target to the camera's sky (or under a sky gradient only its depth) and draws
    // the world.
    void Draw(const WorldSnapshot& world, const Options& options);
    // Unlit line segments in world space (pairs of vertices), drawn over everything.
    void DrawLines(const WorldSnapshot& world,
                   const std::vector<WorldSnapshot::ColorVertex>& lines);

    // Times the shadow map has been drawn, to tell a kept map from a redrawn one.
    std::size_t ShadowMapDraws() const { return shadowMapDraws; }

    // How far ahead of the camera the shadow map reaches, in world units.
    static constexpr float kShadowReach = 90.0f;

  private:
    struct GpuMesh {
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei indexCount = 0;
        GLenum indexType = GL_UNSIGNED_SHORT;
        bool solid = true;  // hides its back faces
    };
    struct ModelMesh {
        GpuMesh gpu;
        // Its coarse copy for the shadow map, with corners merged within a cell of this size.
        GpuMesh outline;
        float outlineCell = 0.0f;
        std::size_t lastSeen = 0;  // the frame that last drew it
    };
    // Where each mesh's instances sit in the shared instance buffer.
    struct Ranges {
        std::size_t opaqueFirst = 0;
        std::size_t casters = 0;
        std::size_t opaque = 0;
        std::size_t transparentFirst = 0;
        std::size_t transparent = 0;
        // The casters within the sun's reach, copied after everything else.
        std::size_t shadowFirst = 0;
        std::size_t shadowCasters = 0;
    };

    // Each program is built when first drawn with (see GlProgram::Prepare).
    void PreparePrograms();
    void BuildMeshes();
    const GpuMesh& ModelOf(const Mesh& mesh);
    const GpuMesh& OutlineOf(const Mesh& mesh, float cell);
    void ForgetUnseenModels();
    void AppendOpaque(const WorldSnapshot::Bucket& bucket, Ranges& r);
    // Makes the mesh's vertex array and buffers and fills its vertices; the caller then names the
    // vertex attributes, and CloseMesh fills the indices and the per-instance attributes.
    template <class Vertex>
    static void OpenMesh(GpuMesh& mesh, const std::vector<Vertex>& vertices);
    template <class Index>
    static void CloseMesh(GpuMesh& mesh, const std::vector<Index>& indices);
    static void DeleteMesh(GpuMesh& mesh);
    static void DrawInstanced(const GpuMesh& mesh, std::size_t count);
    void BuildColorArrays();
    void Clear(const WorldSnapshot& world, GLuint framebuffer);
    // With the sun's view, also the casters inside it for the shadow map.
    void UploadInstances(const WorldSnapshot& world, const glm::mat4* sunViewProjection);
    void AppendShadowCasters(const std::array<glm::vec4, 6>& sunBox, Ranges& r,
                             const fw::Mesh* mesh);
    void PointInstances(std::size_t firstInstance) const;
    void EnsureShadowMap(int size);
    glm::mat4 SunViewProjection(const WorldSnapshot& world, int mapSize) const;
    bool ShadowMapChanged(const glm::mat4& sunViewProjection);
    void DrawShadowMap(const glm::mat4& sunViewProjection);
    // bothSides is the program's switch for flat shapes lit from the side they are seen from.
    void DrawMeshes(bool transparent, GLint bothSides);
    static void CullBackFaces(bool solid);
    void SetMeshUniforms(const GlProgram& program, const WorldSnapshot& world,
                         const glm::mat4& sunViewProjection, int shadowTaps) const;
    void SetFogUniforms(const GlProgram& program, const WorldSnapshot& world) const;
    void DrawSky(const WorldSnapshot& world);
    void DrawTrails(const WorldSnapshot& world);
    void DrawParticles(const WorldSnapshot& world, const Options& options);

    GlProgram meshProgram;
    GlProgram softShadowedMeshProgram;  // four taps
    GlProgram shadowedMeshProgram;      // one
    GlProgram depthProgram;
    GlProgram colorProgram;
    GlProgram pointProgram;
    GlProgram skyProgram;
    GLuint skyArray = 0;
    // One per snapshot bucket: each mesh at each level of detail.
    std::array<GpuMesh, WorldSnapshot::kBucketCount> meshes;
    std::array<Ranges, WorldSnapshot::kBucketCount> ranges;
    std::unordered_map<std::uint32_t, ModelMesh> models;
    // This frame's models, in the order of the snapshot's list.
    std::vector<const GpuMesh*> frameModels;
    std::vector<const Mesh*> frameSources;
    std::vector<Ranges> modelRanges;
    // The underlays' meshes, their instances in order from underlayFirst.
    std::vector<const GpuMesh*> frameUnderlays;
    std::size_t underlayFirst = 0;
    std::size_t frame = 0;
    std::vector<WorldSnapshot::Instance> staging;
    StreamBuffer instanceBuffer;
    StreamBuffer colorBuffer;
    StreamBuffer pointBuffer;
    GLuint colorArray = 0;
    GLuint pointArray = 0;
    GLuint shadowTexture = 0;
    GLuint shadowFramebuffer = 0;
    int shadowTextureSize = 0;
    // What the shadow map was last drawn from.
    glm::mat4 drawnSunViewProjection{0.0f};
    std::vector<glm::mat4> drawnCasters;
    std::vector<glm::mat4> casters;
    std::size_t shadowMapDraws = 0;
};

}  // namespace fw
