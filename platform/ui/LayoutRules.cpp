#include "platform/ui/LayoutRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyHint.h"
#include "platform/ui/LayoutGuide.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasure.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/Widget.h"

namespace fw {

namespace {

using Entry = UiDrawList::Entry;
using Fault = LayoutRules::Fault;
using Kind = LayoutRules::Kind;

// Half a pixel of rounding either way is not a fault.
constexpr float kSlack = 0.5f;
// Two things touching along an edge, or by a pixel, do not overlap.
constexpr float kMinOverlap = 1.5f;
// A panel this opaque hides what it is drawn over.
constexpr float kOpaque = 0.6f;
// Samples per side when looking for a place where a control can still be pressed.
constexpr int kProbes = 9;

std::string Box(const Rect& r) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.0f,%.0f %.0fx%.0f)", static_cast<double>(r.min.x),
                  static_cast<double>(r.min.y), static_cast<double>(r.size.x),
                  static_cast<double>(r.size.y));
    return text;
}

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
           inner.Max().x <= outer.Max().x + kSlack && inner.Max().y <= outer.Max().y + kSlack;
}

bool Overlaps(const Rect& a, const Rect& b) {
    const Rect both = a.Intersect(b);
    return both.size.x > kMinOverlap && both.size.y > kMinOverlap;
}

