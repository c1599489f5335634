/*
 * Turns boxes, lathes and extrusions into flat-shaded triangles, gathered in one pair of vertex
 * and index lists. Each shape is laid out about the origin as loose polygons with a rough outward
 * direction; Emit then fixes their winding, places them, shades them and splits them into
 * triangles. Cylinder and Ball only make a profile and hand it to Lathe. The shape methods return
 * the kit so that calls chain, and parts pile up until Build copies them into a Mesh.
 */
#include "platform/render/MeshKit.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace fw {

namespace {

constexpr float kSmallestBevel = 0.025f;

// The sum of the edges' cross products: a polygon's normal, times twice its area.
glm::vec3 Newell(const std::vector<glm::vec3>& p) {
    // A single cross product depends on where the origin lies, but the sum round a closed loop
    // does not. It points to the side from which the corners run counter-clockwise, which Emit
    // relies on.
    glm::vec3 n{0.0f};
    for (std::size_t i = 0; i < p.size(); ++i) {
        const glm::vec3& a = p[i];
        const glm::vec3& b = p[(i + 1) % p.size()];
        n += glm::cross(a, b);
    }
    return n;
}

glm::vec3 Centroid(const std::vector<glm::vec3>& p) {
    glm::vec3 sum{0.0f};
    for (const glm::vec3& v : p) {
        sum += v;
    }
    return sum / static_cast<float>(p.size());
}

// Drops repeated corners, as where a lathe profile meets its axis.
std::vector<glm::vec3> Distinct(std::vector<glm::vec3> p) {
    std::vector<glm::vec3> out;
    // Each corner is compared only with the last one kept, so just neighbours in the loop merge.
    for (const glm::vec3& v : p) {
        if (out.empty() || glm::distance(out.back(), v) > 1e-6f) {
            out.push_back(v);
        }
    }
    // The polygon closes on itself, so its end is checked against its start too.
    while (out.size() > 1 && glm::distance(out.back(), out.front()) <= 1e-6f) {
        out.pop_back();
    }
    return out;
}

glm::vec3 Around(float angle, float radius, float y) {
    return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

float Angle(int side, int sides) {
    return glm::two_pi<float>() * static_cast<float>(side) / static_cast<float>(sides);
}

}  // namespace

MeshKit& MeshKit::Box(const Spot& spot, glm::vec3 size, float bevel, const Look& look) {
    const glm::vec3 h = size * 0.5f;
    // A bevel narrower than kSmallestBevel is lost between pixels: a plain box costs less.
    const float b =
        bevel < kSmallestBevel ? 0.0f : std::min(bevel, std::min({h.x, h.y, h.z}) * 0.9f);
    // For a positive size, the clamp above keeps `in` positive on every axis. A size of (1, 0.2,
    // 1) with bevel 0.2 gives h.y = 0.1, b = 0.09 and in.y = 0.01.
    const glm::vec3 in = h - glm::vec3(b);
    std::vector<Face> faces;
    const auto point = [](int axis, float a, int other, float o, float w) {
        glm::vec3 p{0.0f};
        // The axis numbers 0, 1 and 2 add up to 3, so taking two away leaves the third.
        const int third = 3 - axis - other;
        p[axis] = a;
        p[other] = o;
        p[third] = w;
        return p;
    };
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (const float s : {-1.0f, 1.0f}) {
            Face f;
            // The corners go round the square so that its sides don't cross. For s = -1 they run
            // clockwise seen from outside, and Emit reverses them.
            for (const glm::vec2 c :
                 {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(1, 1), glm::vec2(-1, 1)}) {
                glm::vec3 p{0.0f};
                p[axis] = s * h[axis];
                p[u] = c.x * in[u];
                p[v] = c.y * in[v];
                f.points.push_back(p);
            }
            faces.push_back(f);
        }
    }
    if (b > 0.0f) {
        // The twelve edge strips, then the eight corner triangles.
        for (int a = 0; a < 3; ++a) {
            const int c = (a + 1) % 3;
            const int w = 3 - a - c;
            for (const float sa : {-1.0f, 1.0f}) {
                for (const float sc : {-1.0f, 1.0f}) {
                    // Each strip joins the edge of an a-side face to the edge of a c-side face,
                    // and stops at in[w] to leave room for the corner triangles.
                    faces.push_back({{point(a, sa * h[a], c, sc * in[c], -in[w]),
                                      point(a, sa * h[a], c, sc * in[c], in[w]),
                                      point(a, sa * in[a], c, sc * h[c], in[w]),
                                      point(a, sa * in[a], c, sc * h[c], -in[w])},
                                     {}});
                }
            }
        }
        for (const float sx : {-1.0f, 1.0f}) {
            for (const float sy : {-1.0f, 1.0f}) {
                for (const float sz : {-1.0f, 1.0f}) {
                    faces.push_back({{{sx * h.x, sy * in.y, sz * in.z},
                                      {sx * in.x, sy * h.y, sz * in.z},
                                      {sx * in.x, sy * in.y, sz * h.z}},
                                     {}});
                }
            }
        }
    }
    // The box is convex and still centred on the origin, so a face's centre also serves as its
    // outward direction.
    for (Face& f : faces) {
        f.outward = Centroid(f.points);
    }
    Emit(faces, spot, look);
    return *this;
}

