/*
 * Draws a WorldSnapshot with OpenGL, using instancing. Each frame UploadInstances gathers all
 * instances into one staging array, uploads it once and notes in Ranges which stretch belongs to
 * which mesh; the shadow and colour passes then only point at those stretches, so it has to run
 * before them. Draw goes from the shadow map to opaque meshes, sky, trails, particles and last
 * transparent meshes. Primitives are built once in the constructor, while models are built when
 * first seen and dropped after long absence. A GL context must be current from construction to
 * destruction.
 */
#include "backends/sdl/WorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "backends/sdl/GlFeatures.h"
#include "backends/sdl/PrimitiveGeometry.h"
#include "backends/sdl/ShaderSources.h"
#include "platform/render/MeshOutline.h"

namespace fw {

namespace {

// A matrix attribute takes one location per column, so the model matrix fills 2 to 5 and the
// colour starts at 6. CloseMesh walks 2 to 7 as the per-instance attributes; the vertex colour at
// 8 stays outside that loop because it advances per vertex.
constexpr GLuint kInstanceModelAttribute = 2;
constexpr GLuint kInstanceColorAttribute = 6;
constexpr GLuint kInstanceEmissionAttribute = 7;
constexpr GLuint kVertexColorAttribute = 8;
// Frames a model may go unseen before its buffers are let go.
constexpr std::size_t kModelKeepFrames = 600;

// Buckets are numbered mesh by mesh, with the detail levels of one mesh side by side. With three
// levels, bucket 7 would be mesh 7 / 3 = 2 at detail 7 % 3 = 1.
PrimitiveMesh MeshOf(std::size_t bucket) {
    return static_cast<PrimitiveMesh>(bucket / WorldSnapshot::kDetailLevels);
}

bool IsFlat(std::size_t bucket) {
    const PrimitiveMesh m = MeshOf(bucket);
    return m == PrimitiveMesh::Plane || m == PrimitiveMesh::Quad;
}

// SegmentsOf indexes this table by detail level, so a level without an entry would read past its
// end.
static_assert(PrimitiveGeometry::kSegmentsByDetail.size() == WorldSnapshot::kDetailLevels);

// Gives the next coarser bucket of the same mesh. The coarsest stays as it is, since adding one
// would land on the finest level of the next mesh: with three levels, 3 becomes 4 but 5 stays 5.
std::size_t ShadowBucket(std::size_t bucket) {
    const std::size_t detail = bucket % WorldSnapshot::kDetailLevels;
    return detail + 1 < WorldSnapshot::kDetailLevels ? bucket + 1 : bucket;
}

int SegmentsOf(std::size_t bucket) {
    return PrimitiveGeometry::kSegmentsByDetail[bucket % WorldSnapshot::kDetailLevels];
}

// With a buffer bound, GL reads the pointer argument of an attribute call as a byte offset into
// that buffer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

WorldRenderer::WorldRenderer() {
    PreparePrograms();
    BuildMeshes();
    BuildColorArrays();
}

WorldRenderer::~WorldRenderer() {
    // Some of these names may still be 0, such as the outline of a model that never cast a shadow
    // or the shadow map when shadows were never on. GL ignores 0 in delete calls, so no checks are
    // needed.
    for (GpuMesh& mesh : meshes) {
        DeleteMesh(mesh);
    }
    for (auto& [id, model] : models) {
        DeleteMesh(model.gpu);
        DeleteMesh(model.outline);
    }
    glDeleteVertexArrays(1, &colorArray);
    glDeleteVertexArrays(1, &pointArray);
    glDeleteVertexArrays(1, &skyArray);
    glDeleteTextures(1, &shadowTexture);
    glDeleteFramebuffers(1, &shadowFramebuffer);
}

void WorldRenderer::PreparePrograms() {
    // The three mesh programs share their sources and differ only in the SHADOWS define: none, 1
    // or 4. Draw picks among them by the number of shadow taps.
    meshProgram.Prepare(ShaderSources::kMeshVertex, ShaderSources::kMeshFragment);
    shadowedMeshProgram.Prepare(ShaderSources::kMeshVertex, ShaderSources::kMeshFragment,
                                "#define SHADOWS 1");
    softShadowedMeshProgram.Prepare(ShaderSources::kMeshVertex, ShaderSources::kMeshFragment,
                                    "#define SHADOWS 4");
    depthProgram.Prepare(ShaderSources::kDepthVertex, ShaderSources::kDepthFragment);
    colorProgram.Prepare(ShaderSources::kColorVertex, ShaderSources::kColorFragment);
    pointProgram.Prepare(ShaderSources::kPointVertex, ShaderSources::kPointFragment);
    skyProgram.Prepare(ShaderSources::kSkyVertex, ShaderSources::kSkyFragment);
}

// Begins a mesh and leaves its vertex array and vertex buffer bound, so that the caller can
// describe its own vertex layout. Every OpenMesh must be followed by those attribute calls and
// then by CloseMesh, which adds what all meshes share.
template <class Vertex>
void WorldRenderer::OpenMesh(GpuMesh& mesh, const std::vector<Vertex>& vertices) {
    glGenVertexArrays(1, &mesh.vertexArray);
    glGenBuffers(1, &mesh.vertexBuffer);
    glGenBuffers(1, &mesh.indexBuffer);
    glBindVertexArray(mesh.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)),
                 vertices.data(), GL_STATIC_DRAW);
}