bool IsBelow(const GameObject& object, const GameObject& ancestor) {
    for (const GameObject* at = object.Parent(); at; at = at->Parent()) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

bool Related(const GameObject& a, const GameObject& b) {
    return IsBelow(a, b) || IsBelow(b, a);
}

Rect Visible(const Entry& e) {
    return e.rect.Intersect(e.clip);
}

// A widget, or a control of the game's own that takes the pointer itself (the steering wheel);
// not a surface to drag that other controls lie on.
bool TakesPresses(const GameObject& object) {
    for (const Behaviour* b : object.GetComponents<Behaviour>()) {
        if (b->IsActiveAndEnabled() && b->HandlesPointer() && !b->IsDragSurface()) {
            return true;
        }
    }
    return false;
}

bool IsPressable(const Entry& e) {
    return TakesPresses(*e.object) && !Visible(e).IsEmpty();
}

// A scroll view is a surface to drag, as large as its rows; its rows are the targets.
bool IsTarget(const Entry& e) {
    return IsPressable(e) && !e.object->GetComponent<ScrollRect>();
}

GameObject* HandlerFrom(GameObject* hit) {
    for (GameObject* at = hit; at; at = at->Parent()) {
        for (const Behaviour* b : at->GetComponents<Behaviour>()) {
            if (b->IsActiveAndEnabled() && b->HandlesPointer()) {
                return at;
            }
        }
    }
    return nullptr;
}

bool CanBePressed(const UiDrawList& list, const Entry& e) {
    const Rect r = Visible(e);
    for (int y = 0; y < kProbes; ++y) {
        for (int x = 0; x < kProbes; ++x) {
            const glm::vec2 f{(static_cast<float>(x) + 0.5f) / kProbes,
                              (static_cast<float>(y) + 0.5f) / kProbes};
            if (HandlerFrom(list.HitTest(r.min + f * r.size)) == e.object) {
                return true;
            }
        }
    }
    return false;
}

struct Label {
    const Entry* entry;
    const Text* text;
    Rect ink;          // where the glyphs are, unclipped
    glm::vec2 needed;  // the laid-out block
    float pixelSize;
};

float Horizontal(TextAlignment a) {
    switch (a) {
        case TextAlignment::UpperLeft:
        case TextAlignment::MiddleLeft:
        case TextAlignment::LowerLeft:
            return 0.0f;
        case TextAlignment::UpperRight:
        case TextAlignment::MiddleRight:
        case TextAlignment::LowerRight:
            return 1.0f;
        default:
            return 0.5f;
    }
}

float Vertical(TextAlignment a) {
    switch (a) {
        case TextAlignment::LowerLeft:
        case TextAlignment::LowerCenter:
        case TextAlignment::LowerRight:
            return 0.0f;
        case TextAlignment::UpperLeft:
        case TextAlignment::UpperCenter:
        case TextAlignment::UpperRight:
            return 1.0f;
        default:
            return 0.5f;
    }
}

class Checker {
  public:
    Checker(Engine& engine, const LayoutRules::Screen& screen)
        : list(UiDrawList::Build(engine)), screen(screen) {
        const Device* device = engine.GetServices().device;
        screenRect =
            Rect{glm::vec2(0.0f), device ? glm::vec2(device->ScreenSize()) : screen.usable.Max()};
        for (const Entry& e : list.Entries()) {
            AddLabel(e);
        }
    }

    std::vector<Fault> Run() {
        const auto& entries = list.Entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (IsPressable(entries[i]) && !IsBackdrop(entries[i])) {
                CheckPlace(entries[i].object->Path(), Visible(entries[i]));
                CheckPanel(entries[i], Visible(entries[i]));
                CheckTarget(entries[i]);
                CheckCovers(i);
            }
        }
        for (const Label& label : labels) {
            CheckLabel(label);
        }
        CheckLabelOverlaps();
        for (const Label& label : labels) {
            CheckLabelCovered(label);
        }
        CheckDialogs();
        return std::move(faults);
    }

  private:
    void Add(Kind kind, std::string text) {
        faults.push_back({kind, std::string(LayoutRules::KindName(kind)) + ": " + text});
    }

    // Covers all the interface may use: a dim, a loading screen, a tap-anywhere catcher.
    bool IsBackdrop(const Entry& e) const { return Inside(screen.usable, e.rect); }

    void AddLabel(const Entry& e) {
        const Text* text = e.object->GetComponent<Text>();
        if (!text || text->text.empty() || text->color.a <= 0.0f) {
            return;
        }
        const float pixelSize = std::round(text->fontSize * e.unitScale.y);
        if (pixelSize < 1.0f) {
            return;
        }
        const glm::vec2 needed =
            TextMeasure::Measure(text->text, pixelSize, text->bold, e.rect.size.x);
        // The em box of the last line, not its full line gap, is what must fit.
        const glm::vec2 ink{needed.x, needed.y - TextMeasure::LineSkip(pixelSize) + pixelSize};
        const glm::vec2 slack = e.rect.size - ink;
        const glm::vec2 at =
            e.rect.min + slack * glm::vec2(Horizontal(text->alignment), Vertical(text->alignment));
        labels.push_back({&e, text, Rect{at, ink}, ink, pixelSize});
    }

    void CheckPlace(const std::string& what, const Rect& r) {
        if (!Inside(r, screenRect)) {
            Add(Kind::Outside, what + " " + Box(r) + " is off the " + Box(screenRect) + " screen");
        } else if (!Inside(r, screen.usable)) {
            Add(Kind::Outside, what + " " + Box(r) + " is outside the usable area " +
                                   Box(screen.usable) + " (safe area, less the banner's strip)");
        }
    }

    // The nearest panel drawn round a control or label must hold it.
    void CheckPanel(const Entry& e, const Rect& r) {
        for (const GameObject* at = e.object->Parent(); at; at = at->Parent()) {
            const Image* image = at->GetComponent<Image>();
            const Entry* panel = list.Find(*at);
            if (!image || !panel || image->color.a <= 0.0f || IsBackdrop(*panel)) {
                continue;
            }
            if (!Inside(r, panel->rect)) {
                Add(Kind::Outside, e.object->Path() + " " + Box(r) + " sticks out of its panel " +
                                       at->Path() + " " + Box(panel->rect));
            }
            return;
        }
    }

    void CheckTarget(const Entry& e) {
        if (!IsTarget(e)) {
            return;
        }
        const float dp = std::min(e.rect.size.x, e.rect.size.y) * LayoutRules::kBaselineDpi /
                         std::max(screen.dpi, 1.0f);
        if (dp < LayoutRules::kMinTargetDp - kSlack) {
            char size[32];
            std::snprintf(size, sizeof size, "%.0f dp", static_cast<double>(dp));
            Add(Kind::SmallTarget, e.object->Path() + " " + Box(e.rect) + " is " + size +
                                       " across, under the 48 dp a thumb needs");
        }
    }

    bool CanBePressed(const Entry& e) const { return fw::CanBePressed(list, e); }

    // Whatever is drawn over a control that can still be pressed: another control, or an
    // opaque panel that hides it.
    void CheckCovers(std::size_t lower) {
        const auto& entries = list.Entries();
        const Entry& below = entries[lower];
        bool pressable = false;
        bool known = false;
        for (std::size_t j = lower + 1; j < entries.size(); ++j) {
            const Entry& above = entries[j];
            if (Related(*above.object, *below.object) ||
                !Overlaps(Visible(above), Visible(below))) {
                continue;
            }
            const bool control = IsPressable(above) && !IsBackdrop(above);
            const Image* image = above.object->GetComponent<Image>();
            // A badge inside a control's face (a tick, a lock) is part of the control.
            const bool badge = image && !image->raycastTarget && Inside(Visible(above), below.rect);
            const bool hides = image && image->color.a >= kOpaque && !IsBackdrop(above) &&
                               !above.object->GetComponent<Widget>() && !badge;
            if (!control && !hides) {
                continue;
            }
            if (!known) {
                pressable = CanBePressed(below);
                known = true;
            }
            if (!pressable) {
                return;
            }
            const Rect both = Visible(above).Intersect(Visible(below));
            Add(Kind::Overlap, above.object->Path() + " " + Box(Visible(above)) + " covers " +
                                   below.object->Path() + " " + Box(Visible(below)) + " by " +
                                   Box(both) + ", and the covered control can still be pressed");
        }
    }

    void CheckLabel(const Label& label) {
        const Entry& e = *label.entry;
        const Rect ink = label.ink.Intersect(e.clip);
        if (ink.IsEmpty()) {
            return;
        }
        char size[48];
        std::snprintf(size, sizeof size, " at %.0f px needs %.0fx%.0f",
                      static_cast<double>(label.pixelSize), static_cast<double>(label.needed.x),
                      static_cast<double>(label.needed.y));
        const std::string what = e.object->Path() + " \"" + label.text->text + "\"";
        // A label that spills says so once, not again for every box it spills out of.
        if (label.needed.x > e.rect.size.x + kSlack || label.needed.y > e.rect.size.y + kSlack) {
            Add(Kind::TextFit, what + size + " but its box is " + Box(e.rect));
            return;
        }
        if (!Inside(label.ink, e.clip) && !ScrollsIntoView(e, label.ink)) {
            Add(Kind::TextFit, what + " " + Box(label.ink) + " is cut by the mask " + Box(e.clip));
            return;
        }
        CheckPlace(what, ink);
        CheckPanel(e, ink);
    }

    // Text in a scroll view's content that its viewport cuts only along the way it scrolls, and
    // that the viewport is wide enough for, is read by scrolling it into view.
    static bool ScrollsIntoView(const Entry& e, const Rect& ink) {
        for (const GameObject* at = e.object->Parent(); at; at = at->Parent()) {
            const ScrollRect* scroll = at->GetComponent<ScrollRect>();
            if (!scroll || !scroll->content || !scroll->horizontal) {
                continue;
            }
            const bool inContent = IsBelow(*e.object, scroll->content->Owner());
            const bool fitsAcross =
                ink.min.y >= e.clip.min.y - kSlack && ink.Max().y <= e.clip.Max().y + kSlack;
            return inContent && fitsAcross && ink.size.x <= e.clip.size.x + kSlack;
        }
        return false;
    }

    // Is the lower label hidden where the upper one crosses it, by an opaque panel between?
    bool Hidden(std::size_t lower, std::size_t upper, const Rect& where) const {
        const auto& entries = list.Entries();
        for (std::size_t k = lower + 1; k < upper; ++k) {
            const Image* image = entries[k].object->GetComponent<Image>();
            if (image && image->color.a >= kOpaque &&
                !IsBelow(*entries[lower].object, *entries[k].object) &&
                Inside(where, Visible(entries[k]))) {
                return true;
            }
        }
        return false;
    }

    // Under an open dialog's dim a label is not meant to be read.
    bool Dimmed(std::size_t index) const {
        const auto& entries = list.Entries();
        for (std::size_t k = index + 1; k < entries.size(); ++k) {
            const Image* image = entries[k].object->GetComponent<Image>();
            if (image && image->raycastTarget && IsBackdrop(entries[k]) &&
                !IsBelow(*entries[index].object, *entries[k].object)) {
                return true;
            }
        }
        return false;
    }

    // An opaque panel drawn over a label that is meant to be read hides it.
    void CheckLabelCovered(const Label& label) {
        const std::size_t index = IndexOf(label.entry);
        const Rect ink = label.ink.Intersect(label.entry->clip);
        if (ink.IsEmpty() || Dimmed(index)) {
            return;
        }
        const auto& entries = list.Entries();
        for (std::size_t k = index + 1; k < entries.size(); ++k) {
            const Image* image = entries[k].object->GetComponent<Image>();
            // A state drawn over a control's own face (a lit or locked form) is the control's;
            // the chip naming its key is not, and must leave its label to be read.
            const GameObject* face = label.entry->object->Parent();
            const Entry* faceEntry = face ? list.Find(*face) : nullptr;
            const bool ownFace = faceEntry && Inside(Visible(entries[k]), faceEntry->rect) &&
                                 !entries[k].object->GetComponent<KeyHint>();
            if (!image || image->color.a < kOpaque || IsBackdrop(entries[k]) || ownFace ||
                IsBelow(*label.entry->object, *entries[k].object) ||
                !Overlaps(Visible(entries[k]), ink)) {
                continue;
            }
            Add(Kind::Overlap, entries[k].object->Path() + " " + Box(Visible(entries[k])) +
                                   " hides the text \"" + label.text->text + "\" of " +
                                   label.entry->object->Path());
            return;
        }
    }

    std::size_t IndexOf(const Entry* e) const {
        return static_cast<std::size_t>(e - list.Entries().data());
    }

    void CheckLabelOverlaps() {
        for (std::size_t a = 0; a < labels.size(); ++a) {
            for (std::size_t b = a + 1; b < labels.size(); ++b) {
                const Rect inkA = labels[a].ink.Intersect(labels[a].entry->clip);
                const Rect inkB = labels[b].ink.Intersect(labels[b].entry->clip);
                if (!Overlaps(inkA, inkB) ||
                    Hidden(IndexOf(labels[a].entry), IndexOf(labels[b].entry),
                           inkA.Intersect(inkB))) {
                    continue;
                }
                Add(Kind::Overlap, "the text of " + labels[b].entry->object->Path() + " " +
                                       Box(inkB) + " is drawn over the text of " +
                                       labels[a].entry->object->Path() + " " + Box(inkA));
            }
        }
    }

    // A dialog: a panel over the whole screen that stops presses reaching the controls under
    // it. Its content is below it, or beside it under one parent when it is a bare backdrop.
    bool IsDialog(std::size_t i) const {
        const Entry& e = list.Entries()[i];
        const Image* image = e.object->GetComponent<Image>();
        if (!image || !image->raycastTarget || !IsBackdrop(e) || !e.object->Parent()) {
            return false;
        }
        for (std::size_t k = 0; k < i; ++k) {
            if (IsPressable(list.Entries()[k])) {
                return true;
            }
        }
        return false;
    }

    // A bare backdrop dims for the panel drawn next after it.
    const GameObject& ContentOf(const GameObject& dialog) const {
        const GameObject* parent = dialog.Parent();
        if (!dialog.Children().empty() || !parent) {
            return dialog;
        }
        const auto siblings = parent->Children();
        const auto at = std::find(siblings.begin(), siblings.end(), &dialog);
        for (auto next = at + 1; at != siblings.end() && next != siblings.end(); ++next) {
            if ((*next)->ActiveInHierarchy()) {
                return **next;
            }
        }
        return dialog;
    }

    // A full-screen layer opened over another: a dialog's dim, the darkening of a hint, or a
    // clear backdrop that holds every press back (a hint's).
    bool IsOverlay(const Entry& e) const {
        const Image* image = e.object->GetComponent<Image>();
        return image && (image->color.a > 0.0f || image->raycastTarget) && IsBackdrop(e) &&
               e.object->Parent();
    }

    void CheckDialogs() {
        const auto& entries = list.Entries();
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (!IsDialog(i)) {
                continue;
            }
            const GameObject& content = ContentOf(*entries[i].object);
            for (std::size_t k = i + 1; k < entries.size(); ++k) {
                const GameObject& object = *entries[k].object;
                if (&object != &content && IsBelow(object, content)) {
                    continue;
                }
                if (IsOverlay(entries[k])) {
                    break;
                }
                const Entry* panel = list.Find(content);
                const bool over = panel && Overlaps(Visible(entries[k]), Visible(*panel));
                if (over && IsPressable(entries[k]) && !IsBackdrop(entries[k])) {
                    Add(Kind::OverDialog, object.Path() + " " + Box(Visible(entries[k])) +
                                              " is drawn over the dialog " + content.Path() +
                                              " and can be pressed through it");
                }
            }
        }
    }

    UiDrawList list;
    LayoutRules::Screen screen;
    Rect screenRect;
    std::vector<Label> labels;
    std::vector<Fault> faults;
};

}  // namespace

