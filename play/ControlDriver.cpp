/*
 * Turns paths of UI controls into pointer samples and typed text, and reads back what the controls
 * show. An action on a path finds its control through Control or PressPoint, then Send or Type
 * hands a closure with a frame delay to Relay, an engine system. A delay of 0 reaches the input at
 * once and longer ones wait for later frame ends, so the game must be stepped before an action has
 * run its course. The readers send nothing and answer from the scene as it stands.
 */
#include "play/ControlDriver.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/EngineSystem.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEntry.h"
#include "platform/ui/Widget.h"

namespace fw {

// Holds pointer samples and typing back until their frame: at the end of every frame it hands
// the ones that are due to the input, which gives them to the next frame.
class ControlDriver::Relay : public EngineSystem {
  public:
    using Action = std::function<void(Input&)>;

    explicit Relay(Input& input) : input(input) {}

    void Schedule(Action action, int framesLater) {
        if (framesLater <= 0) {
            action(input);
            return;
        }
        pending.push_back({std::move(action), framesLater});
    }

    void EndFrame() override {
        std::vector<Pending> waiting;
        for (Pending& entry : pending) {
            // A delay of 1 drops to 0 at the end of the first frame, so its sample is read by the
            // second. A press sent with delays 0 and 1 is thus down in one frame and up in the
            // next.
            if (--entry.framesLeft <= 0) {
                entry.action(input);
            } else {
                waiting.push_back(std::move(entry));
            }
        }
        // Entries not yet due keep their order, so samples meant for one frame arrive in the order
        // they were sent.
        pending.swap(waiting);
    }

