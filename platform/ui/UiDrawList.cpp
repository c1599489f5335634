/*
 * Flattens the active UI hierarchy into one back-to-front list and answers pointer queries from
 * it. Build walks down from the root canvases, handing each child its parent's frame and clip, and
 * gathers entries per layer so that whole layers can be sorted before they are joined. HitTest
 * reads the result backwards, so the object drawn last is asked first. Entries are a snapshot:
 * later moves or tint changes show only in a newly built list.
 */
#include "platform/ui/UiDrawList.h"

#include <algorithm>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PressHole.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFrame.h"
#include "platform/ui/Widget.h"

namespace fw {

namespace {

// A quarter of the float range keeps the far edge finite: -max/4 plus a size of max/2 gives max/4.
constexpr float kHuge = std::numeric_limits<float>::max() / 4.0f;
const Rect kUnclipped{glm::vec2(-kHuge), glm::vec2(2.0f * kHuge)};

struct Layer {
    const Canvas* canvas;
    std::vector<UiDrawList::Entry> entries;
};

glm::vec4 TintOf(const GameObject& object) {
    const Widget* widget = object.GetComponent<Widget>();
    return widget && widget->IsActiveAndEnabled() ? widget->CurrentTint() : glm::vec4(1.0f);
}

// Layers are appended as they are met and referred to by index, since appending moves them.
void Walk(GameObject& object, const UiFrame& parentFrame, const Rect& parentClip,
          std::vector<Layer>& layers, std::size_t layer) {
    // Returning here skips the children too, so an inactive object hides its whole subtree.
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) {
        return;
    }
    const Canvas* canvas = object.GetComponent<Canvas>();
    const RectTransform* rect = object.GetComponent<RectTransform>();
    UiFrame frame = rect ? rect->Place(parentFrame) : parentFrame;
    Rect clip = parentClip;
    if (canvas && canvas->IsLayer()) {
        if (canvas->IsRoot()) {
            frame = canvas->RootFrame();
        }
        layers.push_back(Layer{canvas, {}});
        layer = layers.size() - 1;
        // A layer starts unclipped, so masks above a nested layer do not cut it.
        clip = kUnclipped;
    }
    layers[layer].entries.push_back(UiDrawList::Entry{&object, frame.rect, clip, frame.unitScale,
                                                      TintOf(object), layers[layer].canvas});
    // The object's own entry already holds the clip from above, so a mask cuts its descendants but
    // not itself; nested masks narrow to their overlap.
    if (object.GetComponent<RectMask>()) {
        clip = clip.Intersect(frame.rect);
    }
    for (const Transform* child : object.GetTransform().Children()) {
        Walk(child->Owner(), frame, clip, layers, layer);
    }
}

bool LetsThrough(const GameObject& object, glm::vec2 point) {
    const PressHole* hole = object.GetComponent<PressHole>();
    return hole && hole->LetsThrough(point);
}

}  // namespace

UiDrawList UiDrawList::Build(Engine& engine) {
    std::vector<Layer> layers;
    for (Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()}) {
        for (GameObject* root : scene->Roots()) {
            // A canvas below a root that has no Canvas itself is not reached from here.
            if (root->GetComponent<Canvas>()) {
                Walk(*root, UiFrame{}, kUnclipped, layers, 0);
            }
        }
    }
    // Sort orders 0, 5, 0 with serials 1, 2, 3 come out as serials 1, 3, 2.
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
        if (a.canvas->sortOrder != b.canvas->sortOrder) {
            return a.canvas->sortOrder < b.canvas->sortOrder;
        }
        return a.canvas->CreationSerial() < b.canvas->CreationSerial();
    });
    UiDrawList list;
    for (Layer& layer : layers) {
        list.entries.insert(list.entries.end(), layer.entries.begin(), layer.entries.end());
    }
    return list;
}

GameObject* UiDrawList::HitTest(glm::vec2 point) const {
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (it->rect.Contains(point) && it->clip.Contains(point) && IsRaycastTarget(*it->object) &&
            !LetsThrough(*it->object, point)) {
            return it->object;
        }
    }
    return nullptr;
}

const UiDrawList::Entry* UiDrawList::Find(const GameObject& object) const {
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const Entry& e) { return e.object == &object; });
    // The pointer goes into this list's own storage, so it must not outlive the list.
    return it == entries.end() ? nullptr : &*it;
}

bool UiDrawList::IsRaycastTarget(const GameObject& object) {
    const Image* image = object.GetComponent<Image>();
    if (image && image->raycastTarget) {
        return true;
    }
    const Text* text = object.GetComponent<Text>();
    if (text && text->raycastTarget) {
        return true;
    }
    const Widget* widget = object.GetComponent<Widget>();
    return widget && widget->IsActiveAndEnabled();
}

}  // namespace fw
