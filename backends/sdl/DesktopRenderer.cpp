#include "backends/sdl/DesktopRenderer.h"

#include <SDL.h>

#include "backends/sdl/AdOverlay.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/render/QualitySettings.h"

namespace fw {

DesktopRenderer::DesktopRenderer() : text(atlas, sprites), ui(sprites, text) {
    fontsLoaded = atlas.Load(GlyphAtlas::kBodyFont, GlyphAtlas::kDisplayFont) ||
                  atlas.Load(GlyphAtlas::kRegularFont, GlyphAtlas::kBoldFont);
}

std::string DesktopRenderer::Error() const {
    std::string error = sprites.Error();
    if (!fontsLoaded) {
        error += atlas.Error();
    }
    return error;
}

void DesktopRenderer::Render(Engine& engine) {
    const Device* device = engine.GetServices().device;
    const glm::ivec2 screen = device ? device->ScreenSize() : glm::ivec2(1280, 720);
    if (screen.x <= 0 || screen.y <= 0) {
        return;
    }
    if (engine.GetInput().KeyPressed(Key::F3)) {
        overlay.Toggle();
    }
    overlay.NoteFrame(engine.GetTime().UnscaledDeltaTime());

    // Without the quality system (a bare engine in a tool) the medium level applies.
    const QualitySettings* system = engine.System<QualitySettings>();
    const QualitySettings& quality = system ? *system : mediumQuality;
    const bool shadows = quality.Shadows();

    const double start = Mark();
    snapshot.Collect(engine, {screen, quality.DrawDistance()});
    const double collected = Mark();
    // A screen without a camera is one colour behind its interface: cleared straight into the
    // window, it needs none of the offscreen picture that antialiasing and render scale draw in.
    const bool inWorld = snapshot.GetView().found;
    // The first picture of the world waits for no antialiasing: on a software renderer the
    // sample buffers and the first resolve cost more than the rest of that frame, so they come
    // with the next one and the game shows sooner.
    const int samples = drewWorld ? quality.MsaaSamples() : 0;
    const GLuint framebuffer = inWorld ? target.Prepare(screen, quality.RenderScale(), samples) : 0;
    drewWorld = drewWorld || inWorld;
    const std::size_t shadowDraws = world.ShadowMapDraws();
    world.Draw(snapshot, {inWorld ? target.WorldSize() : screen, shadows, framebuffer,
                          quality.ShadowMapSize(), quality.ShadowTaps()});
    if (overlay.Visible()) {
        overlay.DrawWorld(world, snapshot);
    }
    const double drawn = Mark();
    if (inWorld) {
        target.CopyToWindow();
    }
    const double copied = Mark();

    glViewport(0, 0, screen.x, screen.y);
    sprites.Begin(screen, atlas);
    ui.Draw(engine, screen);
    if (const auto* network = dynamic_cast<const LocalAdNetwork*>(engine.GetServices().ads);
        network && device) {
        AdOverlay::Draw(*network, *device, sprites, text);
    }
    if (device) {
        DrawCutOuts(*device);
    }
    // The overlay shows the stage times of the frame before, the last complete one.
    counters = {snapshot.VisibleInstances(),
                snapshot.CulledInstances(),
                ui.DrawnEntries(),
                target.Samples(),
                shadows,
                world.ShadowMapDraws() != shadowDraws,
                target.WorldSize(),
                counters.stages};
    if (overlay.Visible()) {
        overlay.DrawScreen(text, sprites, screen, counters, quality);
    }
    sprites.End();
    counters.stages = {collected - start, drawn - collected, Mark() - copied, copied - drawn};
}

// The simulated cut-outs show as black, as a phone's notch would hide what is drawn there.
void DesktopRenderer::DrawCutOuts(const Device& device) {
    const glm::vec2 screen{device.ScreenSize()};
    const glm::vec4 safe = device.SafeArea();
    const glm::vec4 black{0.0f, 0.0f, 0.0f, 1.0f};
    sprites.Rect({0.0f, 0.0f, safe.x, screen.y}, black);
    sprites.Rect({safe.x + safe.z, 0.0f, screen.x - safe.x - safe.z, screen.y}, black);
    sprites.Rect({safe.x, 0.0f, safe.z, safe.y}, black);
    sprites.Rect({safe.x, safe.y + safe.w, safe.z, screen.y - safe.y - safe.w}, black);
}

double DesktopRenderer::Mark() const {
    if (stageSync) {
        glFinish();
    }
    return static_cast<double>(SDL_GetPerformanceCounter()) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace fw
