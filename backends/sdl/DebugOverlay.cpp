/*
 * Builds the debug overlay's text panel and the lines around trigger boxes. NoteFrame keeps a
 * smoothed frame time, which DrawScreen prints with the caller's counters and the text from
 * DescribeQuality. DrawWorld turns the snapshot's boxes into line vertices and hands them to the
 * renderer. The helpers up front each word one part of the adaptive rule's state, and
 * DescribeQuality joins them, so the separators they begin with are part of the layout.
 */
#include "backends/sdl/DebugOverlay.h"

#include <cstdio>

#include "backends/sdl/SpriteBatch.h"
#include "backends/sdl/TextPainter.h"
#include "backends/sdl/WorldRenderer.h"
#include "platform/render/QualitySettings.h"

namespace fw {

namespace {
const glm::vec4 kTriggerColor{1.0f, 0.85f, 0.1f, 0.9f};
const glm::vec4 kPanelColor{0.0f, 0.0f, 0.0f, 0.55f};
constexpr int kTextPixels = 16;

// What a saving other than the render scale gives up, in a word or two.
const char* NameOf(QualitySettings::Saving saving) {
    switch (saving) {
        case QualitySettings::Saving::Shadows:
            return "shadows off";
        case QualitySettings::Saving::Antialiasing:
            return "antialiasing off";
        case QualitySettings::Saving::DrawDistance:
            return "shorter view";
        case QualitySettings::Saving::ShortestView:
            return "shortest view";
        // Null makes DescribeQuality leave the saving out of its list; the render scale is shown
        // there as a percentage instead.
        default:
            return nullptr;
    }
}

// Why the adaptive rule last moved.
const char* LastMoveOf(const AdaptiveQuality& rule) {
    switch (rule.LastReason()) {
        case AdaptiveQuality::Reason::OverBudget:
            return "; stepped down: over budget";
        case AdaptiveQuality::Reason::RateShort:
            return "; stepped down: frames lost to late wake-ups";
        case AdaptiveQuality::Reason::Room:
            return "; stepped up: room";
        case AdaptiveQuality::Reason::None:
            break;
    }
    // Empty rather than null, because the result goes straight to a %s.
    return "";
}

// What the adaptive rule is doing now.
const char* VerdictOf(const AdaptiveQuality& rule) {
    // The first test that fits wins, so the order matters: until kMissSeconds have passed at a
    // step it reads as measuring, even if Missing() or RoomSeconds() would already say more.
    if (rule.SecondsAtStep() < AdaptiveQuality::kMissSeconds) {
        return "measuring";
    }
    if (rule.Missing()) {
        return "missing, nothing left to give";
    }
    if (rule.RoomSeconds() > 0.0) {
        return rule.UpWait() > AdaptiveQuality::kHeadroomSeconds
                   ? "room above: waiting longer, the step above was given back"
                   : "room above: waiting to step up";
    }
    return rule.Step() > 0 ? "holding: no room for the step above" : "holding";
}

// A step just taken back is on trial until it settles.
std::string TrialOf(const AdaptiveQuality& rule) {
    if (!rule.Trying()) {
        return "";
    }
    char trial[64];
    std::snprintf(trial, sizeof trial, "; trying this step, %.0f of %.0f s", rule.SecondsAtStep(),
                  AdaptiveQuality::kSettledSeconds);
    // Returned as a std::string because the buffer is local; a plain pointer like the other
    // helpers return would dangle.
    return trial;
}
}  // namespace

void DebugOverlay::NoteFrame(float unscaledDelta) {
    // The first frame sets the value outright, so the display does not creep up from zero. After
    // that each frame counts for a tenth: 16 ms followed by a 36 ms frame shows 18 ms.
    smoothedDelta =
        smoothedDelta <= 0.0f ? unscaledDelta : smoothedDelta * 0.9f + unscaledDelta * 0.1f;
}

void DebugOverlay::AppendBoxEdges(const glm::mat4& model, glm::vec4 color,
                                  std::vector<WorldSnapshot::ColorVertex>& out) {
    glm::vec3 corners[8];
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the side on x, y and z: corner 5 (binary 101) is at 0.5, -0.5, 0.5.
        // The w of 1 lets the matrix's translation apply; the result's w is dropped, so the model
        // must be affine.
        const glm::vec4 local{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f,
                              (i & 4) ? 0.5f : -0.5f, 1.0f};
        corners[i] = glm::vec3(model * local);
    }
    // Corners that differ in exactly one bit share an edge.
    for (int a = 0; a < 8; ++a) {
        for (const int bit : {1, 2, 4}) {
            // Going only from a clear bit to a set one yields each edge once: 8 corners times 3
            // bits, halved, is 12 edges or 24 vertices.
            if ((a & bit) == 0) {
                out.push_back({corners[a], color});
                out.push_back({corners[a | bit], color});
            }
        }
    }
}

