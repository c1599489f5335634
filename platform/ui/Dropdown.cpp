/*
 * Keeps a picked index within the options and shows them in a list that is built on first opening
 * and then reused. Show refills and resizes the list each time, taking rows from ItemAt, which
 * adds missing ones; surplus rows are switched off, not removed. A row's click comes back through
 * Pick, which closes the list and sets the value.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DropdownItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace fw {

namespace {
// The open list sits this far above its canvas so that later canvases of the same order
// stay below it.
constexpr int kListSortLift = 100;
constexpr float kLabelInset = 10.0f;
}  // namespace

void Dropdown::SetValue(int index) {
    Set(index, true);
}

void Dropdown::SetValueWithoutNotify(int index) {
    Set(index, false);
}

void Dropdown::RefreshShownValue() {
    // The options may have shrunk since the value was set: 4 with three options left becomes 2.
    // Listeners are not told of this change.
    value = Constrain(value);
    if (captionText) {
        captionText->text = options.empty() ? std::string() : options[value];
    }
}

void Dropdown::Show() {
    if (open || options.empty()) {
        return;
    }
    GameObject& shown = list ? *list : BuildList();
    Canvas& layer = *shown.GetComponent<Canvas>();
    const Canvas* root = layer.RootCanvas();
    // Worked out at each opening, so it follows a root whose order has changed: 5 gives 105.
    layer.sortOrder = (root ? root->sortOrder : 0) + kListSortLift;
    shown.GetComponent<RectTransform>()->sizeDelta =
        glm::vec2(0.0f, itemHeight * static_cast<float>(options.size()));
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        GameObject& item = ItemAt(i);
        // Colours and texts are written only here, so options changed while the list is open
        // appear at the next opening.
        item.GetComponent<Image>()->color = i == value ? pickedItemColor : itemColor;
        item.Find("Label")->GetComponent<Text>()->text = options[i];
        item.SetActive(true);
    }
    // Rows left over from a longer set of options stay hidden for later use.
    for (std::size_t i = options.size(); i < items.size(); ++i) {
        items[i]->SetActive(false);
    }
    open = true;
    shown.SetActive(true);
}

void Dropdown::Hide() {
    open = false;
    if (list) {
        list->SetActive(false);
    }
}

void Dropdown::Pick(int index) {
    // Closing comes first, so a listener of the new value finds the list already shut.
    Hide();
    SetValue(index);
}

void Dropdown::OnDisable() {
    Widget::OnDisable();
    Hide();
}

void Dropdown::OnPointerClick(PointerEvent& /*event*/) {
    if (!Interactable()) {
        return;
    }
    if (open) {
        Hide();
        return;
    }
    Show();
}

int Dropdown::Constrain(int index) const {
    // Without options this is 0, so the result is 0 but not a usable index; RefreshShownValue
    // tests for empty before it reads an option.
    const int last = std::max(static_cast<int>(options.size()) - 1, 0);
    return std::clamp(index, 0, last);
}

void Dropdown::Set(int index, bool notify) {
    const int constrained = Constrain(index);
    // Compared after clamping: with three options and value 2, setting 7 notifies nobody.
    const bool changed = constrained != value;
    value = constrained;
    RefreshShownValue();
    if (changed && notify) {
        onValueChanged.Invoke(value);
    }
}

GameObject& Dropdown::BuildList() {
    GameObject& made = GetScene().CreateObject("List", &Owner());
    // Stays inactive until Show has filled it.
    made.SetActive(false);
    auto& rect = made.AddComponent<RectTransform>();
    // Anchored across the control's bottom edge with the pivot at the list's top, so it hangs
    // below and grows downwards.
    rect.SetAnchors(glm::vec2(0.0f, 0.0f), glm::vec2(1.0f, 0.0f));
    rect.pivot = glm::vec2(0.5f, 1.0f);
    made.AddComponent<Canvas>().overrideSorting = true;
    made.AddComponent<Image>().color = listColor;
    list = &made;
    return made;
}

GameObject& Dropdown::ItemAt(int index) {
    // Fills up to the index asked for, so a row's place in items, its name and the index it
    // reports to Pick agree.
    while (static_cast<int>(items.size()) <= index) {
        const int next = static_cast<int>(items.size());
        GameObject& item = GetScene().CreateObject("Item " + std::to_string(next), list);
        auto& rect = item.AddComponent<RectTransform>();
        rect.SetAnchors(glm::vec2(0.0f, 1.0f), glm::vec2(1.0f, 1.0f));
        rect.pivot = glm::vec2(0.5f, 1.0f);
        item.AddComponent<Image>();
        item.AddComponent<DropdownItem>(*this, next);
        GameObject& label = GetScene().CreateObject("Label", &item);
        label.AddComponent<RectTransform>().Stretch(kLabelInset);
        auto& text = label.AddComponent<Text>();
        // The caption's style is copied once, when the row is made.
        if (captionText) {
            text.fontSize = captionText->fontSize;
            text.color = captionText->color;
        }
        items.push_back(&item);
    }
    auto& rect = *items[index]->GetComponent<RectTransform>();
    // Set on reused rows too, in case itemHeight changed. Row 2 at height 60 sits at -120.
    rect.anchoredPosition = glm::vec2(0.0f, -itemHeight * static_cast<float>(index));
    rect.sizeDelta = glm::vec2(0.0f, itemHeight);
    return *items[index];
}

}  // namespace fw
