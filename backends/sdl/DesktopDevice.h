#pragma once

#include <optional>

#include "platform/device/Device.h"

namespace fw {

// The desktop as a device: the screen is the window's drawable area, and the safe area is that
// minus the display cut-outs a phone would have (simulated with --safe-area).
class DesktopDevice : public Device {
  public:
    glm::ivec2 ScreenSize() const override { return screenSize; }
    glm::vec4 SafeArea() const override;
    // The machine's memory, or the phone's when one is played.
    int SystemMemoryMegabytes() const override;
    // A desktop is taken to be online; the ad network's own checks decide the rest.
    InternetReachability Reachability() const override {
        return InternetReachability::ViaLocalAreaNetwork;
    }
    float Dpi() const override { return dpi; }
    // A desktop has its keyboard; a phone played on it has none.
    bool TouchOnly() const override { return touchOnly; }
    // SDL's text input: typed text on a desktop, the on-screen keyboard on a touch screen.
    void StartTextInput(glm::vec4 area) override;
    void StopTextInput() override;

    void SetScreenSize(glm::ivec2 size) { screenSize = size; }
    // Cut-outs in pixels from the left, top, right and bottom edges.
    void SetSafeInsets(glm::vec4 ltrb) { insets = ltrb; }
    void SetDpi(float value) { dpi = value; }
    void SetMemoryMegabytes(std::optional<int> megabytes) { memory = megabytes; }
    void SetTouchOnly(bool value) { touchOnly = value; }
    // The window in SDL's window units, which text-input areas are given in.
    void SetWindowSize(glm::ivec2 size) { windowSize = size; }

  private:
    glm::ivec2 screenSize{1280, 720};
    glm::vec4 insets{0.0f};
    glm::ivec2 windowSize{1280, 720};
    float dpi = 96.0f;
    std::optional<int> memory;
    bool touchOnly = false;
};

}  // namespace fw