template <class Index>
void WorldRenderer::CloseMesh(GpuMesh& mesh, const std::vector<Index>& indices) {
    static_assert(sizeof(Index) == sizeof(std::uint16_t) || sizeof(Index) == sizeof(std::uint32_t));
    // The element buffer binding is stored in the vertex array, so it has to be made while that
    // array is still bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(Index)),
                 indices.data(), GL_STATIC_DRAW);
    mesh.indexCount = static_cast<GLsizei>(indices.size());
    mesh.indexType = sizeof(Index) == sizeof(std::uint16_t) ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    // A divisor of 1 moves these attributes on once per instance instead of once per vertex. Their
    // pointers are not set here, because they depend on the range being drawn; PointInstances sets
    // them before each draw.
    for (GLuint a = kInstanceModelAttribute; a <= kInstanceEmissionAttribute; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    glBindVertexArray(0);
}

void WorldRenderer::BuildMeshes() {
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        const PrimitiveGeometry geometry = PrimitiveGeometry::Build(MeshOf(i), SegmentsOf(i));
        GpuMesh& mesh = meshes[i];
        OpenMesh(mesh, geometry.vertices);
        constexpr GLsizei stride = sizeof(PrimitiveGeometry::Vertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(sizeof(glm::vec3)));
        // Planes and quads have no inside, so they are drawn without culling and with uBothSides
        // set.
        mesh.solid = !IsFlat(i);
        CloseMesh(mesh, geometry.indices);
    }
}

void WorldRenderer::DeleteMesh(GpuMesh& mesh) {
    glDeleteVertexArrays(1, &mesh.vertexArray);
    glDeleteBuffers(1, &mesh.vertexBuffer);
    glDeleteBuffers(1, &mesh.indexBuffer);
}

// Returns the model's buffers, building them on first use, and marks the model as seen in this
// frame. UploadInstances keeps the address of the result until the frame is drawn, which holds
// because a model marked now is not old enough for ForgetUnseenModels to erase.
const WorldRenderer::GpuMesh& WorldRenderer::ModelOf(const Mesh& source) {
    ModelMesh& model = models[source.Id()];
    model.lastSeen = frame;
    GpuMesh& mesh = model.gpu;
    if (mesh.vertexArray != 0) {
        return mesh;
    }
    OpenMesh(mesh, source.Vertices());
    constexpr GLsizei stride = sizeof(Mesh::Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          Offset(offsetof(Mesh::Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(Mesh::Vertex, normal)));
    glEnableVertexAttribArray(kVertexColorAttribute);
    glVertexAttribPointer(kVertexColorAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                          Offset(offsetof(Mesh::Vertex, color)));
    CloseMesh(mesh, source.Indices());
    return mesh;
}

// Its shadow shows nothing finer than a texel of the map, so neither need the model.
const WorldRenderer::GpuMesh& WorldRenderer::OutlineOf(const Mesh& source, float cell) {
    // The outline is kept until the cell size changes, which happens when the shadow map gets
    // another size. It does not touch lastSeen: ModelOf has already marked the model in the same
    // frame.
    ModelMesh& model = models[source.Id()];
    GpuMesh& mesh = model.outline;
    if (mesh.vertexArray != 0 && model.outlineCell == cell) {
        return mesh;
    }
    // On the first call all names are 0 and the delete does nothing; later it frees the outline
    // made for the old cell size. The reset then clears the stale names before OpenMesh makes new
    // ones.
    DeleteMesh(mesh);
    mesh = {};
    model.outlineCell = cell;
    const MeshOutline outline = MeshOutline::Of(source, cell);
    OpenMesh(mesh, outline.positions);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(glm::vec3), nullptr);
    CloseMesh(mesh, outline.indices);
    return mesh;
}

