#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "platform/ui/UiEvent.h"
#include "platform/ui/Widget.h"

namespace fw {

class GameObject;
class Text;

// A control that shows one of a list of texts. A click opens the list below it (the child
// object "List", with one child "Item <i>" per option, each holding a "Label" text); picking an
// item sets the value and closes the list; a click on the dropdown again, or a press anywhere
// that moves the selection elsewhere, closes it without a pick. The list floats above the
// rest of its canvas.
//
// Not copied by Instantiate: it points at its caption and list.
class Dropdown : public Widget {
  public:
    std::vector<std::string> options;  // call RefreshShownValue after changing them
    Text* captionText = nullptr;       // shows the picked option's text
    float itemHeight = 60.0f;          // canvas units
    glm::vec4 listColor{1.0f};
    glm::vec4 itemColor{1.0f};
    glm::vec4 pickedItemColor{0.8f, 0.9f, 1.0f, 1.0f};
    UiEvent<int> onValueChanged;

    int Value() const { return value; }
    // Both keep the value inside the options (0 when there are none).
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    void RefreshShownValue();

    bool IsOpen() const { return open; }
    void Show();
    void Hide();
    // The open list's object; null until the list is first shown.
    GameObject* List() const { return list; }
    // What a list item calls when it is clicked.
    void Pick(int index);

    bool IsSelectable() const override { return true; }
    void Awake() override { RefreshShownValue(); }
    void OnDisable() override;
    void OnPointerClick(PointerEvent& event) override;
    void OnDeselect() override { Hide(); }

  private:
    int Constrain(int index) const;
    void Set(int index, bool notify);
    GameObject& BuildList();
    GameObject& ItemAt(int index);

    GameObject* list = nullptr;
    std::vector<GameObject*> items;
    int value = 0;
    bool open = false;
};

}  // namespace fw