void DebugOverlay::DrawWorld(WorldRenderer& renderer, const WorldSnapshot& world) {
    // The vector is a member so that its storage is reused from frame to frame.
    lines.clear();
    for (const glm::mat4& box : world.TriggerBoxes()) {
        AppendBoxEdges(box, kTriggerColor, lines);
    }
    renderer.DrawLines(world, lines);
}

std::string DebugOverlay::DescribeQuality(const QualitySettings& quality) {
    // The level is used directly as an index, so kNames must have an entry for every level, in the
    // same order.
    const std::string level(
        QualitySettings::kNames[static_cast<std::size_t>(quality.QualityLevel())]);
    if (!quality.Adaptive()) {
        return level + " quality, fixed";
    }
    const AdaptiveQuality& rule = quality.Adaptation();
    // What is given up now: the render scale in force, and the rest.
    std::string given;
    if (quality.RenderScale() < 1.0f) {
        // Adding 0.5 rounds to the nearest percent, since the cast alone would turn 69.99 into 69.
        given = "render " +
                std::to_string(static_cast<int>(quality.RenderScale() * 100.0f + 0.5f)) + "%";
    }
    // Savings are given up from the front of the list, so the first SavingsInForce() entries are
    // the ones now in effect.
    for (int i = 0; i < quality.SavingsInForce(); ++i) {
        if (const char* name = NameOf(quality.Savings()[static_cast<std::size_t>(i)])) {
            given += (given.empty() ? "" : ", ") + std::string(name);
        }
    }
    // snprintf cuts a text that does not fit instead of writing past the end, so a longer wording
    // may need a larger buffer.
    char line[256];
    std::snprintf(line, sizeof line,
                  "%s quality, adaptive to %d fps: step %d of %d%s%s\n"
                  "load %.2f, %.0f%% of the rate held, one step up %.2f, room %.1f of %.0f s\n"
                  "%s%s%s",
                  level.c_str(), quality.TargetFrameRate(), rule.Step(), rule.Steps(),
                  given.empty() ? "" : ", ", given.c_str(), rule.Load(), 100.0 * rule.HeldShare(),
                  rule.LoadOneStepUp(), rule.RoomSeconds(), rule.UpWait(), VerdictOf(rule),
                  LastMoveOf(rule), TrialOf(rule).c_str());
    return line;
}

void DebugOverlay::DrawScreen(TextPainter& text, SpriteBatch& batch, glm::ivec2 screen,
                              const Counters& counters, const QualitySettings& quality) const {
    char numbers[320];
    const Stages& s = counters.stages;
    std::snprintf(
        numbers, sizeof numbers,
        "%.2f ms  %.0f fps\n%zu drawn, %zu culled, %zu UI\n"
        "world %dx%d, MSAA %dx, shadows %s\n"
        "gather %.2f  world %.2f  UI %.2f  resolve %.2f ms\n",
        static_cast<double>(smoothedDelta * 1000.0f),
        smoothedDelta > 0.0f ? 1.0 / static_cast<double>(smoothedDelta) : 0.0, counters.instances,
        counters.culled, counters.uiEntries, counters.worldSize.x, counters.worldSize.y,
        counters.msaaSamples,
        counters.shadows ? (counters.shadowMapRedrawn ? "on, map redrawn" : "on, map kept") : "off",
        s.collect, s.world, s.ui, s.resolve);
    // The numbers end in a line break, so the quality text starts on a line of its own.
    const std::string line = numbers + DescribeQuality(quality);
    TextPainter::Style style;
    style.pixelSize = kTextPixels;
    style.color = glm::vec4(1.0f);
    style.wrap = false;
    const glm::vec2 size = text.Measure(line, 0.0f, style);
    // Hangs the panel 8 pixels below the top edge, with y growing upwards. Text 100 pixels high on
    // a 720-pixel screen gives y 604 and height 108, so the top is at 712. The text sits 8 pixels
    // in from the sides and 4 from top and bottom.
    const glm::vec4 panel{8.0f, static_cast<float>(screen.y) - size.y - 16.0f, size.x + 16.0f,
                          size.y + 8.0f};
    batch.Rect(panel, kPanelColor);
    text.Draw(line, {panel.x + 8.0f, panel.y + 4.0f, size.x, size.y}, style);
}

}  // namespace fw