void WorldRenderer::ForgetUnseenModels() {
    for (auto it = models.begin(); it != models.end();) {
        // Adding on the left avoids the unsigned wrap that frame - kModelKeepFrames would give in
        // the first 600 frames. A model last seen in frame 100 is kept through frame 700 and
        // deleted in frame 701.
        if (it->second.lastSeen + kModelKeepFrames >= frame) {
            ++it;
            continue;
        }
        DeleteMesh(it->second.gpu);
        DeleteMesh(it->second.outline);
        it = models.erase(it);
    }
}

// Draws count instances starting wherever PointInstances last aimed this vertex array, so that
// call must come first. The null pointer means offset 0 in the mesh's own index buffer.
void WorldRenderer::DrawInstanced(const GpuMesh& mesh, std::size_t count) {
    CullBackFaces(mesh.solid);
    glBindVertexArray(mesh.vertexArray);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, mesh.indexType, nullptr,
                            static_cast<GLsizei>(count));
}

void WorldRenderer::BuildColorArrays() {
    using Color = WorldSnapshot::ColorVertex;
    glGenVertexArrays(1, &colorArray);
    glBindVertexArray(colorArray);
    // An attribute pointer remembers the array buffer bound at the time it is set, so the empty
    // upload comes first. Later uploads refill the same buffer and the layout need not be
    // described again.
    colorBuffer.Upload(nullptr, 0);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Color),
                          Offset(offsetof(Color, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Color), Offset(offsetof(Color, color)));

    // The sky's triangle makes its corners from their numbers; it reads no buffer.
    glGenVertexArrays(1, &skyArray);
    using Point = WorldSnapshot::PointVertex;
    glGenVertexArrays(1, &pointArray);
    glBindVertexArray(pointArray);
    pointBuffer.Upload(nullptr, 0);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Point),
                          Offset(offsetof(Point, positionSize)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Point), Offset(offsetof(Point, color)));
    glBindVertexArray(0);
}

