#pragma once

#include <string>

#include "backends/sdl/DebugOverlay.h"
#include "backends/sdl/FrameTarget.h"
#include "backends/sdl/GlyphAtlas.h"
#include "backends/sdl/SpriteBatch.h"
#include "backends/sdl/TextPainter.h"
#include "backends/sdl/UiRenderer.h"
#include "backends/sdl/WorldRenderer.h"
#include "backends/sdl/WorldSnapshot.h"
#include "platform/core/FrameRenderer.h"
#include "platform/render/QualitySettings.h"

namespace fw {

class Device;

// The desktop frame: the world through the active camera (antialiased, shadowed and at the
// render scale the quality settings say), the canvases over it at the window's full size, and
// the F3 debug overlay on top. The interface goes straight into the window, after the world is
// copied there, so it never pays for the world's extra samples. The picture
// ends in the window's back buffer; the caller swaps. Needs a current GL context.
class DesktopRenderer : public FrameRenderer {
  public:
    DesktopRenderer();

    // Empty when the renderer is ready to draw.
    std::string Error() const;

    void Render(Engine& engine) override;

    const DebugOverlay& Overlay() const { return overlay; }
    DebugOverlay& Overlay() { return overlay; }
    const DebugOverlay::Counters& LastCounters() const { return counters; }
    // Waits for the GL to finish after every stage, so that the stage times include the GPU's
    // share; for profiling only, as it stalls the pipeline.
    void SetStageSync(bool value) { stageSync = value; }

  private:
    // The time now, in milliseconds, after the GL has caught up when stages are synced.
    double Mark() const;
    void DrawCutOuts(const Device& device);

    WorldSnapshot snapshot;
    WorldRenderer world;
    GlyphAtlas atlas;
    SpriteBatch sprites;
    TextPainter text;
    UiRenderer ui;
    DebugOverlay overlay;
    FrameTarget target;
    const QualitySettings mediumQuality;
    DebugOverlay::Counters counters;
    bool fontsLoaded = false;
    bool stageSync = false;
    bool drewWorld = false;
};

}  // namespace fw
