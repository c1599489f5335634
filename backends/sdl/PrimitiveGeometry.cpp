/*
 * Builds the basic shapes as vertices with normals and 16-bit triangle indices, centred on the
 * origin and one unit across. Build picks the shape's function, which appends vertices and
 * triangles through the small helpers, and then runs a pass that corrects the winding. Corners are
 * repeated wherever two surfaces meet at an edge, since each vertex carries a single normal.
 */
#include "backends/sdl/PrimitiveGeometry.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <utility>

namespace fw {

namespace {

using Geometry = PrimitiveGeometry;

// Normals may come in at any length except zero. The returned index is 16 bits, so a mesh has to
// stay within 65536 vertices; a sphere of 360 segments already has 181 * 361 = 65341.
std::uint16_t Add(Geometry& g, glm::vec3 position, glm::vec3 normal) {
    g.vertices.push_back({position, glm::normalize(normal)});
    return static_cast<std::uint16_t>(g.vertices.size() - 1);
}

void Triangle(Geometry& g, std::uint16_t a, std::uint16_t b, std::uint16_t c) {
    g.indices.insert(g.indices.end(), {a, b, c});
}

// A flat four-corner face; corners in order around the face.
void Face(Geometry& g, glm::vec3 normal, glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 d) {
    // Each face gets four vertices of its own, so its edges stay hard instead of being shaded
    // round.
    const std::uint16_t i = Add(g, a, normal);
    Add(g, b, normal);
    Add(g, c, normal);
    Add(g, d, normal);
    Triangle(g, i, i + 1, i + 2);
    Triangle(g, i, i + 2, i + 3);
}

// Goes round from +x towards +z. Passing segment equal to segments comes back to the start, which
// the side walls use to close; with radius 1 and y 0 the result doubles as an outward direction.
glm::vec3 Ring(int segment, int segments, float radius, float y) {
    const float angle =
        glm::two_pi<float>() * static_cast<float>(segment) / static_cast<float>(segments);
    return {std::cos(angle) * radius, y, std::sin(angle) * radius};
}

// A flat disc at height y facing up or down, as a fan from its first rim point.
void Cap(Geometry& g, int segments, float y, bool up) {
    const glm::vec3 normal{0.0f, up ? 1.0f : -1.0f, 0.0f};
    const auto first = static_cast<std::uint16_t>(g.vertices.size());
    // The rim is not shared with the side wall, whose normals point outwards rather than up or
    // down.
    for (int s = 0; s < segments; ++s) {
        Add(g, Ring(s, segments, 0.5f, y), normal);
    }
    // A fan over n rim points takes n - 2 triangles: 8 segments give 6.
    for (int s = 1; s + 1 < segments; ++s) {
        Triangle(g, first, static_cast<std::uint16_t>(first + s),
                 static_cast<std::uint16_t>(first + s + 1));
    }
}

Geometry Box() {
    Geometry g;
    const float h = 0.5f;
    Face(g, {1, 0, 0}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h});
    Face(g, {-1, 0, 0}, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h});
    Face(g, {0, 1, 0}, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h});
    Face(g, {0, -1, 0}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h});
    Face(g, {0, 0, 1}, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h});
    Face(g, {0, 0, -1}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h});
    return g;
}

Geometry Sphere(int segments) {
    Geometry g;
    // Half as many rings as segments keeps the steps equal in both directions. At least 2 are
    // needed, or there would be no ring between the poles.
    const int rings = std::max(segments / 2, 2);
    for (int r = 0; r <= rings; ++r) {
        const float polar = glm::pi<float>() * static_cast<float>(r) / static_cast<float>(rings);
        // Runs one past the last segment, so each ring has segments + 1 vertices. 8 segments make
        // 4 rings of quads and 5 * 9 = 45 vertices.
        for (int s = 0; s <= segments; ++s) {
            const glm::vec3 flat = Ring(s, segments, std::sin(polar), 0.0f);
            const glm::vec3 unit{flat.x, std::cos(polar), flat.z};
            // The sine of pi is not exactly zero in floats, so the normals at the poles are set
            // straight up or down.
            Add(g, unit * 0.5f, r == 0 || r == rings ? glm::vec3(0, unit.y, 0) : unit);
        }
    }
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            // a is on the upper ring and b directly below it, one row of segments + 1 vertices
            // further on.
            const auto a = static_cast<std::uint16_t>(r * (segments + 1) + s);
            const auto b = static_cast<std::uint16_t>(a + segments + 1);
            // Next to a pole one of the quad's two triangles has no area; leave it out.
            if (r > 0) {
                Triangle(g, a, b, static_cast<std::uint16_t>(a + 1));
            }
            if (r + 1 < rings) {
                Triangle(g, static_cast<std::uint16_t>(a + 1), b,
                         static_cast<std::uint16_t>(b + 1));
            }
        }
    }
    return g;
}