std::vector<Fault> LayoutRules::Check(Engine& engine, const Screen& screen) {
    return Checker(engine, screen).Run();
}

std::vector<GameObject*> LayoutRules::PressableButtons(Engine& engine) {
    const UiDrawList list = UiDrawList::Build(engine);
    std::vector<GameObject*> buttons;
    for (const Entry& e : list.Entries()) {
        if (e.object->GetComponent<Button>() && IsPressable(e) && fw::CanBePressed(list, e)) {
            buttons.push_back(e.object);
        }
    }
    return buttons;
}

LayoutRules::Screen LayoutRules::DeviceScreen(Engine& engine) {
    Screen screen;
    const Device* device = engine.GetServices().device;
    if (const LayoutGuide* guide = engine.System<LayoutGuide>()) {
        screen.usable = guide->UsableArea();
    } else if (device) {
        const glm::vec4 safe = device->SafeArea();
        screen.usable = Rect{{safe.x, safe.y}, {safe.z, safe.w}};
    }
    if (device && device->Dpi() > 0.0f) {
        screen.dpi = device->Dpi();
    }
    return screen;
}

const char* LayoutRules::KindName(Kind kind) {
    switch (kind) {
        case Kind::Outside:
            return "outside";
        case Kind::Overlap:
            return "overlap";
        case Kind::TextFit:
            return "text";
        case Kind::SmallTarget:
            return "small target";
        case Kind::OverDialog:
            return "over dialog";
    }
    return "fault";
}

}  // namespace fw