MeshKit& MeshKit::Cylinder(const Spot& spot, float bottomRadius, float topRadius, float height,
                           int sides, const Look& look) {
    // A radius of 0 at either end makes a cone: Lathe turns that end's quads into triangles and
    // leaves out its cap.
    return Lathe(spot, {{bottomRadius, -height * 0.5f}, {topRadius, height * 0.5f}}, sides, look);
}

MeshKit& MeshKit::Lathe(const Spot& spot, const std::vector<glm::vec2>& profile, int sides,
                        const Look& look) {
    sides = std::max(sides, 3);
    std::vector<Face> faces;
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        // A straight wall from (1, -0.5) to (1, 0.5) gets the normal (1, 0), straight out. Emit
        // winds by this normal, so the profile must run from bottom to top.
        const glm::vec2 a = profile[i];
        const glm::vec2 b = profile[i + 1];
        // The profile runs up the outside, so its outward normal lies to its right.
        const glm::vec2 normal{b.y - a.y, -(b.x - a.x)};
        for (int s = 0; s < sides; ++s) {
            const float from = Angle(s, sides);
            const float to = Angle(s + 1, sides);
            Face f{Distinct({Around(from, a.x, a.y), Around(to, a.x, a.y), Around(to, b.x, b.y),
                             Around(from, b.x, b.y)}),
                   Around((from + to) * 0.5f, normal.x, normal.y)};
            // A quad with one end on the axis is left with three corners and stays; a segment
            // lying wholly on the axis has two and goes.
            if (f.points.size() >= 3) {
                faces.push_back(f);
            }
        }
    }
    const auto cap = [&](glm::vec2 rim, float up) {
        if (rim.x <= 0.0f) {
            return;
        }
        Face f{{}, {0.0f, up, 0.0f}};
        for (int s = 0; s < sides; ++s) {
            f.points.push_back(Around(Angle(s, sides), rim.x, rim.y));
        }
        faces.push_back(f);
    };
    if (!profile.empty()) {
        cap(profile.front(), -1.0f);
        cap(profile.back(), 1.0f);
    }
    Emit(faces, spot, look);
    return *this;
}

MeshKit& MeshKit::Ball(const Spot& spot, float radius, int sides, const Look& look) {
    // Half as many rings as sides keeps the facets roughly square: 8 sides give 4 rings, so 5
    // profile points from the bottom pole to the top one.
    const int rings = std::max(sides / 2, 2);
    std::vector<glm::vec2> profile;
    for (int r = 0; r <= rings; ++r) {
        const float polar = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
        profile.push_back({std::sin(polar) * radius, -std::cos(polar) * radius});
    }
    return Lathe(spot, profile, sides, look);
}

