#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "platform/ui/LayoutGuide.h"
#include "platform/ui/LayoutRules.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasure.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyHint.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiTest.h"
#include "play/HeadlessGame.h"

namespace fw {
namespace {

using Kind = LayoutRules::Kind;

using Build = void (*)(Scene&, GameObject&);

// A game of its own on a 1920x1080 screen with a canvas of one unit a pixel, a 120-pixel notch
// on the left and a keyboard, booted on the scene build makes.
struct Fixture {
    explicit Fixture(Build build) {
        game.Device().SetScreenSize({1920, 1080});
        game.Device().SetSafeInsets({120.0f, 0.0f, 0.0f, 0.0f});
        game.Device().SetTouchOnly(false);  // a keyboard, so key chips show
        scenes.Register("ui", [build](Scene& scene) {
            GameObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<Canvas>();
            build(scene, canvas);
        });
        EXPECT_TRUE(game.Boot("ui"));
        game.Step();
    }
    std::vector<LayoutRules::Fault> Faults() {
        Engine& engine = game.GetEngine();
        return LayoutRules::Check(engine, LayoutRules::DeviceScreen(engine));
    }

    SceneRegistry scenes;
    HeadlessGame game{scenes};
};

// The rectangles of the UI tests: a box from its bottom-left corner, in canvas units.
struct Kit : UiTest {
    using UiTest::Box;
};
GameObject& Box(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 min,
                glm::vec2 size, bool withImage = true) {
    return Kit::Box(scene, parent, name, min, size, withImage);
}

GameObject& AddButton(Scene& scene, GameObject& parent, const std::string& name, glm::vec2 min,
                      glm::vec2 size) {
    GameObject& box = Box(scene, parent, name, min, size);
    box.AddComponent<Button>();
    return box;
}

// A control of the game's own, not a widget: it takes the pointer itself, as a steering wheel
// does, or lies under other controls as a surface to drag.
class Handle : public Behaviour {
  public:
    explicit Handle(bool surface) : surface(surface) {}
    bool HandlesPointer() const override { return true; }
    bool IsDragSurface() const override { return surface; }