void WorldRenderer::Draw(const WorldSnapshot& world, const Options& options) {
    // Without a sun there is no direction to cast shadows from, and without a view there is no
    // place to centre the map on, so either one missing turns shadows off.
    const bool shadows = options.shadows && world.GetSun().found && world.GetView().found;
    // Only 0, 1 and 4 taps have a program. A request for 2 or 3 falls to 1, and one for 8 is held
    // at 4.
    const int taps = shadows ? (options.shadowTaps >= 4 ? 4 : 1) : 0;
    glm::mat4 sunViewProjection{1.0f};
    if (shadows) {
        EnsureShadowMap(options.shadowMapSize);
        sunViewProjection = SunViewProjection(world, shadowTextureSize);
    }
    // Must come before ShadowMapChanged and DrawShadowMap, which read the ranges it fills. A null
    // matrix skips the shadow ranges, and without shadows nothing reads them.
    UploadInstances(world, shadows ? &sunViewProjection : nullptr);
    if (shadows && ShadowMapChanged(sunViewProjection)) {
        DrawShadowMap(sunViewProjection);
    }
    // Making or drawing the shadow map binds its own framebuffer, and drawing it changes the
    // viewport too, so the target is set only after both.
    glBindFramebuffer(GL_FRAMEBUFFER, options.framebuffer);
    glViewport(0, 0, options.viewport.x, options.viewport.y);
    // glClear obeys the depth mask: with it off, the old depths would survive the clear.
    glDepthMask(GL_TRUE);
    Clear(world, options.framebuffer);
    // With no camera the target is still cleared, so no earlier picture remains in it.
    if (!world.GetView().found) {
        return;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    // The eye matrix mirrors z (see WorldSnapshot), which turns outside faces clockwise.
    glFrontFace(GL_CW);
    GlProgram& program =
        taps == 4 ? softShadowedMeshProgram : (taps == 1 ? shadowedMeshProgram : meshProgram);
    program.Use();
    SetMeshUniforms(program, world, sunViewProjection, taps);
    if (shadows) {
        // Unit 0 is the one SetMeshUniforms names in uShadowMap.
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, shadowTexture);
    }
    const GLint bothSides = program.Uniform("uBothSides");
    DrawMeshes(false, bothSides);
    DrawSky(world);

    // From here on everything blends. Depth is still tested, so opaque things hide what lies
    // behind them, but not written, so one see-through surface cannot cut out another that is
    // drawn later.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawTrails(world);
    DrawParticles(world, options);
    // Trails and particles have switched programs. Uniform values stay with their program, so
    // choosing it again is enough, and the uBothSides location found above still fits.
    program.Use();
    DrawMeshes(true, bothSides);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

// Where nothing stands the sky is drawn, at the far plane, so under a sky the old colours
// need no clearing, only forgetting: a phone's tiled GPU then need not load them either.
void WorldRenderer::Clear(const WorldSnapshot& world, GLuint framebuffer) {
    const glm::vec4 sky = world.GetView().clearColor;
    glClearColor(sky.r, sky.g, sky.b, 1.0f);
    if (!world.GetView().found || !world.GetEnvironment().skyGradient) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    // Invalidating tells the driver that the old colours are not needed. The call belongs to
    // OpenGL ES 3.0 and desktop OpenGL 4.3; older desktop versions offer it only through the
    // extension. Where it is absent, skipping it changes only the cost, since the sky and the
    // meshes cover every pixel anyway.
    if (GlFeatures::Embedded() || epoxy_gl_version() >= 43 ||
        epoxy_has_gl_extension("GL_ARB_invalidate_subdata")) {
        // The default framebuffer names its colour buffer GL_COLOR, while a framebuffer object
        // names it by attachment point; the wrong kind is a GL error.
        const GLenum color = framebuffer == 0 ? GL_COLOR : GL_COLOR_ATTACHMENT0;
        glInvalidateFramebuffer(GL_FRAMEBUFFER, 1, &color);
    }
    glClear(GL_DEPTH_BUFFER_BIT);
}

// Puts the casters first and the others right behind them, so the colour pass can draw both in one
// call while the casters remain a prefix that AppendShadowCasters can walk. With 3 casters and 2
// others appended at index 10, opaqueFirst is 10, casters is 3 and opaque is 5.
void WorldRenderer::AppendOpaque(const WorldSnapshot::Bucket& bucket, Ranges& r) {
    r.opaqueFirst = staging.size();
    r.casters = bucket.casters.size();
    r.opaque = bucket.casters.size() + bucket.others.size();
    staging.insert(staging.end(), bucket.casters.begin(), bucket.casters.end());
    staging.insert(staging.end(), bucket.others.begin(), bucket.others.end());
}

// Fills staging in four stretches: opaque instances, transparent ones, underlays and, if there is
// a sun matrix, copies of the casters the sun's box can see. Within the first two, the primitives'
// buckets come before the models.
void WorldRenderer::UploadInstances(const WorldSnapshot& world,
                                    const glm::mat4* sunViewProjection) {
    // Counted up before any ModelOf call, so that models are marked with the number
    // ForgetUnseenModels compares against below.
    ++frame;
    staging.clear();
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        AppendOpaque(world.Mesh(MeshOf(i), i % WorldSnapshot::kDetailLevels), ranges[i]);
    }
    const auto& seen = world.Models();
    frameModels.clear();
    frameSources.clear();
    // modelRanges, frameModels and frameSources run parallel to world.Models(): index m means the
    // same model in each. The source pointers are not owned and are used only while this world is
    // being drawn.
    modelRanges.assign(seen.size(), Ranges{});
    for (std::size_t m = 0; m < seen.size(); ++m) {
        frameModels.push_back(&ModelOf(*seen[m].mesh));
        frameSources.push_back(seen[m].mesh.get());
        AppendOpaque(seen[m].instances, modelRanges[m]);
    }
    const auto appendTransparent = [&](const WorldSnapshot::Bucket& bucket, Ranges& r) {
        r.transparentFirst = staging.size();
        r.transparent = bucket.transparent.size();
        staging.insert(staging.end(), bucket.transparent.begin(), bucket.transparent.end());
    };
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        appendTransparent(world.Mesh(MeshOf(i), i % WorldSnapshot::kDetailLevels), ranges[i]);
    }
    for (std::size_t m = 0; m < seen.size(); ++m) {
        appendTransparent(seen[m].instances, modelRanges[m]);
    }
    // Each underlay takes exactly one slot, in order, so underlay u is found at underlayFirst + u
    // and needs no range of its own.
    underlayFirst = staging.size();
    frameUnderlays.clear();
    for (const WorldSnapshot::Underlay& underlay : world.Underlays()) {
        frameUnderlays.push_back(underlay.model ? &ModelOf(*underlay.model)
                                                : &meshes[underlay.bucket]);
        staging.push_back(underlay.instance);
    }
    if (sunViewProjection) {
        const auto sunBox = WorldSnapshot::FrustumPlanes(*sunViewProjection);
        for (Ranges& r : ranges) {
            AppendShadowCasters(sunBox, r, nullptr);
        }
        for (std::size_t m = 0; m < seen.size(); ++m) {
            AppendShadowCasters(sunBox, modelRanges[m], seen[m].mesh.get());
        }
    }
    // One upload serves the shadow pass and both mesh passes, so nothing may be appended to
    // staging after it.
    instanceBuffer.Upload(staging.data(), staging.size() * sizeof(WorldSnapshot::Instance));
    ForgetUnseenModels();
}

