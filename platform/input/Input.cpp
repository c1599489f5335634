/*
 * Collects samples, key changes and typing as they arrive and shows them to the game one frame at
 * a time. BeginFrame swaps the queues in, so input pushed during a frame waits for the next one.
 */
#include "platform/input/Input.h"

namespace fw {

void Input::PushPointer(PointerSample sample) {
    queuedSamples.push_back(sample);
}

// Repeated downs of a held key make no new press. A quick tap leaves pressed and released both set
// with held false, which InputMap relies on to see it.
void Input::SetKey(Key key, bool down) {
    KeyState& state = keys[Index(key)];
    if (down && !state.held) {
        state.pressed = true;
    }
    if (!down && state.held) {
        state.released = true;
    }
    state.held = down;
}

void Input::PushText(std::string utf8) {
    if (!utf8.empty()) {
        queuedEdits.push_back({std::move(utf8), false});
    }
}

void Input::PushErase() {
    queuedEdits.push_back({{}, true});
}

void Input::BeginFrame() {
    frameSamples.swap(queuedSamples);
    queuedSamples.clear();
    frameEdits.swap(queuedEdits);
    queuedEdits.clear();
    actions.BeginFrame(*this);
    for (const PointerSample& s : frameSamples) {
        if (s.pointerId != 0) {
            continue;
        }
        primaryPosition = s.position;
        if (s.phase == PointerPhase::Down) {
            primaryHeld = true;
        } else if (s.phase == PointerPhase::Up) {
            primaryHeld = false;
            primaryReleased = true;
        }
    }
}

void Input::EndFrame() {
    frameSamples.clear();
    frameEdits.clear();
    primaryReleased = false;
    actions.EndFrame();
    for (KeyState& state : keys) {
        state.pressed = false;
        state.released = false;
    }
}

}  // namespace fw
