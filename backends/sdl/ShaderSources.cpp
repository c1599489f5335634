/*
 * Holds the GLSL text of the renderer's programs as vertex and fragment stages, whose outputs and
 * inputs must agree in name and type. Attribute locations are fixed in the text, so the C++ vertex
 * setup has to use the same numbers, as SpriteBatch does for the sprite stages. The mesh pair
 * changes its interface with SHADOWS, so both stages must be built with the same setting. The mesh
 * and colour pairs fade into fog by a view depth worked out at each vertex.
 */
#include "backends/sdl/ShaderSources.h"

namespace fw {

// A mirrored model flips the cofactor matrix, which handedness undoes: a scale of (-1, 1, 1) gives
// the diagonal (1, -1, -1), and times -1 that is (-1, 1, 1), so normals still point outward.
// Vertex alpha 0 keeps the model's own colour, and 1 multiplies it by aColor. Emission goes into
// the base part, so shadows do not dim it. The shadow bias grows from 0.0015 facing the sun to
// 0.0045 edge-on.
const char* const ShaderSources::kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
layout(location = 6) in vec4 aColor;
layout(location = 7) in vec4 aEmission;
// A model's own colour with its baked occlusion; alpha says how much the material paints it.
// Primitives leave it at white, fully painted.
layout(location = 8) in vec4 aVertexColor;
uniform mat4 uViewProj;
uniform vec4 uDepthPlane;  // camera forward and offset: view depth = dot(xyz, p) + w
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uEye;
uniform bool uBothSides;  // flat shapes show both sides; the far one faces the sun the other way
// The light is worked out per vertex, which is exact for the flat faces of the low-poly world;
// each pixel only looks up its shadow, if any, and fogs the colour.
out float vDepth;
#ifdef SHADOWS
uniform mat4 uLightViewProj;
out vec4 vBase;   // ambient light and emission, and the alpha
out vec3 vSun;    // what the sun adds where nothing shades it
out vec3 vLight;  // where on the shadow map the point falls, and its depth less the bias
#else
out vec4 vColor;
#endif
void main() {
    mat4 model = mat4(aModel0, aModel1, aModel2, aModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // The cofactor matrix keeps normals right under non-uniform scale without an inverse.
    mat3 m = mat3(model);
    mat3 cofactor = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    float handedness = dot(m[0], cross(m[1], m[2])) < 0.0 ? -1.0 : 1.0;
    vec3 n = normalize(cofactor * aNormal * handedness);
    vec3 albedo = mix(aVertexColor.rgb, aColor.rgb * aVertexColor.rgb, aVertexColor.a);
    vec3 ambient = mix(uGroundAmbient, uAmbient, n.y * 0.5 + 0.5);
    vec3 base = albedo * ambient + aEmission.rgb;
    float facing = dot(n, uToLight);
    // A flat face lies in one plane, so the side its corners are seen from is the side the
    // whole face is seen from.
    if (uBothSides && dot(n, uEye - world.xyz) < 0.0) {
        facing = -facing;
    }
    float lit = max(facing, 0.0);
    vDepth = dot(uDepthPlane.xyz, world.xyz) + uDepthPlane.w;
#ifdef SHADOWS
    vBase = vec4(base, aColor.a);
    vSun = albedo * uLightColor * lit;
    // The sun's view is orthographic, so w is 1.
    vLight = (uLightViewProj * world).xyz * 0.5 + 0.5;
    // Surfaces at a grazing angle to the sun need more bias to keep from shading themselves.
    vLight.z -= 0.0015 + 0.003 * (1.0 - lit);
#else
    vColor = vec4(base + albedo * uLightColor * lit, aColor.a);
#endif
    gl_Position = uViewProj * world;
}
)";

// Points outside the shadow map count as sunlit. SHADOWS set to 4 averages four lookups half a
// texel off centre; other values take one. Shadow scales only the sun's part, leaving ambient
// light. With fog from 10 to 60, uFog.y is 0.02 and a depth of 35 is half fogged; uFog.z at 0
// turns fog off.
const char* const ShaderSources::kMeshFragment = R"(
in float vDepth;
uniform vec3 uFogColor;
uniform vec3 uFog;  // start, 1 / (end - start), on
#ifdef SHADOWS
in vec4 vBase;
in vec3 vSun;
in vec3 vLight;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
float Sunlit() {
    if (vLight.x < 0.0 || vLight.x > 1.0 || vLight.y < 0.0 || vLight.y > 1.0 || vLight.z > 1.0) {
        return 1.0;
    }
#if SHADOWS == 4
    float lit = texture(uShadowMap, vec3(vLight.xy + vec2(-0.5, -0.5) * uShadowTexel, vLight.z));
    lit += texture(uShadowMap, vec3(vLight.xy + vec2(0.5, -0.5) * uShadowTexel, vLight.z));
    lit += texture(uShadowMap, vec3(vLight.xy + vec2(-0.5, 0.5) * uShadowTexel, vLight.z));
    lit += texture(uShadowMap, vec3(vLight.xy + vec2(0.5, 0.5) * uShadowTexel, vLight.z));
    return lit * 0.25;
#else
    // One comparison, filtered across its four texels by the sampler.
    return texture(uShadowMap, vLight);
#endif
}
vec4 Lit() { return vec4(vBase.rgb + vSun * Sunlit(), vBase.a); }
#else
in vec4 vColor;
vec4 Lit() { return vColor; }
#endif
out vec4 fragColor;
void main() {
    vec4 color = Lit();
    float fog = clamp((vDepth - uFog.x) * uFog.y, 0.0, 1.0) * uFog.z;
    fragColor = vec4(mix(color.rgb, uFogColor, fog), color.a);
}
)";

