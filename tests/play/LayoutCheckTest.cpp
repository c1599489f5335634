#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/device/PhoneProfile.h"
#include "platform/ui/Button.h"
#include "play/LayoutCheck.h"
#include "scenes/AdRig.h"
#include "scenes/SceneCatalog.h"
#include "scenes/UiKit.h"

namespace fw {
namespace {

// Every scene is held to every shape, each with every panel a player can open in it (no names:
// all of them); these are held to every phone's density as well.
const std::vector<std::string> kEveryScene = {};
const std::vector<std::string> kPhoneScenes = {"Start",          "SplashScreen",     "mainmenu",
                                               "LevelSelection", "VehicleSelection", "gameplay"};

// The smallest and the largest UI scale a player can choose.
constexpr float kScales[] = {1.0f, 1.5f};

void ExpectNoFault(const LayoutCheck::Shape& shape, const std::vector<std::string>& scenes) {
    SceneRegistry registry;
    RegisterAllScenes(registry);
    for (const float scale : kScales) {
        SCOPED_TRACE("UI scale " + std::to_string(scale));
        LayoutCheck::Shape scaled = shape;
        scaled.uiScale = scale;
        for (const std::string& fault : LayoutCheck::Run(registry, scaled, scenes)) {
            ADD_FAILURE() << fault;
        }
    }
}

// A screen with a keyboard beside it, where the controls name their keys, and without one.
void ExpectNoFaultEitherWay(LayoutCheck::Shape shape, const std::vector<std::string>& scenes) {
    for (const bool keyboard : {false, true}) {
        SCOPED_TRACE(keyboard ? "with a keyboard" : "touch only");
        shape.keyboard = keyboard;
        ExpectNoFault(shape, scenes);
    }
}

// The phone shapes the game is held to, from 4:3 to 21:9, with notches on either side, rounded
// corners and a bottom bar.
struct ScreenShape {
    const char* name;
    glm::ivec2 screen;
    glm::vec4 insets;
};

const ScreenShape kShapes[] = {
    {"Wide1280x720", {1280, 720}, {0, 0, 0, 0}},
    {"FourByThree1024x768", {1024, 768}, {0, 0, 0, 0}},
    {"NotchLeft2400x1080", {2400, 1080}, {120, 0, 0, 0}},
    {"NotchRight2400x1080", {2400, 1080}, {0, 0, 120, 0}},
    {"RoundedCorners2960x1440", {2960, 1440}, {40, 40, 40, 40}},
    {"BottomBar3200x1440", {3200, 1440}, {0, 0, 0, 48}},
    {"UltraWide2560x1080", {2560, 1080}, {0, 0, 0, 0}},
};

void PrintTo(const ScreenShape& shape, std::ostream* out) {
    *out << shape.name;
}

class LayoutCheckTest : public ::testing::TestWithParam<ScreenShape> {};

TEST_P(LayoutCheckTest, EveryScreenFitsThisShapeAtEveryScale) {
    const ScreenShape& shape = GetParam();
    ExpectNoFaultEitherWay({shape.screen, shape.insets}, kEveryScene);
}

INSTANTIATE_TEST_SUITE_P(Shapes, LayoutCheckTest, ::testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.name); });

// Each phone as the game meets it: its screen, cut-outs and density, so a control a thumb
// needs is measured in the phone's own density-independent pixels.
std::vector<std::string> PhoneNames() {
    std::vector<std::string> names;
    for (const PhoneProfile& phone : PhoneProfile::All()) {
        names.emplace_back(phone.name);
    }
    return names;
}

class PhoneLayoutTest : public ::testing::TestWithParam<std::string> {};

TEST_P(PhoneLayoutTest, EveryScreenFitsThisPhoneAtEveryScale) {
    const PhoneProfile* phone = PhoneProfile::Named(GetParam());
    ASSERT_NE(phone, nullptr);
    ExpectNoFault({phone->screen, phone->SafeInsets(), 1.0f, phone->dpi}, kPhoneScenes);
}

// A menu whose button opens a control low on the screen: clear of the bottom edge on the whole
// screen, below it once the banner's strip takes its share of the height.
constexpr float kLowControl = -460.0f;

void LowControlMenu(Scene& scene) {
    AdRig::AddAdWrappers(scene);
    GameObject& canvas = UiKit::Canvas(scene, "Canvas");
    Button& low = UiKit::AddButton(canvas, "Low", {UiKit::kCentre, {0, kLowControl}, {300, 120}},
                                   "Low", nullptr);
    low.Owner().SetActive(false);
    UiKit::AddButton(canvas, "Open", {UiKit::kCentre, {0, 0}, {300, 120}}, "Open",
                     [&low] { low.Owner().SetActive(true); });
}

// What a press opens is checked with the banner up, as the player meets it after the menu asked
// for one.
TEST(LayoutCheckBannerTest, APanelOpenedByAPressIsHeldToTheRoomTheBannerLeaves) {
    SceneRegistry registry;
    registry.Register("mainmenu", LowControlMenu);
    const std::vector<std::string> faults = LayoutCheck::Run(registry, {}, {"mainmenu"});
    ASSERT_FALSE(faults.empty());
    EXPECT_NE(faults.front().find("after Canvas/Open"), std::string::npos) << faults.front();
    EXPECT_NE(faults.front().find("Canvas/Low"), std::string::npos) << faults.front();
}

INSTANTIATE_TEST_SUITE_P(Phones, PhoneLayoutTest, ::testing::ValuesIn(PhoneNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace fw
