#pragma once

namespace fw {

// GLSL bodies of every program the desktop renderer uses, without the version line (see
// GlProgram). Each compiles both as "#version 330 core" and as "#version 300 es".
struct ShaderSources {
    // Lit, fogged primitives; one instance per mesh renderer. SHADOWS adds the shadow map.
    static const char* const kMeshVertex;
    static const char* const kMeshFragment;
    // Depth only, for the shadow map.
    static const char* const kDepthVertex;
    static const char* const kDepthFragment;
    // Unlit coloured world geometry: trails and debug lines.
    static const char* const kColorVertex;
    static const char* const kColorFragment;
    // Round point sprites for particles.
    static const char* const kPointVertex;
    static const char* const kPointFragment;
    // The sky behind the world: horizon to zenith by the view ray's height.
    static const char* const kSkyVertex;
    static const char* const kSkyFragment;
    // Screen-space UI: pixels, bottom-left origin, alpha from the atlas' red channel.
    static const char* const kSpriteVertex;
    static const char* const kSpriteFragment;
    // The same for an opaque plain colour, drawn without the atlas.
    static const char* const kSpriteSolidFragment;
};

}  // namespace fw