// Needs no vertex attributes: ids 0, 1 and 2 give the corners (-1, -1), (3, -1) and (-1, 3), whose
// triangle covers the whole clip square. The ray is passed on at its raw length and normalised per
// pixel.
const char* const ShaderSources::kSkyVertex = R"(
uniform mat4 uInverseViewProj;
out vec3 vRay;
void main() {
    // One triangle over the whole screen, at the far plane.
    vec2 p = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vec4 near = uInverseViewProj * vec4(p, -1.0, 1.0);
    vec4 far = uInverseViewProj * vec4(p, 1.0, 1.0);
    vRay = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* const ShaderSources::kSkyFragment = R"(
in vec3 vRay;
uniform vec3 uHorizon;
uniform vec3 uZenith;
out vec4 fragColor;
void main() {
    float height = normalize(vRay).y;
    fragColor = vec4(mix(uHorizon, uZenith, smoothstep(0.0, 0.55, height)), 1.0);
}
)";

// Uses the same attribute numbers as kMeshVertex for position and model columns. uLightViewProj
// has to be the matrix the mesh pass uses, or its shadow lookups would compare against the wrong
// depths.
const char* const ShaderSources::kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aModel0;
layout(location = 3) in vec4 aModel1;
layout(location = 4) in vec4 aModel2;
layout(location = 5) in vec4 aModel3;
uniform mat4 uLightViewProj;
void main() {
    gl_Position = uLightViewProj * mat4(aModel0, aModel1, aModel2, aModel3) * vec4(aPosition, 1.0);
}
)";

// The colour carries no information; the depth comes from gl_Position alone.
const char* const ShaderSources::kDepthFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// Positions are already in world space, so there is no model matrix.
const char* const ShaderSources::kColorVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
uniform vec4 uDepthPlane;
out vec4 vColor;
out float vDepth;
void main() {
    vColor = aColor;
    vDepth = dot(uDepthPlane.xyz, aPosition) + uDepthPlane.w;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Fog changes the colour but not the alpha, so a see-through line stays as see-through in fog.
const char* const ShaderSources::kColorFragment = R"(
in vec4 vColor;
in float vDepth;
uniform vec3 uFogColor;
uniform vec3 uFog;
out vec4 fragColor;
void main() {
    float fog = clamp((vDepth - uFog.x) * uFog.y, 0.0, 1.0) * uFog.z;
    fragColor = vec4(mix(vColor.rgb, uFogColor, fog), vColor.a);
}
)";

// The size is in world units and shrinks with distance: 0.2 units at 600 pixels per unit and a w
// of 10 gives 12 pixels. The floor of 0.01 keeps the division away from zero, and far points stay
// at least one pixel wide.
const char* const ShaderSources::kPointVertex = R"(
layout(location = 0) in vec4 aPositionSize;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProj;
uniform float uPixelsPerUnit;  // at a distance of one unit
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProj * vec4(aPositionSize.xyz, 1.0);
    gl_PointSize = max(aPositionSize.w * uPixelsPerUnit / max(gl_Position.w, 0.01), 1.0);
}
)";

// r is the squared distance from the centre, so 0.25 marks the radius 0.5. Alpha falls from full
// at the centre to half at the rim.
const char* const ShaderSources::kPointFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() {
    vec2 d = gl_PointCoord - vec2(0.5);
    float r = dot(d, d);
    // Outside its disc a point blends in nothing. Not discarding lets the driver test depth
    // before shading, so a point behind the world costs no shading.
    float inside = r > 0.25 ? 0.0 : 1.0;
    fragColor = vec4(vColor.rgb, vColor.a * (1.0 - r * 2.0) * inside);
}
)";

// On a screen 800 wide, x of 0, 400 and 800 becomes -1, 0 and 1. A flat output takes its value
// from one vertex, so all three must carry the same colour.
const char* const ShaderSources::kSpriteVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
// Every sprite triangle is one colour, so it is passed flat rather than interpolated per pixel.
flat out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The atlas scales only the alpha, so one glyph picture serves every text colour.
const char* const ShaderSources::kSpriteFragment = R"(
in vec2 vUv;
flat in vec4 vColor;
uniform sampler2D uAtlas;
out vec4 fragColor;
void main() {
    fragColor = vec4(vColor.rgb, vColor.a * texture(uAtlas, vUv).r);
}
)";

// Pairs with kSpriteVertex but leaves vUv unread. SpriteBatch turns blending off for it, so the
// colour lands as it is.
const char* const ShaderSources::kSpriteSolidFragment = R"(
flat in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

}  // namespace fw
