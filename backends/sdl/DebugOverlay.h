#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "backends/sdl/WorldSnapshot.h"

namespace fw {

class QualitySettings;
class SpriteBatch;
class TextPainter;
class WorldRenderer;

// What F3 shows over the game: the frame time and draw counts, what the quality settings and
// their adaptive steps are doing, and the edges of every active trigger volume.
class DebugOverlay {
  public:
    // Milliseconds of one frame's stages: gathering the world, drawing it, copying it into the
    // window (resolving antialiasing, scaling it up), drawing the UI and overlays. CPU time
    // spent issuing them, unless the renderer waits for the GL after each
    // (DesktopRenderer::SetStageSync).
    struct Stages {
        double collect = 0.0;
        double world = 0.0;
        double ui = 0.0;
        double resolve = 0.0;
    };
    struct Counters {
        std::size_t instances = 0;
        std::size_t culled = 0;
        std::size_t uiEntries = 0;
        int msaaSamples = 0;
        bool shadows = false;
        bool shadowMapRedrawn = false;
        glm::ivec2 worldSize{0};  // the pixels the world was drawn at, before scaling up
        Stages stages;
    };

    void Toggle() { visible = !visible; }
    bool Visible() const { return visible; }
    // Feeds the real length of the frame; the shown time is smoothed over recent frames.
    void NoteFrame(float unscaledDelta);

    void DrawWorld(WorldRenderer& renderer, const WorldSnapshot& world);
    void DrawScreen(TextPainter& text, SpriteBatch& batch, glm::ivec2 screen,
                    const Counters& counters, const QualitySettings& quality) const;
    // The lines that say what quality is in force and what the adaptive steps are doing.
    static std::string DescribeQuality(const QualitySettings& quality);

    // Appends the twelve edges of a unit box under `model` as line vertex pairs.
    static void AppendBoxEdges(const glm::mat4& model, glm::vec4 color,
                               std::vector<WorldSnapshot::ColorVertex>& out);

  private:
    bool visible = false;
    float smoothedDelta = 0.0f;
    std::vector<WorldSnapshot::ColorVertex> lines;
};

}  // namespace fw