Geometry Cylinder(int segments) {
    Geometry g;
    // Vertices come in pairs, bottom then top, so pair s starts at index 2 * s. The extra pair at
    // the end lets the last quad read a + 2 and a + 3 without wrapping.
    for (int s = 0; s <= segments; ++s) {
        const glm::vec3 outward = Ring(s, segments, 1.0f, 0.0f);
        Add(g, Ring(s, segments, 0.5f, -0.5f), outward);
        Add(g, Ring(s, segments, 0.5f, 0.5f), outward);
    }
    for (int s = 0; s < segments; ++s) {
        const auto a = static_cast<std::uint16_t>(s * 2);
        Triangle(g, a, static_cast<std::uint16_t>(a + 1), static_cast<std::uint16_t>(a + 2));
        Triangle(g, static_cast<std::uint16_t>(a + 2), static_cast<std::uint16_t>(a + 1),
                 static_cast<std::uint16_t>(a + 3));
    }
    Cap(g, segments, 0.5f, true);
    Cap(g, segments, -0.5f, false);
    return g;
}

Geometry Cone(int segments) {
    Geometry g;
    // The side leans in by radius over height (0.5 over 1), so its normal tilts up by that much.
    for (int s = 0; s <= segments; ++s) {
        const glm::vec3 outward = Ring(s, segments, 1.0f, 0.0f);
        const glm::vec3 normal = outward + glm::vec3(0.0f, 0.5f, 0.0f);
        Add(g, Ring(s, segments, 0.5f, -0.5f), normal);
        // The tip is repeated for each segment, as each needs its own normal there.
        Add(g, {0.0f, 0.5f, 0.0f}, normal);
    }
    for (int s = 0; s < segments; ++s) {
        const auto a = static_cast<std::uint16_t>(s * 2);
        // One triangle per segment is enough, because a + 1 and a + 3 are both the tip.
        Triangle(g, a, static_cast<std::uint16_t>(a + 1), static_cast<std::uint16_t>(a + 2));
    }
    Cap(g, segments, -0.5f, false);
    return g;
}

Geometry Plane() {
    Geometry g;
    const float h = 0.5f;
    Face(g, {0, 1, 0}, {-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h});
    return g;
}

Geometry Quad() {
    Geometry g;
    const float h = 0.5f;
    Face(g, {0, 0, 1}, {-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0});
    return g;
}

// Puts every triangle's winding in agreement with its vertex normals, so the shapes above
// need not get their order right by hand.
void OrientTriangles(Geometry& g) {
    for (std::size_t i = 0; i + 2 < g.indices.size(); i += 3) {
        const auto& a = g.vertices[g.indices[i]];
        const auto& b = g.vertices[g.indices[i + 1]];
        const auto& c = g.vertices[g.indices[i + 2]];
        // The cross product gives the side the triangle faces. In a top cap the rim runs from +x
        // to +z, so it points down against the upward normals and the last two indices are
        // swapped.
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::dot(face, a.normal + b.normal + c.normal) < 0.0f) {
            std::swap(g.indices[i + 1], g.indices[i + 2]);
        }
    }
}

}  // namespace

PrimitiveGeometry PrimitiveGeometry::Build(PrimitiveMesh mesh, int segments) {
    Geometry g;
    // Fewer than 3 segments enclose no area. Box, plane and quad ignore the count.
    const int round = std::max(segments, 3);
    switch (mesh) {
        case PrimitiveMesh::Box:
            g = Box();
            break;
        case PrimitiveMesh::Cylinder:
            g = Cylinder(round);
            break;
        case PrimitiveMesh::Sphere:
            g = Sphere(round);
            break;
        case PrimitiveMesh::Cone:
            g = Cone(round);
            break;
        case PrimitiveMesh::Plane:
            g = Plane();
            break;
        case PrimitiveMesh::Quad:
            g = Quad();
            break;
    }
    // Must come after the shape is complete, since it reads both the positions and the normals.
    OrientTriangles(g);
    return g;
}

}  // namespace fw