// A caster outside the sun's box could only be drawn off the map's edges.
void WorldRenderer::AppendShadowCasters(const std::array<glm::vec4, 6>& sunBox, Ranges& r,
                                        const fw::Mesh* mesh) {
    r.shadowFirst = staging.size();
    for (std::size_t c = 0; c < r.casters; ++c) {
        // Copied, not referenced: push_back may move staging's storage, which would leave a
        // reference into it dangling.
        const WorldSnapshot::Instance caster = staging[r.opaqueFirst + c];
        const auto [centre, radius] = WorldSnapshot::BoundsOf(caster.model, mesh);
        // The sphere test is coarse but cheap. The surviving copies lie side by side, so they can
        // be drawn in one call even when the casters between them were dropped.
        if (WorldSnapshot::SphereVisible(sunBox, centre, radius)) {
            staging.push_back(caster);
        }
    }
    r.shadowCasters = staging.size() - r.shadowFirst;
}

// The instanced draw call used here has no argument for a first instance, so the start is moved by
// shifting every instance attribute by whole instances. The mesh's vertex array and the instance
// buffer must be bound, since the pointers are recorded in the one and refer to the other.
void WorldRenderer::PointInstances(std::size_t firstInstance) const {
    using Instance = WorldSnapshot::Instance;
    const std::size_t base = firstInstance * sizeof(Instance);
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(
            kInstanceModelAttribute + column, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
            Offset(base + offsetof(Instance, model) + column * sizeof(glm::vec4)));
    }
    glVertexAttribPointer(kInstanceColorAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          Offset(base + offsetof(Instance, color)));
    glVertexAttribPointer(kInstanceEmissionAttribute, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          Offset(base + offsetof(Instance, emission)));
}