  private:
    struct Pending {
        Action action;
        int framesLeft;
    };
    Input& input;
    std::vector<Pending> pending;
};

ControlDriver::ControlDriver(Engine& e) : engine(e), relay(e.System<Relay>()) {
    // The engine owns the relay, and a second driver on it finds the first one's instead of adding
    // another, so both share one queue.
    if (!relay) {
        relay = &engine.AddSystem(std::make_unique<Relay>(engine.GetInput()));
    }
}

bool ControlDriver::Press(std::string_view path, int pointerId) {
    const std::optional<glm::vec2> at = PressPoint(path);
    if (!at) {
        return false;
    }
    Send(pointerId, PointerPhase::Down, *at, 0);
    Send(pointerId, PointerPhase::Up, *at, 1);
    return true;
}

bool ControlDriver::Hold(std::string_view path, int pointerId) {
    const std::optional<glm::vec2> at = PressPoint(path);
    if (!at) {
        return false;
    }
    Send(pointerId, PointerPhase::Down, *at, 0);
    return true;
}

// The point is worked out afresh, so the up lands where the control is now. If the control was
// hidden since Hold, no up is sent and the caller has to lift the pointer another way, such as
// with Touch.
bool ControlDriver::Release(std::string_view path, int pointerId) {
    const std::optional<glm::vec2> at = PressPoint(path);
    if (!at) {
        return false;
    }
    Send(pointerId, PointerPhase::Up, *at, 0);
    return true;
}

bool ControlDriver::Drag(std::string_view path, glm::vec2 delta, int steps, int pointerId) {
    const std::optional<glm::vec2> at = PressPoint(path);
    if (!at || steps < 1) {
        return false;
    }
    Send(pointerId, PointerPhase::Down, *at, 0);
    for (int i = 1; i <= steps; ++i) {
        // Each point is measured from the start, not from the last move, so rounding does not add
        // up. A delta of 100 in 4 steps gives moves to 25, 50, 75 and 100, with the up at 100 one
        // frame later.
        const float part = static_cast<float>(i) / static_cast<float>(steps);
        Send(pointerId, PointerPhase::Move, *at + delta * part, i);
    }
    Send(pointerId, PointerPhase::Up, *at + delta, steps + 1);
    return true;
}

void ControlDriver::Touch(int pointerId, PointerPhase phase, glm::vec2 position) {
    Send(pointerId, phase, position, 0);
}

bool ControlDriver::SetSlider(std::string_view path, float value) {
    GameObject* control = Control(path);
    const Slider* slider = control ? control->GetComponent<Slider>() : nullptr;
    if (!slider) {
        return false;
    }
    const glm::vec2 at = slider->PointForValue(value);
    Send(0, PointerPhase::Down, at, 0);
    Send(0, PointerPhase::Up, at, 1);
    return true;
}

bool ControlDriver::Type(std::string_view path, std::string_view keys) {
    GameObject* control = Control(path);
    if (!control || !control->GetComponent<TextEntry>() || !Press(path)) {
        return false;
    }
    // The view may point at text that is gone two frames from now, so the closure keeps its own
    // copy.
    const std::string typed(keys);
    relay->Schedule(
        [typed](Input& input) {
            std::string run;
            for (const char key : typed) {
                // Text gathered so far goes in before each backspace, so the erase follows the
                // right letter: a, b, backspace, c becomes the text ab, one erase, then the text
                // c.
                if (key != '\b') {
                    run.push_back(key);
                    continue;
                }
                input.PushText(std::exchange(run, {}));
                input.PushErase();
            }
            input.PushText(run);
        },
        2);
    return true;
}

bool ControlDriver::PressAndStep(std::string_view path, HeadlessGame& game) {
    if (!Press(path)) {
        return false;
    }
    game.Step(2);
    return true;
}

bool ControlDriver::DragAndStep(std::string_view path, glm::vec2 delta, int steps,
                                HeadlessGame& game) {
    if (!Drag(path, delta, steps)) {
        return false;
    }
    // One frame for the down, one for each move and one for the up: 4 steps take 6 frames.
    game.Step(steps + 2);
    return true;
}

bool ControlDriver::TypeAndStep(std::string_view path, std::string_view keys, HeadlessGame& game) {
    if (!Type(path, keys)) {
        return false;
    }
    game.Step(3);
    return true;
}

bool ControlDriver::SetSliderAndStep(std::string_view path, float value, HeadlessGame& game) {
    if (!SetSlider(path, value)) {
        return false;
    }
    game.Step(2);
    return true;
}

std::string ControlDriver::Text(std::string_view path) const {
    const GameObject* object = Lookup(path, "text");
    if (!object) {
        return {};
    }
    if (const fw::Text* own = object->GetComponent<fw::Text>()) {
        return own->text;
    }
    const std::vector<fw::Text*> below = object->GetComponentsInChildren<fw::Text>();
    if (below.empty()) {
        engine.Log("ControlDriver: no text at '" + std::string(path) + "'");
        return {};
    }
    return below.front()->text;
}

float ControlDriver::Fill(std::string_view path) const {
    const GameObject* object = Lookup(path, "image");
    const Image* image = object ? object->GetComponent<Image>() : nullptr;
    // Lookup has already logged a missing object, so only a missing image is logged here.
    if (object && !image) {
        engine.Log("ControlDriver: no image at '" + std::string(path) + "'");
    }
    return image ? image->fillAmount : 0.0f;
}

bool ControlDriver::IsActive(std::string_view path) const {
    // Uses Find rather than Lookup, so polling for an object that is absent does not add Lookup's
    // line to the log each time.
    const GameObject* object = engine.Find(path);
    return object && !object->IsDestroyed() && object->ActiveInHierarchy();
}

bool ControlDriver::Interactable(std::string_view path) const {
    const GameObject* object = Lookup(path, "control");
    const Widget* widget = object ? object->GetComponent<Widget>() : nullptr;
    return widget && widget->Interactable() && widget->Enabled();
}

float ControlDriver::SliderValue(std::string_view path) const {
    const GameObject* object = Lookup(path, "slider");
    const Slider* slider = object ? object->GetComponent<Slider>() : nullptr;
    if (object && !slider) {
        engine.Log("ControlDriver: no slider at '" + std::string(path) + "'");
    }
    return slider ? slider->Value() : 0.0f;
}

int ControlDriver::DropdownValue(std::string_view path) const {
    const GameObject* object = Lookup(path, "dropdown");
    const Dropdown* dropdown = object ? object->GetComponent<Dropdown>() : nullptr;
    if (object && !dropdown) {
        engine.Log("ControlDriver: no dropdown at '" + std::string(path) + "'");
    }
    return dropdown ? dropdown->Value() : 0;
}

std::optional<glm::vec2> ControlDriver::PressPoint(std::string_view path) const {
    const GameObject* control = Control(path);
    if (!control) {
        return std::nullopt;
    }
    const Rect rect = RectTransform::FrameOf(*control).rect;
    const Rect visible = rect.Intersect(RectMask::ClipFor(*control));
    // A mask may cut off the middle of the control: if only 60 to 100 of a height from 0 to 100
    // shows, the press goes to 80, not 50. With nothing visible it still goes to the control's own
    // centre.
    return visible.IsEmpty() ? rect.Center() : visible.Center();
}

GameObject* ControlDriver::Control(std::string_view path) const {
    GameObject* object = engine.Find(path);
    // A destroyed or inactive object counts as absent, which is how the actions come to refuse
    // hidden controls. Lookup makes no such test, so the value readers also answer for an inactive
    // object that Find returns.
    return object && !object->IsDestroyed() && object->ActiveInHierarchy() ? object : nullptr;
}

GameObject* ControlDriver::Lookup(std::string_view path, const char* what) const {
    GameObject* object = engine.Find(path);
    if (!object) {
        engine.Log("ControlDriver: no " + std::string(what) + " at '" + std::string(path) + "'");
    }
    return object;
}

void ControlDriver::Send(int pointerId, PointerPhase phase, glm::vec2 position, int framesLater) {
    const PointerSample sample{pointerId, phase, position};
    relay->Schedule(
        [sample, to = screen](Input& input) {
            if (to) {
                to(sample);
                return;
            }
            input.PushPointer(sample);
        },
        framesLater);
}

}  // namespace fw
