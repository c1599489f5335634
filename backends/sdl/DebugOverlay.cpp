#include "backends/sdl/DebugOverlay.h"

#include <cstdio>

#include "backends/sdl/SpriteBatch.h"
#include "backends/sdl/TextPainter.h"
#include "backends/sdl/WorldRenderer.h"

namespace fw {

namespace {
const glm::vec4 kTriggerColor{1.0f, 0.85f, 0.1f, 0.9f};
const glm::vec4 kPanelColor{0.0f, 0.0f, 0.0f, 0.55f};
constexpr int kTextPixels = 16;
}  // namespace

void DebugOverlay::NoteFrame(float unscaledDelta) {
    smoothedDelta =
        smoothedDelta <= 0.0f ? unscaledDelta : smoothedDelta * 0.9f + unscaledDelta * 0.1f;
}

void DebugOverlay::AppendBoxEdges(const glm::mat4& model, glm::vec4 color,
                                  std::vector<WorldSnapshot::ColorVertex>& out) {
    glm::vec3 corners[8];
    for (int i = 0; i < 8; ++i) {
        const glm::vec4 local{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f,
                              (i & 4) ? 0.5f : -0.5f, 1.0f};
        corners[i] = glm::vec3(model * local);
    }
    // Corners that differ in exactly one bit share an edge.
    for (int a = 0; a < 8; ++a) {
        for (const int bit : {1, 2, 4}) {
            if ((a & bit) == 0) {
                out.push_back({corners[a], color});
                out.push_back({corners[a | bit], color});
            }
        }
    }
}

void DebugOverlay::DrawWorld(WorldRenderer& renderer, const WorldSnapshot& world) {
    lines.clear();
    for (const glm::mat4& box : world.TriggerBoxes()) {
        AppendBoxEdges(box, kTriggerColor, lines);
    }
    renderer.DrawLines(world, lines);
}

void DebugOverlay::DrawScreen(TextPainter& text, SpriteBatch& batch, glm::ivec2 screen,
                              const Counters& counters) const {
    char line[256];
    const Stages& s = counters.stages;
    std::snprintf(line, sizeof line,
                  "%.2f ms  %.0f fps\n%zu drawn, %zu culled, %zu UI\nMSAA %dx, shadows %s\n"
                  "gather %.2f  world %.2f  UI %.2f  resolve %.2f ms",
                  static_cast<double>(smoothedDelta * 1000.0f),
                  smoothedDelta > 0.0f ? 1.0 / static_cast<double>(smoothedDelta) : 0.0,
                  counters.instances, counters.culled, counters.uiEntries, counters.msaaSamples,
                  counters.shadows ? "on" : "off", s.collect, s.world, s.ui, s.resolve);
    TextPainter::Style style;
    style.pixelSize = kTextPixels;
    style.color = glm::vec4(1.0f);
    style.wrap = false;
    const glm::vec2 size = text.Measure(line, 0.0f, style);
    const glm::vec4 panel{8.0f, static_cast<float>(screen.y) - size.y - 16.0f, size.x + 16.0f,
                          size.y + 8.0f};
    batch.Rect(panel, kPanelColor);
    text.Draw(line, {panel.x + 8.0f, panel.y + 4.0f, size.x, size.y}, style);
}

}  // namespace fw