void WorldRenderer::EnsureShadowMap(int size) {
    if (shadowTexture != 0 && size == shadowTextureSize) {
        return;
    }
    glDeleteTextures(1, &shadowTexture);
    glDeleteFramebuffers(1, &shadowFramebuffer);
    // A new texture holds no drawn depths yet. Forgetting the casters and setting a matrix no real
    // sun view can equal makes ShadowMapChanged report a change, so the map is drawn before it is
    // read.
    drawnCasters.clear();
    drawnSunViewProjection = glm::mat4(0.0f);
    shadowTextureSize = size;
    glGenTextures(1, &shadowTexture);
    glBindTexture(GL_TEXTURE_2D, shadowTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // With comparison on, a lookup returns how the given depth compares with the stored one
    // instead of the stored depth itself. Less-or-equal counts a point as lit when it is no
    // farther from the sun than the nearest caster.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFramebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture, 0);
    // The framebuffer has depth only, so colour drawing and reading are switched off.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
}

// Builds the sun's box: a square kShadowReach wide, centred half that distance ahead of the
// camera, so that the map is spent on what lies in view rather than behind it.
glm::mat4 WorldRenderer::SunViewProjection(const WorldSnapshot& world, int mapSize) const {
    const auto& camera = world.GetView();
    const float radius = kShadowReach * 0.5f;
    const glm::vec3 forward = camera.rotation * glm::vec3(0, 0, 1);
    const glm::vec3 focus = camera.position + forward * radius;
    const glm::vec3 direction = world.GetSun().direction;
    // lookAt crosses the view direction with up, which collapses when the two are parallel. With
    // the sun almost straight overhead or below, the z axis is used instead.
    const glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    glm::mat4 sunView = glm::lookAt(focus - direction * radius * 2.0f, focus, up);
    // Moving the map only in whole texels keeps shadow edges from crawling as the camera moves.
    const float texel = 2.0f * radius / static_cast<float>(mapSize);
    const glm::vec3 centre{sunView * glm::vec4(focus, 1.0f)};
    const glm::vec3 snapped{std::round(centre.x / texel) * texel,
                            std::round(centre.y / texel) * texel, centre.z};
    sunView = glm::translate(glm::mat4(1.0f), snapped - centre) * sunView;
    // The sun's eye stands two radii back from the focus and the box is four radii deep, so the
    // focus lies in the middle and casters up to two radii nearer the sun are still caught.
    return glm::ortho(-radius, radius, -radius, radius, 0.0f, radius * 4.0f) * sunView;
}

// The casters, each bucket's in turn, with the sun's view: what the map shows.
bool WorldRenderer::ShadowMapChanged(const glm::mat4& sunViewProjection) {
    casters.clear();
    const auto add = [&](const Ranges& r) {
        for (std::size_t c = 0; c < r.shadowCasters; ++c) {
            casters.push_back(staging[r.shadowFirst + c].model);
        }
        // A marker between buckets, so that a caster changing its mesh or detail counts too.
        casters.push_back(glm::mat4(0.0f));
    };
    // Only model matrices are compared, because colour and emission do not affect depth: a caster
    // that merely changes colour keeps the old map.
    std::for_each(ranges.begin(), ranges.end(), add);
    std::for_each(modelRanges.begin(), modelRanges.end(), add);
    if (casters == drawnCasters && sunViewProjection == drawnSunViewProjection) {
        return false;
    }
    // The swap keeps the new list for the next comparison and leaves the old one's storage to be
    // refilled next frame, without a fresh allocation.
    std::swap(casters, drawnCasters);
    drawnSunViewProjection = sunViewProjection;
    return true;
}

void WorldRenderer::DrawShadowMap(const glm::mat4& sunViewProjection) {
    ++shadowMapDraws;
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer);
    glViewport(0, 0, shadowTextureSize, shadowTextureSize);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    // The sun's view is not mirrored, so outside faces wind counter-clockwise here.
    glFrontFace(GL_CCW);
    // Stored depths are pushed slightly away from the sun, more so on slopes. Without this, lit
    // surfaces would shadow themselves in stripes, as one texel covers a span of depths.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    depthProgram.Use();
    glUniformMatrix4fv(depthProgram.Uniform("uLightViewProj"), 1, GL_FALSE,
                       glm::value_ptr(sunViewProjection));
    instanceBuffer.Bind();
    const auto draw = [&](const GpuMesh& mesh, const Ranges& r) {
        if (r.shadowCasters == 0) {
            return;
        }
        glBindVertexArray(mesh.vertexArray);
        PointInstances(r.shadowFirst);
        DrawInstanced(mesh, r.shadowCasters);
    };
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        // A shadow's outline shows less than the piece itself: one level coarser will do.
        draw(meshes[ShadowBucket(i)], ranges[i]);
    }
    // The width of one map texel in world units, used as the outline's cell: a reach of 100 on a
    // 2000 texel map would give 0.05.
    const float texel = kShadowReach / static_cast<float>(shadowTextureSize);
    for (std::size_t m = 0; m < modelRanges.size(); ++m) {
        // Checked before OutlineOf, so that no outline is built for a model that casts nothing
        // into the map.
        if (modelRanges[m].shadowCasters == 0) {
            continue;
        }
        const GpuMesh& outline = OutlineOf(*frameSources[m], texel);
        instanceBuffer.Bind();  // a new outline has just bound its own buffers
        draw(outline, modelRanges[m]);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_CULL_FACE);
}

// Flat shapes show both sides; solids hide their back faces.
void WorldRenderer::CullBackFaces(bool solid) {
    // Which faces count as back ones is decided by glFrontFace, which the shadow pass and the
    // colour pass each set for their own winding.
    if (solid) {
        glEnable(GL_CULL_FACE);
    } else {
        glDisable(GL_CULL_FACE);
    }
}

