#pragma once

#include <string>
#include <vector>

#include "platform/ui/Rect.h"

namespace fw {

class Engine;
class GameObject;

// The geometry a player's thumb and eye need, checked over the UI on screen right now. A control
// is a widget or anything else that takes the pointer itself (the steering wheel), but not a
// surface to drag that other controls lie on:
//   Outside    a control or a label lies outside the area the layout may use (the safe area,
//              less the banner's strip while a banner shows) or off the screen;
//   Overlap    two pressable controls cover each other and the lower one can still be pressed
//              somewhere (under a dialog it cannot, which is the dialog's point), or two labels
//              are drawn over each other;
//   TextFit    a label's text does not fit its box (or the mask it is seen through) at its size;
//   SmallTarget a pressable control is less than 48 density-independent pixels across;
//   OverDialog  something pressable that is no part of an open dialog is drawn over it.
// A control scrolled out of its view is not on screen and is not checked, nor is text its view
// cuts only along the way it scrolls, where it fits; a control that covers
// the whole screen (a tap-anywhere backdrop) is not placed by the layout and is not either.
class LayoutRules {
  public:
    enum class Kind { Outside, Overlap, TextFit, SmallTarget, OverDialog };
    struct Fault {
        Kind kind;
        std::string text;
    };
    struct Screen {
        Rect usable;  // pixels, origin bottom-left: where the layout may put things
        float dpi = 160.0f;
    };

    static std::vector<Fault> Check(Engine& engine, const Screen& screen);
    // The buttons a player can press somewhere right now, back to front.
    static std::vector<GameObject*> PressableButtons(Engine& engine);
    // The usable area of the engine's device: its safe area less the banner's strip.
    static Screen DeviceScreen(Engine& engine);
    static const char* KindName(Kind kind);

    static constexpr float kMinTargetDp = 48.0f;
    // Android's baseline density: one density-independent pixel is a pixel at 160 dpi.
    static constexpr float kBaselineDpi = 160.0f;
};

}  // namespace fw