  private:
    bool surface;
};

GameObject& AddWheel(Scene& scene, GameObject& parent, glm::vec2 min, glm::vec2 size) {
    GameObject& wheel = Box(scene, parent, "SteerWheel", min, size);
    wheel.AddComponent<Handle>(false);
    return wheel;
}

void AddLabel(Scene& scene, GameObject& parent, glm::vec2 min, glm::vec2 size,
              const std::string& words, float fontSize) {
    Text& text = Box(scene, parent, "Label", min, size, false).AddComponent<Text>();
    text.text = words;
    text.fontSize = fontSize;
}

// A cruise button with its caption and, in its top-left corner, the chip naming its key.
void AddCruise(Scene& scene, GameObject& parent, glm::vec2 captionMin, glm::vec2 captionSize) {
    GameObject& cruise = AddButton(scene, parent, "Cruise", {1500, 300}, {200, 80});
    AddLabel(scene, cruise, captionMin, captionSize, "CRUISE", 32);
    GameObject& chip = Box(scene, cruise, "KeyChip", {6, 30}, {45, 44});
    chip.GetComponent<Image>()->raycastTarget = false;
    chip.AddComponent<KeyHint>();
    AddLabel(scene, chip, {0, 0}, {45, 44}, "Q", 28);
}

// One broken screen per kind of fault: the check names that kind, and only that kind.
TEST(LayoutRulesTest, EachBrokenLayoutIsFoundAsItsOwnKindOfFault) {
    const struct {
        const char* name;
        Build build;
        Kind kind;
    } cases[] = {
        {"a button under the notch",
         [](Scene& s, GameObject& c) {
             AddButton(s, c, "Pause", {-80, 900}, {120, 120});
         },
         Kind::Outside},
        {"a button half off the right edge",
         [](Scene& s, GameObject& c) {
             AddButton(s, c, "Go", {1860, 100}, {120, 120});
         },
         Kind::Outside},
        {"a button sticking out of its panel",
         [](Scene& s, GameObject& c) {
             GameObject& panel = Box(s, c, "Panel", {600, 300}, {600, 400});
             AddButton(s, panel, "TakeLoan", {450, 20}, {300, 100});
         },
         Kind::Outside},
        {"a card covering a button beside it",
         [](Scene& s, GameObject& c) {
             AddButton(s, c, "NoThanks", {800, 200}, {300, 100});
             AddButton(s, c, "WatchAd", {1000, 250}, {300, 300});
         },
         Kind::Overlap},
        {"a caption wider than its button",
         [](Scene& s, GameObject& c) {
             GameObject& tab = AddButton(s, c, "Tab", {800, 500}, {200, 100});
             AddLabel(s, tab, {0, 0}, {200, 100}, "Settings", 60);
         },
         Kind::TextFit},
        {"a caption cut by a mask it is not scrolled behind",
         [](Scene& s, GameObject& c) {
             GameObject& window = Box(s, c, "Window", {800, 500}, {200, 100}, false);
             window.AddComponent<RectMask>();
             AddLabel(s, window, {100, 0}, {200, 100}, "Offer", 40);
         },
         Kind::TextFit},
        {"a caption taller than the scroll view it passes through",
         [](Scene& s, GameObject& c) {
             GameObject& view = Box(s, c, "Offers", {400, 500}, {800, 60}, false);
             GameObject& viewport = Box(s, view, "Viewport", {0, 0}, {800, 60}, false);
             viewport.AddComponent<RectMask>();
             GameObject& content = Box(s, viewport, "Content", {0, 0}, {1600, 60}, false);
             auto& scroll = view.AddComponent<ScrollRect>();
             scroll.content = content.GetComponent<RectTransform>();
             scroll.viewport = viewport.GetComponent<RectTransform>();
             AddLabel(s, content, {500, -20}, {600, 100}, "500 Coins", 80);
         },
         Kind::TextFit},
        {"a steering wheel pushed off the bottom edge",
         [](Scene& s, GameObject& c) {
             AddWheel(s, c, {300, -120}, {250, 250});
         },
         Kind::Outside},
        {"a steering wheel under a button",
         [](Scene& s, GameObject& c) {
             AddWheel(s, c, {300, 30}, {250, 250});
             AddButton(s, c, "Map", {450, 30}, {200, 100});
         },
         Kind::Overlap},
        {"a steering wheel too small for a thumb",
         [](Scene& s, GameObject& c) {
             AddWheel(s, c, {300, 30}, {40, 40});
         },
         Kind::SmallTarget},
        {"a key chip over its button's caption",
         [](Scene& s, GameObject& c) {
             AddCruise(s, c, {0, 0}, {200, 80});
         },
         Kind::Overlap},
        {"a button too small for a thumb",
         [](Scene& s, GameObject& c) {
             AddButton(s, c, "Close", {900, 500}, {40, 40});
         },
         Kind::SmallTarget},
        {"a button drawn over a dialog it belongs under",
         [](Scene& s, GameObject& c) {
             AddButton(s, c, "Play", {300, 300}, {300, 100});
             GameObject& dialog = Box(s, c, "Dialog", {0, 0}, {1920, 1080});
             AddButton(s, dialog, "Ok", {800, 400}, {300, 100});
             AddButton(s, c, "PauseButton", {1600, 900}, {120, 120});
         },
         Kind::OverDialog},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto faults = Fixture(c.build).Faults();
        ASSERT_FALSE(faults.empty());
        for (const auto& fault : faults) {
            EXPECT_EQ(fault.kind, c.kind) << fault.text;
        }
    }
}

// The same pieces laid out with care: a dialog over the menu, a caption that fits, a panel that
// holds its buttons; a play's wheel clear of the other controls and a turntable with a button
// on it; all clear of the notch.
TEST(LayoutRulesTest, ATidyScreenHasNoFault) {
    const struct {
        const char* name;
        Build build;
    } screens[] = {
        {"a menu with a dialog over it",
         [](Scene& s, GameObject& c) {
             GameObject& play = AddButton(s, c, "Play", {300, 300}, {300, 100});
             AddLabel(s, play, {0, 0}, {300, 100}, "Play", 40);
             // An offer half scrolled past the edge of its view comes into view with a swipe.
             GameObject& view = Box(s, c, "Offers", {300, 800}, {800, 120}, false);
             GameObject& viewport = Box(s, view, "Viewport", {0, 0}, {800, 120}, false);
             viewport.AddComponent<RectMask>();
             GameObject& content = Box(s, viewport, "Content", {0, 0}, {1600, 120}, false);
             auto& scroll = view.AddComponent<ScrollRect>();
             scroll.content = content.GetComponent<RectTransform>();
             scroll.viewport = viewport.GetComponent<RectTransform>();
             AddLabel(s, content, {700, 10}, {300, 100}, "500 Coins", 40);
             GameObject& dialog = Box(s, c, "Dialog", {0, 0}, {1920, 1080});
             GameObject& panel = Box(s, dialog, "Panel", {600, 300}, {600, 400});
             AddButton(s, panel, "TakeLoan", {150, 20}, {300, 100});
             AddButton(s, panel, "Close", {520, 320}, {64, 64});
         }},
        {"a play's controls and a turntable",
         [](Scene& s, GameObject& c) {
             AddWheel(s, c, {150, 30}, {250, 250});
             AddButton(s, c, "Map", {420, 30}, {200, 100});
             Box(s, c, "DragSurface", {700, 30}, {800, 250}).AddComponent<Handle>(true);
             AddButton(s, c, "Equip", {1000, 60}, {300, 100});
             AddCruise(s, c, {55, 0}, {145, 80});
         }},
    };
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.name);
        for (const auto& fault : Fixture(screen.build).Faults()) {
            ADD_FAILURE() << fault.text;
        }
    }
}

