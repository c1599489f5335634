#pragma once

#include <glm/vec2.hpp>
#include <map>

#include "platform/core/EngineSystem.h"

namespace fw {

class Behaviour;
class Engine;
class GameObject;
struct PointerEvent;

// Routes the frame's pointer samples to the UI. A press goes to the topmost pressable object
// under the pointer (see UiDrawList), then to the nearest object from there upwards with an
// active, enabled behaviour whose HandlesPointer() is true; every such behaviour on that object
// gets the events. Each pointer id is tracked on its own:
//   Down  OnPointerDown on the handler, and the selection moves to the nearest selectable
//         widget (none when the press is on anything else);
//   Move  past the drag threshold, OnBeginDrag and then OnDrag with each move's delta on the
//         nearest object that takes drags (a widget that does not take drags passes them up;
//         other handlers take them), and OnEndDrag when the pointer is released. When that
//         object is not the pressed one, the pressed one is released at once and loses its
//         click;
//   Up    OnPointerUp on the pressed handler, then OnPointerClick when the pointer is released
//         over the same handler.
// After the pointers, the frame's typing goes to the widgets of the selected object.
// A handler that is hidden, disabled or destroyed while it is held gets nothing more.
class EventSystem : public EngineSystem {
  public:
    explicit EventSystem(Engine& engine) : engine(engine) {}

    void ProcessInput(Input& input) override;
    void Forget(GameObject& object) override;

    GameObject* Selected() const { return selected; }
    // Moves the selection focus, telling the widgets that lose and gain it.
    void SetSelected(GameObject* object);

    // The topmost pressable object under a screen point, and the object that would handle a
    // press there; null when there is none.
    GameObject* HitTest(glm::vec2 position) const;
    GameObject* HandlerAt(glm::vec2 position) const;
    // True while the pointer is held and was pressed on the UI.
    bool IsPointerOverUi(int pointerId) const;

    float DragThreshold() const { return dragThreshold; }
    void SetDragThreshold(float pixels) { dragThreshold = pixels; }

  private:
    struct PointerState {
        GameObject* press = nullptr;  // the handler that took the press
        GameObject* drag = nullptr;   // the handler that takes the drags
        glm::vec2 pressPosition{0.0f};
        glm::vec2 lastPosition{0.0f};
        bool overUi = false;
        bool dragging = false;
        bool clickable = true;
    };

    void PointerDown(int id, glm::vec2 position);
    void PointerMove(int id, glm::vec2 position);
    void PointerUp(int id, glm::vec2 position);
    void Prune(PointerState& state) const;
    void SelectFrom(GameObject* hit);

    Engine& engine;
    std::map<int, PointerState> pointers;
    GameObject* selected = nullptr;
    float dragThreshold = 10.0f;
};

}  // namespace fw