MeshKit& MeshKit::Extrude(const Spot& spot, const std::vector<glm::vec2>& outline, float depth,
                          const Look& look) {
    const float z = depth * 0.5f;
    // The average corner lies inside a convex outline, so the way from it to an edge's midpoint
    // leads outward.
    glm::vec2 middle{0.0f};
    for (const glm::vec2 p : outline) {
        middle += p / static_cast<float>(outline.size());
    }
    std::vector<Face> faces;
    Face front{{}, {0, 0, 1}};
    Face back{{}, {0, 0, -1}};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i];
        const glm::vec2 b = outline[(i + 1) % outline.size()];
        front.points.push_back({a, z});
        back.points.push_back({a, -z});
        const glm::vec2 out = (a + b) * 0.5f - middle;
        faces.push_back({{{a, -z}, {b, -z}, {b, z}, {a, z}}, {out, 0.0f}});
    }
    faces.push_back(front);
    faces.push_back(back);
    Emit(faces, spot, look);
    return *this;
}

void MeshKit::Emit(const std::vector<Face>& faces, const Spot& spot, const Look& look) {
    // The matrices apply from right to left: scale, turn, move.
    const glm::mat4 place = glm::translate(glm::mat4(1.0f), spot.position) *
                            glm::mat4_cast(glm::quat(glm::radians(spot.euler))) *
                            glm::scale(glm::mat4(1.0f), spot.scale);
    // Shading needs the height range of the whole part, so every face is placed before the first
    // is shaded.
    std::vector<std::vector<glm::vec3>> placed;
    float low = 1e9f;
    float high = -1e9f;
    for (const Face& f : faces) {
        std::vector<glm::vec3> points = f.points;
        // Wind each face counter-clockwise seen from outside, whatever order it was given in.
        if (glm::dot(Newell(points), f.outward) < 0.0f) {
            std::reverse(points.begin(), points.end());
        }
        // Placing comes after the winding test because `outward` is in the part's own frame.
        for (glm::vec3& p : points) {
            p = glm::vec3(place * glm::vec4(p, 1.0f));
            low = std::min(low, p.y);
            high = std::max(high, p.y);
        }
        placed.push_back(std::move(points));
    }
    // The floor avoids a division by zero for a part that is flat in y.
    const float span = std::max(high - low, 1e-3f);
    for (const auto& points : placed) {
        const glm::vec3 area = Newell(points);
        // A face with almost no area has no usable normal.
        if (glm::length(area) < 1e-9f) {
            continue;
        }
        const glm::vec3 normal = glm::normalize(area);
        const auto first = static_cast<std::uint32_t>(vertices.size());
        for (const glm::vec3& p : points) {
            // With occlusion 0.3, the foot gets 0.7, the middle 0.85 and the top 1. A face looking
            // down at the foot ends at 0.7 * 0.8 = 0.56.
            float shade = 1.0f - look.occlusion * (1.0f - (p.y - low) / span);
            if (normal.y < -0.3f) {
                shade *= 0.8f;
            }
            // The look's own alpha is not used, as the vertex alpha carries the paint weight.
            const glm::vec3 rgb = look.painted ? glm::vec3(shade) : glm::vec3(look.color) * shade;
            vertices.push_back({p, normal, {rgb, look.painted ? 1.0f : 0.0f}});
        }
        // A fan from the first corner, which suits convex faces and keeps their winding: four
        // corners give (0, 1, 2) and (0, 2, 3).
        for (std::uint32_t i = 1; i + 1 < points.size(); ++i) {
            indices.insert(indices.end(), {first, first + i, first + i + 1});
        }
    }
}

MeshRef MeshKit::Build() const {
    // The lists are copied, so the kit can take more parts and build again; each build is a new
    // mesh with its own id.
    return std::make_shared<const Mesh>(vertices, indices);
}

}  // namespace fw
