#pragma once

#include <optional>

#include "platform/device/Device.h"

namespace fw {

// A phone-shaped device whose facts a test or bot sets.
class HeadlessDevice : public Device {
  public:
    glm::ivec2 ScreenSize() const override { return screenSize; }
    glm::vec4 SafeArea() const override;
    int SystemMemoryMegabytes() const override { return memoryMegabytes; }
    InternetReachability Reachability() const override { return reachability; }
    float Dpi() const override { return dpi; }
    bool TouchOnly() const override { return touchOnly; }
    void StartTextInput(glm::vec4 area) override { textInputArea = area; }
    void StopTextInput() override { textInputArea.reset(); }

    void SetScreenSize(glm::ivec2 size) { screenSize = size; }
    // Cut-outs in pixels from the left, top, right and bottom edges.
    void SetSafeInsets(glm::vec4 ltrb) { insets = ltrb; }
    void SetMemoryMegabytes(int mb) { memoryMegabytes = mb; }
    void SetDpi(float value) { dpi = value; }
    void SetReachability(InternetReachability r) { reachability = r; }
    void SetTouchOnly(bool value) { touchOnly = value; }
    // Where the on-screen keyboard was asked to leave room, while it is up.
    const std::optional<glm::vec4>& TextInputArea() const { return textInputArea; }

  private:
    glm::ivec2 screenSize{1280, 720};
    glm::vec4 insets{0.0f};
    int memoryMegabytes = 4096;
    InternetReachability reachability = InternetReachability::ViaLocalAreaNetwork;
    float dpi = 160.0f;
    bool touchOnly = true;
    std::optional<glm::vec4> textInputArea;
};

}  // namespace fw
