#pragma once

namespace fw {

class GameObject;

// The two steering-scheme buttons (1: on-screen wheel, 2: left and right buttons), each in a
// selected and an unselected form. The start screen and the settings panel show them alike.
class ControlSchemeButtons {
  public:
    static constexpr int kWheel = 1;
    static constexpr int kButtons = 2;

    GameObject* button1 = nullptr;
    GameObject* button1_Deactive = nullptr;
    GameObject* button2 = nullptr;
    GameObject* button2_Deactive = nullptr;

    // Lights the button of scheme 1 or 2; any other number changes nothing.
    void Show(int controlNumber) const;
};

}  // namespace fw
