#pragma once

#include <cstdint>

#include "platform/core/EngineSystem.h"
#include "platform/ui/Rect.h"

namespace fw {

class Engine;

// Where the interface may lay itself out and how large: the device's safe area less the strip
// a banner holds along the top while it shows, and the player's UI scale. Panels fitted to the
// safe area and every canvas read it each frame, so a change shows at once in every scene.
class LayoutGuide : public EngineSystem {
  public:
    explicit LayoutGuide(Engine& engine) : engine(engine) {}

    // Pixels, origin bottom-left; the whole screen when the device has no safe area.
    Rect UsableArea() const;
    Rect SafeArea() const;

    float UiScale() const { return uiScale; }
    void SetUiScale(float scale);
    // The banner's height in pixels while one shows along the top of the safe area, 0 when none
    // does.
    float BannerStrip() const { return bannerStrip; }
    void SetBannerStrip(float pixels);
    // Grows with every change, so fitted panels know when to fit again.
    std::uint64_t Revision() const { return revision; }

    static constexpr float kMinUiScale = 1.0f;
    static constexpr float kMaxUiScale = 1.5f;

  private:
    Engine& engine;
    float uiScale = 1.0f;
    float bannerStrip = 0.0f;
    std::uint64_t revision = 0;
};

}  // namespace fw
