#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace fw {

enum class InternetReachability { NotReachable, ViaCarrierData, ViaLocalAreaNetwork };

// Facts about the device. The safe area is x, y, width, height in pixels, origin bottom-left.
class Device {
  public:
    virtual ~Device() = default;
    virtual glm::ivec2 ScreenSize() const = 0;
    virtual glm::vec4 SafeArea() const = 0;
    virtual int SystemMemoryMegabytes() const = 0;
    virtual InternetReachability Reachability() const = 0;
    // Pixels per inch of the screen, for converting to density-independent pixels.
    virtual float Dpi() const = 0;
    // True when the screen is the only way to play: no keyboard to name keys of.
    virtual bool TouchOnly() const = 0;

    // Asks for typed text while a text entry has the focus: the keyboard's text on a desktop,
    // the on-screen keyboard on a touch screen, kept clear of area (the entry's x, y, width and
    // height in pixels, origin bottom-left). StopTextInput gives the keyboard back.
    virtual void StartTextInput(glm::vec4 area) = 0;
    virtual void StopTextInput() = 0;
};

}  // namespace fw
