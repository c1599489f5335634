#pragma once

#include "platform/ui/Widget.h"

namespace fw {

class Dropdown;

// One option of an open dropdown's list; a click picks it.
class DropdownItem : public Widget {
  public:
    DropdownItem(Dropdown& owner, int index) : dropdown(&owner), index(index) {}

    int Index() const { return index; }
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;

  private:
    Dropdown* dropdown;
    int index;
};

}  // namespace fw
