/*
 * Gives UI tests a headless game and the helpers to fill it. A test hands Boot a scene builder,
 * which is registered and started as the scene "ui"; the layout helpers are called from inside
 * that builder. Buttons and probes then write what reaches them to a journal in order of arrival,
 * and Take hands the entries over and leaves the journal empty for the next step of the test.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/input/PointerEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "play/ControlDriver.h"
#include "play/HeadlessGame.h"

namespace fw {

using Journal = std::vector<std::string>;

// A behaviour that takes the pointer and writes each event it gets, with its object's name.
class PointerProbe : public Behaviour {
  public:
    explicit PointerProbe(Journal& journal) : journal(&journal) {}
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(PointerEvent&) override { Note("Down"); }
    void OnPointerUp(PointerEvent&) override { Note("Up"); }
    void OnPointerClick(PointerEvent&) override { Note("Click"); }
    void OnBeginDrag(PointerEvent&) override { Note("BeginDrag"); }
    // Moves are summed instead of journalled, so the total does not depend on how many steps a
    // drag is split into.
    void OnDrag(PointerEvent& event) override { dragged += event.delta; }
    void OnEndDrag(PointerEvent&) override { Note("EndDrag"); }

    glm::vec2 dragged{0.0f};

  private:
    void Note(const char* what) { journal->push_back(Owner().Name() + "." + what); }
    Journal* journal;
};

// A 1920x1080 screen with a canvas of the same reference size, so that canvas units are pixels.
class UiTest : public ::testing::Test {
  protected:
    UiTest() { game.Device().SetScreenSize({1920, 1080}); }

    void Boot(SceneRegistry::Builder builder) {
        scenes.Register("ui", std::move(builder));
        ASSERT_TRUE(game.Boot("ui"));
    }

    EventSystem& Events() { return *game.GetEngine().System<EventSystem>(); }

    static GameObject& MakeCanvas(Scene& scene, std::string name = "Canvas", int sortOrder = 0) {
        GameObject& root = scene.CreateObject(std::move(name));
        root.AddComponent<Canvas>().sortOrder = sortOrder;
        return root;
    }

    // An object whose rectangle starts at min (canvas units from its parent's bottom-left).
    static GameObject& Box(Scene& scene, GameObject& parent, std::string name, glm::vec2 min,
                           glm::vec2 size, bool withImage = true) {
        GameObject& box = scene.CreateObject(std::move(name), &parent);
        auto& rect = box.AddComponent<RectTransform>();
        // With both anchors and the pivot at zero, anchoredPosition is the bottom-left corner and
        // sizeDelta the full size: min {100, 500} with size {1000, 40} covers x 100 to 1100 and y
        // 500 to 540.
        rect.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
        rect.pivot = glm::vec2(0.0f);
        rect.anchoredPosition = min;
        rect.sizeDelta = size;
        if (withImage) {
            box.AddComponent<Image>();
        }
        return box;
    }

    // A button that writes its clicks, downs and ups to the journal.
    Button& MakeButton(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 min,
                       glm::vec2 size) {
        auto& button = Box(scene, parent, name, min, size).AddComponent<Button>();
        // The name is captured by value because the listeners run long after this call has
        // returned.
        button.onClick.AddListener([this, name] { journal.push_back(name + ".Click"); });
        button.onPointerDown.AddListener([this, name] { journal.push_back(name + ".Down"); });
        button.onPointerUp.AddListener([this, name] { journal.push_back(name + ".Up"); });
        return button;
    }

    Journal Take() { return std::exchange(journal, {}); }

    Journal journal;
    // Members are built in the order declared: game needs scenes, and driver needs the engine of
    // game.
    SceneRegistry scenes;
    HeadlessGame game{scenes};
    ControlDriver driver{game.GetEngine()};
};

}  // namespace fw
