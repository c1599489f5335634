/*
 * Tracks the pressed state of one row and hands a click, with the row's index, to its dropdown.
 */
#include "platform/ui/DropdownItem.h"

#include "platform/ui/Dropdown.h"

namespace fw {

void DropdownItem::OnPointerDown(PointerEvent& /*event*/) {
    SetPressed(Interactable());
}

void DropdownItem::OnPointerUp(PointerEvent& /*event*/) {
    SetPressed(false);
}

void DropdownItem::OnPointerClick(PointerEvent& /*event*/) {
    if (Interactable()) {
        dropdown->Pick(index);
    }
}

}  // namespace fw
