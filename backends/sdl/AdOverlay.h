#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/ads/BannerPosition.h"
#include "platform/ads/BannerSize.h"
#include "platform/input/Input.h"

namespace fw {

class Device;
class LocalAdNetwork;
class SpriteBatch;
class TextPainter;

// The local ad network's ads on the desktop: banners where they were placed, and a full-screen
// ad covering the game with a close control in its top-right corner, inside the safe area.
// While a full-screen ad is up it takes every press, as an ad SDK's own window would.
class AdOverlay {
  public:
    static void Draw(const LocalAdNetwork& network, const Device& device, SpriteBatch& batch,
                     TextPainter& text);
    // Takes a pointer sample meant for the ad: a press on the close control closes it.
    static void Consume(const PointerSample& sample, LocalAdNetwork& network, const Device& device);

    // x, y, width, height in pixels, origin bottom-left.
    static glm::vec4 CloseRect(const Device& device);
    static glm::vec4 BannerRect(BannerSize size, BannerPosition position, const Device& device);

    // Android's baseline density: a density-independent pixel is one pixel at 160 dpi.
    static constexpr float kBaselineDpi = 160.0f;
};

}  // namespace fw