// Draws one half of each range, opaque or transparent, with the mesh program already in use. The
// location of uBothSides is passed in because it belongs to that program.
void WorldRenderer::DrawMeshes(bool transparent, GLint bothSides) {
    instanceBuffer.Bind();
    const auto draw = [&](const GpuMesh& mesh, std::size_t first, std::size_t count) {
        if (count == 0) {
            return;
        }
        glBindVertexArray(mesh.vertexArray);
        PointInstances(first);
        glUniform1i(bothSides, mesh.solid ? 0 : 1);
        DrawInstanced(mesh, count);
    };
    const auto drawRanges = [&](const GpuMesh& mesh, const Ranges& r) {
        draw(mesh, transparent ? r.transparentFirst : r.opaqueFirst,
             transparent ? r.transparent : r.opaque);
    };
    // Primitives have no colour of their own: white, painted all over by their material.
    glVertexAttrib4f(kVertexColorAttribute, 1.0f, 1.0f, 1.0f, 1.0f);
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        drawRanges(meshes[i], ranges[i]);
    }
    for (std::size_t m = 0; m < modelRanges.size(); ++m) {
        drawRanges(*frameModels[m], modelRanges[m]);
    }
    // Underlays are part of the opaque pass alone; drawing them again in the transparent pass
    // would double them.
    if (!transparent) {
        for (std::size_t u = 0; u < frameUnderlays.size(); ++u) {
            draw(*frameUnderlays[u], underlayFirst + u, 1);
        }
    }
    // The last mesh may have left culling on, which would hide trail triangles that face away.
    glDisable(GL_CULL_FACE);
}

// glUniform calls write to the program in use, so program.Use() must come before this.
void WorldRenderer::SetMeshUniforms(const GlProgram& program, const WorldSnapshot& world,
                                    const glm::mat4& sunViewProjection, int shadowTaps) const {
    const auto& sun = world.GetSun();
    // The sun's direction points the way its light travels, while the shader is given the way back
    // towards the light.
    const glm::vec3 toLight = -sun.direction;
    const glm::vec3 ambient = world.GetEnvironment().ambientColor;
    glUniformMatrix4fv(program.Uniform("uViewProj"), 1, GL_FALSE,
                       glm::value_ptr(world.GetView().viewProjection));
    glUniformMatrix4fv(program.Uniform("uLightViewProj"), 1, GL_FALSE,
                       glm::value_ptr(sunViewProjection));
    glUniform3fv(program.Uniform("uToLight"), 1, glm::value_ptr(toLight));
    glUniform3fv(program.Uniform("uEye"), 1, glm::value_ptr(world.GetView().position));
    glUniform3fv(program.Uniform("uLightColor"), 1, glm::value_ptr(sun.color));
    glUniform3fv(program.Uniform("uAmbient"), 1, glm::value_ptr(ambient));
    glUniform3fv(program.Uniform("uGroundAmbient"), 1,
                 glm::value_ptr(world.GetEnvironment().groundAmbientColor));
    SetFogUniforms(program, world);
    if (shadowTaps > 0) {
        glUniform1i(program.Uniform("uShadowMap"), 0);
        // The step between neighbouring texels in texture coordinates, which run from 0 to 1 over
        // the map: a 2048 map gives 1 / 2048.
        const float texel = 1.0f / static_cast<float>(shadowTextureSize);
        glUniform2f(program.Uniform("uShadowTexel"), texel, texel);
    }
}

void WorldRenderer::SetFogUniforms(const GlProgram& program, const WorldSnapshot& world) const {
    const Environment& env = world.GetEnvironment();
    const auto& view = world.GetView();
    // The lower bound keeps the division below finite when fog starts and ends at the same
    // distance, or ends before it starts.
    const float span = std::max(env.fogEnd - env.fogStart, 1e-3f);
    // Fog grows with view depth, which interpolates exactly across a triangle.
    const glm::vec3 forward = view.rotation * glm::vec3(0, 0, 1);
    // The dot product of this plane with a world point (w = 1) is the point's distance ahead of
    // the camera. Looking along +z from z = 10, a point at z = 25 gives 25 - 10 = 15.
    glUniform4f(program.Uniform("uDepthPlane"), forward.x, forward.y, forward.z,
                -glm::dot(forward, view.position));
    glUniform3fv(program.Uniform("uFogColor"), 1, glm::value_ptr(glm::vec3(env.fogColor)));
    // Fog from 10 to 60 is sent as 10, 1 / 50 = 0.02 and 1. The third number is the on switch,
    // which DrawLines sets to 0.
    glUniform3f(program.Uniform("uFog"), env.fogStart, 1.0f / span, env.fog ? 1.0f : 0.0f);
}