// The banner's strip is kept from the layout while a banner shows, and given back after.
TEST(LayoutRulesTest, TheBannersStripIsNotUsableWhileABannerShows) {
    Fixture top([](Scene& s, GameObject& c) { AddButton(s, c, "Coins", {200, 960}, {300, 100}); });
    EXPECT_TRUE(top.Faults().empty());
    LayoutGuide& guide = *top.game.GetEngine().System<LayoutGuide>();
    guide.SetBannerStrip(90.0f);
    const auto faults = top.Faults();
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(faults[0].kind, Kind::Outside);
    guide.SetBannerStrip(0.0f);
    EXPECT_TRUE(top.Faults().empty());
}

// The measure breaks lines where the window's text painter does: at the last space that fits.
TEST(TextMeasureTest, WrapsAtTheLastSpaceAndKeepsALongWordWhole) {
    const float size = 20.0f;
    const glm::vec2 one = TextMeasure::Measure("Play", size, false, 0.0f);
    EXPECT_FLOAT_EQ(one.y, TextMeasure::LineSkip(size));
    const float word = TextMeasure::Measure("harvest", size, false, 0.0f).x;
    const glm::vec2 two = TextMeasure::Measure("harvest harvest", size, false, word + 1.0f);
    EXPECT_FLOAT_EQ(two.x, word);
    EXPECT_FLOAT_EQ(two.y, 2.0f * TextMeasure::LineSkip(size));
    const glm::vec2 whole = TextMeasure::Measure("harvest", size, false, word / 2.0f);
    EXPECT_FLOAT_EQ(whole.x, word);
    EXPECT_GT(TextMeasure::Measure("Play", size, true, 0.0f).x, one.x);
}

}  // namespace
}  // namespace fw
