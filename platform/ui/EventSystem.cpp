/*
 * Turns pointer samples into press, drag and click calls on scene objects, and sends text edits to
 * the selected one. Each held pointer has a PointerState from its down to its up, naming the
 * object that takes the press and the one that takes drags; these can differ, as with a button
 * inside a scrolling area. Handlers may hide or destroy objects, so Prune and Alive test the
 * stored ones again before use. Forget must run before an object's memory goes, since even those
 * tests read it.
 */
#include "platform/ui/EventSystem.h"

#include <glm/geometric.hpp>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/PointerEvent.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/Widget.h"

namespace fw {

namespace {

using Takes = bool (*)(const Behaviour&);

bool TakesPointer(const Behaviour& b) {
    return b.IsActiveAndEnabled() && b.HandlesPointer();
}

// Widgets say whether they take drags; any other behaviour that handles the pointer takes them.
bool TakesDrags(const Behaviour& b) {
    if (!TakesPointer(b)) {
        return false;
    }
    const auto* widget = dynamic_cast<const Widget*>(&b);
    return !widget || widget->TakesDrag();
}

bool Takers(const GameObject& object, Takes takes) {
    for (const auto& component : object.Components()) {
        const Behaviour* b = component->AsBehaviour();
        if (b && takes(*b)) {
            return true;
        }
    }
    return false;
}

bool Alive(const GameObject* object, Takes takes) {
    return object && !object->IsDestroyed() && object->ActiveInHierarchy() &&
           Takers(*object, takes);
}

bool DragsAtOnce(const GameObject& object) {
    for (const auto& component : object.Components()) {
        const Behaviour* b = component->AsBehaviour();
        if (b && TakesDrags(*b) && b->DragsAtOnce()) {
            return true;
        }
    }
    return false;
}

GameObject* NearestWith(GameObject* from, Takes takes) {
    for (GameObject* object = from; object; object = object->Parent()) {
        if (Takers(*object, takes)) {
            return object;
        }
    }
    return nullptr;
}

// Every taker on the object gets the call; one call may hide the object for the rest.
template <class Call>
void Send(GameObject* target, Takes takes, Call call) {
    if (!target) {
        return;
    }
    for (Behaviour* b : target->GetComponents<Behaviour>()) {
        // The second test skips a behaviour that an earlier call switched off by itself.
        if (Alive(target, takes) && takes(*b)) {
            call(*b);
        }
    }
}

}  // namespace

void EventSystem::ProcessInput(Input& input) {
    // Covers held pointers that send no sample this frame.
    for (auto& [id, state] : pointers) {
        Prune(state);
    }
    for (const PointerSample& sample : input.PointerSamples()) {
        switch (sample.phase) {
            case PointerPhase::Down:
                PointerDown(sample.pointerId, sample.position);
                break;
            case PointerPhase::Move:
                PointerMove(sample.pointerId, sample.position);
                break;
            case PointerPhase::Up:
                PointerUp(sample.pointerId, sample.position);
                break;
        }
    }
    // Tested after the samples, so text goes to whatever this frame's presses left selected.
    if (input.TextEdits().empty() || !Alive(selected, TakesPointer)) {
        return;
    }
    for (Widget* widget : selected->GetComponents<Widget>()) {
        widget->OnTextInput(input.TextEdits());
    }
}

void EventSystem::Forget(GameObject& object) {
    // Drops the object silently: it gets no up, end of drag or deselect call.
    for (auto& [id, state] : pointers) {
        if (state.press == &object) {
            state.press = nullptr;
            state.clickable = false;
        }
        if (state.drag == &object) {
            state.drag = nullptr;
            state.dragging = false;
        }
    }
    if (selected == &object) {
        selected = nullptr;
    }
}

void EventSystem::SetSelected(GameObject* object) {
    if (object == selected) {
        return;
    }
    // Changed before the callbacks, so a handler that asks already sees the new selection.
    GameObject* previous = std::exchange(selected, object);
    if (previous && !previous->IsDestroyed()) {
        for (Widget* widget : previous->GetComponents<Widget>()) {
            widget->OnDeselect();
        }
    }
    // An OnDeselect handler may have selected something else; the object then gets no OnSelect.
    if (object && selected == object) {
        for (Widget* widget : object->GetComponents<Widget>()) {
            widget->OnSelect();
        }
    }
}

GameObject* EventSystem::HitTest(glm::vec2 position) const {
    return UiDrawList::Build(engine).HitTest(position);
}

GameObject* EventSystem::HandlerAt(glm::vec2 position) const {
    return NearestWith(HitTest(position), TakesPointer);
}

bool EventSystem::IsPointerOverUi(int pointerId) const {
    const auto it = pointers.find(pointerId);
    // Tells where the press began, not where the pointer is now. A pointer that is not held gives
    // false.
    return it != pointers.end() && it->second.overUi;
}

void EventSystem::PointerDown(int id, glm::vec2 position) {
    if (pointers.contains(id)) {
        // The old press ends at the new position, so it can still click if the same object is
        // there.
        PointerUp(id, position);  // the backend lost a release; end that press first
    }
    GameObject* hit = HitTest(position);
    PointerState state;
    // Both searches climb from the same hit and stop at the nearest taker, so a child that refuses
    // drags leaves them to an ancestor.
    state.press = NearestWith(hit, TakesPointer);
    state.drag = NearestWith(hit, TakesDrags);
    state.pressPosition = position;
    state.lastPosition = position;
    state.overUi = hit != nullptr;
    // Stored before any handler runs, so IsPointerOverUi already answers for this press inside
    // them.
    pointers[id] = state;
    // Comes before OnPointerDown, so an open dropdown that loses the selection closes before the
    // pressed object reacts.
    SelectFrom(hit);
    PointerEvent event{id, position, position, glm::vec2(0.0f)};
    Send(state.press, TakesPointer, [&](Behaviour& b) { b.OnPointerDown(event); });
}

void EventSystem::PointerMove(int id, glm::vec2 position) {
    const auto it = pointers.find(id);
    if (it == pointers.end()) {
        return;  // hovering: nothing listens
    }
    PointerState& state = it->second;
    Prune(state);
    PointerEvent event{id, position, state.pressPosition, position - state.lastPosition};
    state.lastPosition = position;
    // Distance is measured from the press, not the last sample, so slow movement adds up. With a
    // threshold of 10, a press at (0, 0) starts dragging at (6, 8).
    if (!state.dragging && state.drag &&
        (DragsAtOnce(*state.drag) ||
         glm::length(position - state.pressPosition) >= dragThreshold)) {
        state.dragging = true;
        Send(state.drag, TakesDrags, [&](Behaviour& b) { b.OnBeginDrag(event); });
        // When another object takes the drag, the pressed one is released now and can no longer
        // click. If both are the same, it stays pressed and still clicks when let go over itself.
        if (state.press != state.drag) {
            state.clickable = false;
            // Cleared before the call, so the later PointerUp does not release it a second time.
            GameObject* released = std::exchange(state.press, nullptr);
            Send(released, TakesPointer, [&](Behaviour& b) { b.OnPointerUp(event); });
        }
    }
    // The sample that begins a drag also delivers its first OnDrag.
    if (state.dragging) {
        Send(state.drag, TakesDrags, [&](Behaviour& b) { b.OnDrag(event); });
    }
}

void EventSystem::PointerUp(int id, glm::vec2 position) {
    const auto it = pointers.find(id);
    if (it == pointers.end()) {
        return;
    }
    // Copied and erased first, so the handlers below find the pointer no longer held and cannot
    // disturb the state in use.
    PointerState state = it->second;
    pointers.erase(it);
    Prune(state);
    // Looked up before the handlers run, since they may move or hide what lies under the pointer.
    // Without a possible click the hit test is skipped.
    GameObject* over = state.press && state.clickable ? HandlerAt(position) : nullptr;
    PointerEvent event{id, position, state.pressPosition, position - state.lastPosition};
    if (state.dragging) {
        Send(state.drag, TakesDrags, [&](Behaviour& b) { b.OnEndDrag(event); });
    }
    Send(state.press, TakesPointer, [&](Behaviour& b) { b.OnPointerUp(event); });
    // A click needs the release over the pressed object, and Send drops it if OnPointerUp has just
    // hidden or disabled that object.
    if (over && over == state.press) {
        Send(state.press, TakesPointer, [&](Behaviour& b) { b.OnPointerClick(event); });
    }
}

void EventSystem::Prune(PointerState& state) const {
    // A lost press takes its click with it, and a lost drag ends without OnEndDrag. The two are
    // independent, so a drag outlives a pressed child that vanishes.
    if (state.press && !Alive(state.press, TakesPointer)) {
        state.press = nullptr;
        state.clickable = false;
    }
    if (state.drag && !Alive(state.drag, TakesDrags)) {
        state.drag = nullptr;
        state.dragging = false;
    }
}

void EventSystem::SelectFrom(GameObject* hit) {
    // Climbs past widgets that are disabled or cannot be selected, so a label inside a button
    // selects the button. A press that finds none, or hits nothing, clears the selection.
    for (GameObject* object = hit; object; object = object->Parent()) {
        for (const Widget* widget : object->GetComponents<Widget>()) {
            if (widget->IsSelectable() && widget->Interactable() && widget->IsActiveAndEnabled()) {
                SetSelected(object);
                return;
            }
        }
    }
    SetSelected(nullptr);
}

}  // namespace fw
