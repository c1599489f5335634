#pragma once

namespace fw {

// How the interface's rounded surfaces stand off what lies below them, in canvas units (the
// 8-unit grid): one corner radius for panels and a smaller one for buttons, a soft shadow cast
// downwards, the depth a pressed button sinks by, and the focus outline's width. Colours come
// from the palette (kPanelShadow, kFocus).
struct SurfaceStyle {
    static constexpr float kPanelRadius = 24.0f;
    static constexpr float kButtonRadius = 16.0f;
    static constexpr float kShadowDrop = 6.0f;
    static constexpr float kShadowSpread = 8.0f;  // how far the soft edge reaches
    static constexpr int kShadowSteps = 4;        // layers that fade the soft edge
    static constexpr float kPressDepth = 4.0f;
    static constexpr float kFocusWidth = 4.0f;
    // Surfaces less opaque than this are overlays (dims, hints) and cast no shadow.
    static constexpr float kShadowOpacity = 0.8f;
};

}  // namespace fw