void WorldRenderer::DrawSky(const WorldSnapshot& world) {
    const Environment& env = world.GetEnvironment();
    if (!env.skyGradient) {
        return;
    }
    // Drawn after the opaque world, at the far plane: only where nothing stands in front is the
    // sky shaded, rather than the whole screen first and most of it again.
    glDepthFunc(GL_LEQUAL);
    // The cleared depth is the far plane's own, so the sky passes only because the test now
    // accepts equal depths; plain GL_LESS would reject it everywhere. It writes no depth itself,
    // and the usual test and mask are put back below for the passes that follow.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    skyProgram.Use();
    glUniformMatrix4fv(skyProgram.Uniform("uInverseViewProj"), 1, GL_FALSE,
                       glm::value_ptr(glm::inverse(world.GetView().viewProjection)));
    // The horizon takes the camera's clear colour, the same one Clear uses when there is no
    // gradient.
    glUniform3fv(skyProgram.Uniform("uHorizon"), 1,
                 glm::value_ptr(glm::vec3(world.GetView().clearColor)));
    glUniform3fv(skyProgram.Uniform("uZenith"), 1, glm::value_ptr(glm::vec3(env.skyTopColor)));
    glBindVertexArray(skyArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
}

void WorldRenderer::DrawTrails(const WorldSnapshot& world) {
    const auto& triangles = world.TrailTriangles();
    if (triangles.empty()) {
        return;
    }
    colorProgram.Use();
    glUniformMatrix4fv(colorProgram.Uniform("uViewProj"), 1, GL_FALSE,
                       glm::value_ptr(world.GetView().viewProjection));
    // Needed on each call, because DrawLines uses the same program and leaves its fog switched
    // off.
    SetFogUniforms(colorProgram, world);
    glBindVertexArray(colorArray);
    colorBuffer.Upload(triangles.data(), triangles.size() * sizeof(WorldSnapshot::ColorVertex));
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
}

void WorldRenderer::DrawParticles(const WorldSnapshot& world, const Options& options) {
    const auto& points = world.Particles();
    if (points.empty()) {
        return;
    }
    pointProgram.Use();
    glUniformMatrix4fv(pointProgram.Uniform("uViewProj"), 1, GL_FALSE,
                       glm::value_ptr(world.GetView().viewProjection));
    // For a perspective view, projection[1][1] is the cotangent of half the vertical field of
    // view, so this is the height in pixels of one unit at distance 1. At 1080 pixels and 90
    // degrees it is 540 * 1 = 540, and a unit 10 away covers 54.
    const float pixelsPerUnit =
        static_cast<float>(options.viewport.y) * 0.5f * world.GetView().projection[1][1];
    glUniform1f(pointProgram.Uniform("uPixelsPerUnit"), pixelsPerUnit);
    // OpenGL ES always takes the point size from the shader and knows no switch for it.
    const bool desktop = !GlFeatures::Embedded();
    if (desktop) {
        glEnable(GL_PROGRAM_POINT_SIZE);
    }
    glBindVertexArray(pointArray);
    pointBuffer.Upload(points.data(), points.size() * sizeof(WorldSnapshot::PointVertex));
    glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(points.size()));
    if (desktop) {
        glDisable(GL_PROGRAM_POINT_SIZE);
    }
}

// A pass of its own, to be called after Draw: it sets neither framebuffer nor viewport, so the
// lines go to whatever target is bound. Depth testing is off, so they show through everything in
// front of them; Draw switches it on again for its own passes.
void WorldRenderer::DrawLines(const WorldSnapshot& world,
                              const std::vector<WorldSnapshot::ColorVertex>& lines) {
    if (lines.empty() || !world.GetView().found) {
        return;
    }
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    colorProgram.Use();
    glUniformMatrix4fv(colorProgram.Uniform("uViewProj"), 1, GL_FALSE,
                       glm::value_ptr(world.GetView().viewProjection));
    // Trails may have left fog on in this shared program. The zero in the third place turns it
    // off, so lines keep their full colour at any distance.
    glUniform3f(colorProgram.Uniform("uFog"), 0.0f, 0.0f, 0.0f);
    glBindVertexArray(colorArray);
    colorBuffer.Upload(lines.data(), lines.size() * sizeof(WorldSnapshot::ColorVertex));
    glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(lines.size()));
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

}  // namespace fw
