/*
 * Flattens the active and persistent scenes into per-frame lists that a renderer can draw without
 * touching game objects. A walk down each hierarchy gathers raw candidates and picks one camera
 * and one sun; the view is then derived from that camera, and the candidates are culled against it
 * and sorted into buckets. The order matters: culling and trails read the view, so it has to be
 * set up after the walk and before them. The lists are reused from frame to frame, and the
 * component pointers gathered in the walk are dropped at the start of the next collection.
 */
#include "backends/sdl/WorldSnapshot.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

namespace fw {

namespace {

// Scaling the rotation's columns and then writing the position into the last one equals translate
// * rotate * scale, without the matrix products.
glm::mat4 LocalMatrix(const Transform& t) {
    glm::mat4 m = glm::mat4_cast(t.LocalRotation());
    const glm::vec3 s = t.LocalScale();
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = glm::vec4(t.LocalPosition(), 1.0f);
    return m;
}

// Half the diagonal of the unit box under the model matrix: a sphere that holds any primitive.
float BoundingRadius(const glm::mat4& m) {
    // Each column is one edge of the transformed unit box. Edges of 2, 1 and 2 at right angles
    // give a diagonal of 3 and so a radius of 1.5.
    const float squared = glm::dot(glm::vec3(m[0]), glm::vec3(m[0])) +
                          glm::dot(glm::vec3(m[1]), glm::vec3(m[1])) +
                          glm::dot(glm::vec3(m[2]), glm::vec3(m[2]));
    return 0.5f * std::sqrt(squared);
}

// A column's length is the scale along that axis. Taking the largest keeps a bounding sphere big
// enough under uneven scale: 1, 3 and 2 give 3.
float LargestScale(const glm::mat4& m) {
    return std::max(
        {glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

// The quaternion conversion expects a pure rotation, so the scale is divided out of each column
// first. No column may have zero length.
glm::quat RotationOf(const glm::mat4& m) {
    return glm::quat_cast(glm::mat3(glm::normalize(glm::vec3(m[0])),
                                    glm::normalize(glm::vec3(m[1])),
                                    glm::normalize(glm::vec3(m[2]))));
}

}  // namespace

void WorldSnapshot::Collect(Engine& engine, const Settings& settings) {
    Clear();
    environment = engine.ActiveScene().GetEnvironment();
    Walk(engine.ActiveScene());
    Walk(engine.PersistentScene());
    SetUpView(settings);
    // How many pixels tall one world unit looks at a distance of one unit.
    const float pixelsPerUnit =
        view.projection[1][1] * 0.5f * static_cast<float>(settings.viewport.y);
    // The shorter of the two limits applies. With a 60 degree field of view and 720 rows,
    // pixelsPerUnit is about 1.732 * 360 = 624, so a radius of 1 at distance 10 counts as 62
    // pixels.
    SortCandidates(std::min(settings.drawDistance, view.farClip), pixelsPerUnit);
    BuildTrails();
    BuildParticles();
}

std::size_t WorldSnapshot::VisibleInstances() const {
    std::size_t total = 0;
    const auto count = [](const Bucket& b) {
        return b.casters.size() + b.others.size() + b.transparent.size();
    };
    for (const Bucket& b : buckets) {
        total += count(b);
    }
    for (const ModelBucket& m : models) {
        total += count(m.instances);
    }
    return total + underlays.size();
}

void WorldSnapshot::Clear() {
    view = View{};
    sun = Sun{};
    for (Bucket& b : buckets) {
        b.casters.clear();
        b.others.clear();
        b.transparent.clear();
    }
    // A model unseen for a whole frame lets its mesh go; the others keep their lists' storage.
    std::erase_if(models, [](const ModelBucket& m) {
        return m.instances.casters.empty() && m.instances.others.empty() &&
               m.instances.transparent.empty();
    });
    // This has to follow the erase above, which takes empty lists to mean the model went unseen;
    // emptied first, every model would be dropped.
    for (ModelBucket& m : models) {
        m.instances.casters.clear();
        m.instances.others.clear();
        m.instances.transparent.clear();
    }
    underlays.clear();
    candidates.clear();
    trails.clear();
    particleSystems.clear();
    trailTriangles.clear();
    particles.clear();
    triggerBoxes.clear();
    bestCamera = {glm::mat4(1.0f), nullptr};
    culled = 0;
}

void WorldSnapshot::Walk(Scene& scene) {
    for (GameObject* root : scene.Roots()) {
        Visit(*root, glm::mat4(1.0f));
    }
}

void WorldSnapshot::Visit(GameObject& object, const glm::mat4& parentWorld) {
    // Walking down from the roots and stopping at inactive objects visits exactly the objects
    // that are active in the hierarchy.
    if (!object.ActiveSelf() || object.IsDestroyed()) {
        return;
    }
    // The parent goes on the left so that the local placement applies first: under a parent at x =
    // 10 with scale 2, a child at local x = 3 lands at x = 16.
    const glm::mat4 world = parentWorld * LocalMatrix(object.GetTransform());
    Inspect(object, world);
    for (const Transform* child : object.GetTransform().Children()) {
        Visit(child->Owner(), world);
    }
}

void WorldSnapshot::Inspect(GameObject& object, const glm::mat4& world) {
    for (const auto& component : object.Components()) {
        const Component* c = component.get();
        if (const auto* renderer = dynamic_cast<const MeshRenderer*>(c)) {
            // Only the first material is used later, and it is dereferenced there without a check,
            // so renderers lacking one must be kept out here.
            if (renderer->enabled && !renderer->materials.empty() && renderer->materials.front()) {
                candidates.push_back({world, renderer});
            }
        } else if (const auto* camera = dynamic_cast<const Camera*>(c)) {
            // The greatest depth wins. The comparison is strict, so on a tie the camera visited
            // first stays, which favours the active scene over the persistent one.
            if (camera->enabled &&
                (!bestCamera.camera || camera->depth > bestCamera.camera->depth)) {
                bestCamera = {world, camera};
            }
        } else if (const auto* light = dynamic_cast<const Light*>(c)) {
            // The first enabled light met becomes the sun and later ones are ignored. Its
            // direction is the object's forward axis, the third column, normalized to remove
            // scale.
            if (light->enabled && !sun.found) {
                sun.found = true;
                sun.direction = glm::normalize(glm::vec3(world[2]));
                sun.color = light->color * light->intensity;
            }
        } else if (const auto* trail = dynamic_cast<const TrailRenderer*>(c)) {
            if (trail->Enabled()) {
                trails.push_back(trail);
            }
        } else if (const auto* emitter = dynamic_cast<const ParticleSystem*>(c)) {
            particleSystems.push_back(emitter);
        } else if (const auto* box = dynamic_cast<const BoxCollider*>(c)) {
            if (box->IsTrigger() && box->Enabled()) {
                // Gives the matrix that carries a centred unit box onto the trigger. With centre
                // (0, 1, 0) and size 2 on each axis, the corner (0.5, 0.5, 0.5) goes to (1, 2, 1)
                // before the object's own placement.
                triggerBoxes.push_back(
                    glm::scale(glm::translate(world, box->Center()), box->Size()));
            }
        }
    }
}

void WorldSnapshot::SetUpView(const Settings& settings) {
    if (!bestCamera.camera) {
        return;
    }
    const Camera& camera = *bestCamera.camera;
    view.found = true;
    view.position = glm::vec3(bestCamera.world[3]);
    view.rotation = RotationOf(bestCamera.world);
    view.clearColor = camera.clearColor;
    view.farClip = camera.farClip;
    // The world is left-handed (x right, y up, z forward); OpenGL's eye space looks down -z,
    // so the eye matrix mirrors z after undoing the camera's placement.
    const glm::mat4 placement =
        glm::translate(glm::mat4(1.0f), view.position) * glm::mat4_cast(view.rotation);
    // The placement is rebuilt from position and rotation alone, so scale on the camera's object
    // can't distort the view. A point 5 units ahead ends up at z = -5 in eye space.
    view.viewMatrix = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(placement);
    // Clamping both sides to 1 avoids a division by zero when the viewport is empty.
    const float aspect = static_cast<float>(std::max(settings.viewport.x, 1)) /
                         static_cast<float>(std::max(settings.viewport.y, 1));
    // The far plane sits 5% past the draw distance: a distance of 200 gives 210 unless the
    // camera's own limit is nearer. The lower bound of twice the near plane below keeps the depth
    // range from collapsing when the draw distance is tiny.
    const float farPlane = std::min(camera.farClip, settings.drawDistance * 1.05f);
    view.projection = glm::perspective(glm::radians(camera.fieldOfView), aspect, camera.nearClip,
                                       std::max(farPlane, camera.nearClip * 2));
    view.viewProjection = view.projection * view.viewMatrix;
}

// Culls the candidates, picks a level of detail for the rest and files each into one list. Without
// a camera nothing is filed and all candidates count as culled.
void WorldSnapshot::SortCandidates(float drawDistance, float pixelsPerUnit) {
    if (!view.found) {
        culled = candidates.size();
        return;
    }
    const auto planes = FrustumPlanes(view.viewProjection);
    for (const Candidate& c : candidates) {
        const fw::Mesh* model = c.renderer->model.get();
        const auto [centre, radius] = BoundsOf(c.model, model);
        const float distance = glm::distance(centre, view.position);
        // This is the bounding radius in pixels, not the diameter. With the camera inside the
        // sphere the huge value stands in, which avoids dividing by a zero distance and selects
        // the finest detail.
        const float pixels = distance > radius ? radius * pixelsPerUnit / distance : 1e9f;
        // Distance is measured to the sphere's near side: radius 3 at distance 102 passes a limit
        // of 100, since 99 is within it.
        if (distance - radius > drawDistance || pixels < kInvisibleBelowPixels ||
            !SphereVisible(planes, centre, radius)) {
            ++culled;
            continue;
        }
        const Material& material = *c.renderer->materials.front();
        const PrimitiveMesh mesh = c.renderer->mesh;
        std::size_t detail = 0;
        // Steps to a coarser mesh for each threshold the size falls below, so the thresholds must
        // be in falling order. With 40 and 10, for instance, 25 pixels would give detail 1. Shapes
        // that aren't round stay at 0.
        while (IsRound(mesh) && detail < kDetailBelowPixels.size() &&
               pixels < kDetailBelowPixels[detail]) {
            ++detail;
        }
        const Instance instance{c.model, material.color, glm::vec4(material.emission, 0.0f)};
        const bool opaque = material.color.a >= 0.999f;
        // An opaque piece that casts no shadow and whose bounding sphere holds the camera goes to
        // the underlays instead of a bucket, so it must not be filed twice.
        if (opaque && !c.renderer->castShadows && distance < radius) {
            underlays.push_back(
                {instance, radius, BucketIndex(mesh, detail), model ? c.renderer->model : nullptr});
            continue;
        }
        // The reference may point into the models vector, which a later candidate can grow, so it
        // must not outlive this iteration.
        Bucket& bucket =
            model ? ModelInstances(c.renderer->model) : buckets[BucketIndex(mesh, detail)];
        // Transparency is tested first, so a see-through piece never becomes a caster, whatever
        // its castShadows says.
        if (!opaque) {
            bucket.transparent.push_back(instance);
        } else if (c.renderer->castShadows) {
            bucket.casters.push_back(instance);
        } else {
            bucket.others.push_back(instance);
        }
    }
    // Smaller pieces come first, and equal radii keep the order of the walk, so ties are not
    // reordered from frame to frame.
    std::stable_sort(underlays.begin(), underlays.end(),
                     [](const Underlay& a, const Underlay& b) { return a.radius < b.radius; });
}

// Finds the model's bucket by linear search or appends an empty one. Appending can move the whole
// vector, which invalidates references returned earlier.
WorldSnapshot::Bucket& WorldSnapshot::ModelInstances(const MeshRef& mesh) {
    for (ModelBucket& m : models) {
        if (m.mesh == mesh) {
            return m.instances;
        }
    }
    models.push_back({mesh, {}});
    return models.back().instances;
}

void WorldSnapshot::BuildTrails() {
    if (!view.found) {
        return;
    }
    for (const TrailRenderer* trail : trails) {
        const auto& points = trail->Points();
        const std::size_t n = points.size();
        // Writing the bound as i + 1 < n keeps an empty trail from wrapping the unsigned count.
        for (std::size_t i = 0; i + 1 < n; ++i) {
            if (!points[i + 1].joined) {
                continue;
            }
            // Each segment is a quad whose width faces the camera (or lies on the ground) at
            // both ends.
            ColorVertex corners[4];
            for (std::size_t end = 0; end < 2; ++end) {
                const std::size_t k = i + end;
                const glm::vec3 p = points[k].position;
                // The direction at a point spans its neighbours, clamped at the trail's ends: of
                // three points, the middle one uses 2 minus 0. Both segments meeting at a point
                // thus compute the same side vector and join without a gap.
                const glm::vec3 along =
                    points[std::min(k + 1, n - 1)].position - points[k > 0 ? k - 1 : 0].position;
                glm::vec3 side =
                    glm::cross(along, trail->flat ? glm::vec3(0, 1, 0) : view.position - p);
                const float length = glm::length(side);
                // The side vanishes when points coincide or the trail runs straight at the camera;
                // the quad then collapses to zero width instead of dividing by zero.
                side = length > 1e-6f ? side * (0.5f * trail->width / length) : glm::vec3(0.0f);
                glm::vec4 color = trail->color;
                color.a *= trail->Opacity(points[k]);
                corners[end * 2] = {p - side, color};
                corners[end * 2 + 1] = {p + side, color};
            }
            // Corners 0 and 1 lie at the segment's start, 2 and 3 at its end. The two triangles
            // share the edge 1-2 and wind the same way.
            trailTriangles.insert(trailTriangles.end(), {corners[0], corners[1], corners[2],
                                                         corners[2], corners[1], corners[3]});
        }
    }
}

void WorldSnapshot::BuildParticles() {
    for (const ParticleSystem* system : particleSystems) {
        for (const ParticleSystem::Particle& p : system->Particles()) {
            glm::vec4 color = system->color;
            float size = system->size;
            // Without a positive lifetime, particles keep their full colour and size. Otherwise
            // they fade to nothing while the size heads for grow times the start: at age 1 of 2
            // with grow 3, alpha is halved and size doubled.
            if (system->lifetime > 0.0f) {
                const float life = std::clamp(p.age / system->lifetime, 0.0f, 1.0f);
                color.a *= 1.0f - life;
                size *= 1.0f + (system->grow - 1.0f) * life;
            }
            particles.push_back({glm::vec4(p.position, size), color});
        }
    }
}

WorldSnapshot::Sphere WorldSnapshot::BoundsOf(const glm::mat4& model, const fw::Mesh* mesh) {
    if (!mesh) {
        // A primitive is centred on its own origin, so the translation column is already the
        // sphere's centre.
        return {glm::vec3(model[3]), BoundingRadius(model)};
    }
    return {glm::vec3(model * glm::vec4(mesh->BoundsCentre(), 1.0f)),
            mesh->BoundsRadius() * LargestScale(model)};
}

// A point is in view when each clip coordinate lies between -w and w, so adding a row to the last
// row, or subtracting it, yields an inward-facing plane. glm stores columns, hence the
// swapped-looking indices.
std::array<glm::vec4, 6> WorldSnapshot::FrustumPlanes(const glm::mat4& m) {
    const glm::vec4 row0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const glm::vec4 row1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const glm::vec4 row2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const glm::vec4 row3{m[0][3], m[1][3], m[2][3], m[3][3]};
    std::array<glm::vec4, 6> planes{row3 + row0, row3 - row0, row3 + row1,
                                    row3 - row1, row3 + row2, row3 - row2};
    for (glm::vec4& p : planes) {
        // Unit normals make the dot product a true distance, which can then be compared with a
        // radius.
        p /= glm::length(glm::vec3(p));
    }
    return planes;
}

bool WorldSnapshot::SphereVisible(const std::array<glm::vec4, 6>& planes, glm::vec3 centre,
                                  float radius) {
    // A sphere is rejected only when wholly behind one plane: radius 2 with its centre 1.5 behind
    // still passes. Near the frustum's corners some unseen spheres pass too, which costs a draw
    // but loses nothing visible.
    return std::all_of(planes.begin(), planes.end(), [&](const glm::vec4& p) {
        return glm::dot(glm::vec3(p), centre) + p.w >= -radius;
    });
}

}  // namespace fw
