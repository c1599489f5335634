/*
 * Draws a LocalAdNetwork's visible banners and, while one is showing, its full-screen ad, and
 * turns a press on the close control into CloseOverlay. Nothing is kept between calls: each reads
 * the network and the device afresh. Draw and Consume both take the close control from CloseRect,
 * so the drawn button and the pressable area coincide. In the rectangles, z is the width and w the
 * height.
 */
#include "backends/sdl/AdOverlay.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/geometric.hpp>

#include "backends/sdl/SpriteBatch.h"
#include "backends/sdl/TextPainter.h"
#include "platform/ads/LocalAdNetwork.h"
#include "platform/device/Device.h"

namespace fw {

namespace {

const glm::vec4 kShade{0.0f, 0.0f, 0.0f, 0.35f};
const glm::vec4 kInk{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kCloseBack{0.0f, 0.0f, 0.0f, 0.6f};

// The close control and the full-screen texts scale with this, so they keep their size when the
// screen is turned. The floor of 1 keeps it positive when the safe area is empty.
float ShortSide(const Device& device) {
    const glm::vec4 safe = device.SafeArea();
    return std::max(std::min(safe.z, safe.w), 1.0f);
}

// Each stroke is a quad of two triangles around the centre c, running one arm each way along a
// diagonal. In a 72-pixel square the arm is about 20 pixels and half the stroke's thickness 3.6;
// the floor of 1 keeps small crosses visible.
void DrawCross(SpriteBatch& batch, glm::vec4 r, glm::vec4 color) {
    const glm::vec2 c{r.x + r.z * 0.5f, r.y + r.w * 0.5f};
    const float arm = r.z * 0.28f;
    const float half = std::max(r.z * 0.05f, 1.0f);
    for (const glm::vec2 d : {glm::vec2(1.0f, 1.0f), glm::vec2(1.0f, -1.0f)}) {
        const glm::vec2 along = glm::normalize(d) * arm;
        // The perpendicular of along has length arm, so scaling by half / arm leaves it exactly
        // half long.
        const glm::vec2 across = glm::vec2(-along.y, along.x) * (half / arm);
        batch.Triangle(c - along - across, c + along - across, c + along + across, color);
        batch.Triangle(c - along - across, c + along + across, c - along + across, color);
    }
}

TextPainter::Style Centred(float pixels, bool bold) {
    TextPainter::Style style;
    // Rounds to whole pixels and never asks for size 0, which a tiny banner would otherwise give.
    style.pixelSize = std::max(static_cast<int>(std::lround(pixels)), 1);
    style.bold = bold;
    style.color = kInk;
    style.horizontal = TextPainter::Align::Middle;
    style.vertical = TextPainter::Align::Middle;
    return style;
}

}  // namespace

glm::vec4 AdOverlay::CloseRect(const Device& device) {
    const glm::vec4 safe = device.SafeArea();
    // A tenth of the short side, but at least 48 pixels to stay easy to hit. With a 1280x720 safe
    // area the side is 72 and the margin 18, which puts the corner at 1190, 630.
    const float side = std::max(48.0f, ShortSide(device) * 0.1f);
    const float margin = side * 0.25f;
    return {safe.x + safe.z - side - margin, safe.y + safe.w - side - margin, side, side};
}

glm::vec4 AdOverlay::BannerRect(BannerSize size, BannerPosition position, const Device& device) {
    const glm::vec4 safe = device.SafeArea();
    // Banner sizes are in density-independent pixels: 320x50 at 320 dpi becomes 640x100 pixels. An
    // unknown density (0 or less) counts as one pixel each, and the result is cut to the safe
    // area.
    const float scale = device.Dpi() > 0.0f ? device.Dpi() / kBaselineDpi : 1.0f;
    const float w = std::min(static_cast<float>(size.width) * scale, safe.z);
    const float h = std::min(static_cast<float>(size.height) * scale, safe.w);
    const float left = safe.x;
    const float centreX = safe.x + (safe.z - w) * 0.5f;
    const float right = safe.x + safe.z - w;
    const float top = safe.y + safe.w - h;
    const float bottom = safe.y;
    switch (position) {
        case BannerPosition::TopLeft:
            return {left, top, w, h};
        case BannerPosition::TopRight:
            return {right, top, w, h};
        case BannerPosition::Center:
            return {centreX, safe.y + (safe.w - h) * 0.5f, w, h};
        case BannerPosition::BottomCenter:
            return {centreX, bottom, w, h};
        case BannerPosition::BottomLeft:
            return {left, bottom, w, h};
        case BannerPosition::BottomRight:
            return {right, bottom, w, h};
        // Leaves the switch for the return below, which also serves a value outside the enum.
        case BannerPosition::TopCenter:
            break;
    }
    return {centreX, top, w, h};
}

void AdOverlay::Draw(const LocalAdNetwork& network, const Device& device, SpriteBatch& batch,
                     TextPainter& text) {
    for (const auto& banner : network.VisibleBanners()) {
        const glm::vec4 r = BannerRect(banner.size, banner.position, device);
        batch.Rect(r, banner.color);
        // The title keeps a fifth of the banner's height free at either end.
        text.Draw(banner.title, {r.x + r.w * 0.2f, r.y, r.z - r.w * 0.4f, r.w},
                  Centred(r.w * 0.32f, true));
    }
    const auto& overlay = network.CurrentOverlay();
    if (!overlay.showing) {
        return;
    }
    const glm::vec2 screen{device.ScreenSize()};
    const glm::vec4 safe = device.SafeArea();
    // Painted after the banners so that it covers them, and over the whole screen, cut-outs
    // included; only the texts and the close control keep to the safe area.
    batch.Rect({0.0f, 0.0f, screen.x, screen.y}, overlay.color);
    batch.Rect({0.0f, 0.0f, screen.x, screen.y * 0.18f}, kShade);
    const float unit = ShortSide(device);
    text.Draw(overlay.title,
              {safe.x + safe.z * 0.1f, safe.y + safe.w * 0.3f, safe.z * 0.8f, safe.w * 0.4f},
              Centred(unit * 0.09f, true));
    char caption[64] = "Ad";
    if (overlay.rewarded && !overlay.RewardEarned()) {
        // Rounded up so the countdown does not reach 0 early: 5 s to watch with 1.2 s watched
        // shows 4.
        const double left = std::ceil(overlay.minimumWatchSeconds - overlay.watchedSeconds);
        std::snprintf(caption, sizeof caption, "Reward in %.0f s", std::max(left, 0.0));
    } else if (overlay.rewarded) {
        std::snprintf(caption, sizeof caption, "Reward earned");
    }
    // The caption fills the shaded strip from the safe area's bottom edge up to the strip's top,
    // so a bottom cut-out does not cover it.
    text.Draw(caption, {safe.x, safe.y, safe.z, screen.y * 0.18f - safe.y},
              Centred(unit * 0.05f, false));
    const glm::vec4 close = CloseRect(device);
    batch.Pie(close, 0.0f, 1.0f, kCloseBack);
    DrawCross(batch, close, kInk);
}

void AdOverlay::Consume(const PointerSample& sample, LocalAdNetwork& network,
                        const Device& device) {
    const glm::vec4 r = CloseRect(device);
    const glm::vec2 p = sample.position;
    // Only the press itself counts, not a move or a release, so a finger already down when the ad
    // appears cannot close it by sliding onto the control. Other samples are dropped here.
    if (network.CurrentOverlay().showing && sample.phase == PointerPhase::Down && p.x >= r.x &&
        p.y >= r.y && p.x < r.x + r.z && p.y < r.y + r.w) {
        network.CloseOverlay();
    }
}

}  // namespace fw
