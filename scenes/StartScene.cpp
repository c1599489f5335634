/*
 * Builds the start screen's terms and steering panels and connects them to one LoadingScreen. The
 * LoadingScreen is created first because the panel builders store their objects in its fields and
 * their buttons call back into it by reference. Both panels are left switched off, so nothing but
 * the background shows until one is activated.
 */
#include "scenes/StartScene.h"

#include <glm/vec4.hpp>

#include "frontend/LoadingScreen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "scenes/UiKit.h"
#include "state/StringData.h"
#include "ui/FitToParent.h"
#include "ui/HighlightButton.h"
#include "ui/SafeAreaUI.h"

namespace fw {

namespace {
constexpr const char* kTermsLink = "https://furrowick.example/terms";
constexpr const char* kTermsText =
    "Welcome to Furrowick! By playing you agree to our terms of use and privacy policy.";
constexpr glm::vec4 kBackground{0.16f, 0.28f, 0.14f, 1.0f};
constexpr glm::vec4 kSelected{0.30f, 0.80f, 0.35f, 1.0f};
constexpr glm::vec4 kUnselected{0.35f, 0.35f, 0.35f, 1.0f};
// Used both as the panels' size and as FitToParent's minimum, which keeps the two in step.
constexpr glm::vec2 kPanelSize{1300.0f, 760.0f};

// A scheme button with its selected and plain forms; both start plain.
void SchemeButton(GameObject& panel, const std::string& name, float x, const std::string& label,
                  LoadingScreen& screen, int scheme, GameObject*& selected, GameObject*& plain) {
    const UiKit::Box box{{0.5f, 0.5f}, {x, 40}, {460, 220}};
    // The button's own label stays empty; the caption is added after the two coloured forms. The
    // screen is captured by reference and must live as long as the button, while the scheme number
    // is copied.
    Button& button = UiKit::AddButton(panel, name, box, "",
                                      [&screen, scheme] { screen.OnClickControlsButton(scheme); });
    // Same size as the button with no offset, so both forms and the caption cover it exactly.
    const UiKit::Box whole{{0.5f, 0.5f}, {0, 0}, box.size};
    // `selected` and `plain` are references to the LoadingScreen's own pointers, so these
    // assignments fill its fields.
    selected = &UiKit::Panel(button.Owner(), "Selected", whole, kSelected);
    plain = &UiKit::Panel(button.Owner(), "Plain", whole, kUnselected);
    UiKit::AddText(button.Owner(), "Label", whole, label, 52);
    // The two forms lie on top of each other, so only one should be active at a time.
    selected->SetActive(false);
}

void BuildTermsPanel(GameObject& safe, LoadingScreen& screen) {
    GameObject& terms = UiKit::Panel(safe, "TermsPanel", {{0.5f, 0.5f}, {0, 0}, kPanelSize});
    terms.AddComponent<FitToParent>().minSize = kPanelSize;
    screen.termsPanel = &terms;
    UiKit::AddText(terms, "Title", {{0.5f, 1.0f}, {0, -60}, {1000, 100}}, "Terms of Use", 64);
    UiKit::AddText(terms, "Text", {{0.5f, 0.5f}, {0, 90}, {1150, 220}}, kTermsText, 40);
    UiKit::AddButton(terms, "TermsLink", {{0.5f, 0.5f}, {0, -80}, {420, 100}}, "Read the terms",
                     [&screen] { screen.TermsLink(); });
    Button& agree = UiKit::AddButton(terms, "Agree", {{0.5f, 0.0f}, {0, 60}, {380, 120}}, "I Agree",
                                     [&screen] { screen.TermsConfirm(); });
    agree.Owner().AddComponent<HighlightButton>().button = &agree;
    // It shows selected, so Enter takes it.
    UiKit::BindAction(agree, Action::Confirm);
    // Switched off separately from its panel: activating the panel alone does not bring the button
    // up, it has to be activated through agreeButton as well.
    agree.Owner().SetActive(false);
    screen.agreeButton = &agree.Owner();
    screen.termsLink = kTermsLink;
    // The panel goes off once its contents are built, and screen.termsPanel is the handle for
    // turning it on.
    terms.SetActive(false);
}

void BuildControlsPanel(GameObject& safe, LoadingScreen& screen) {
    GameObject& controls = UiKit::Panel(safe, "ControlsPanel", {{0.5f, 0.5f}, {0, 0}, kPanelSize});
    controls.AddComponent<FitToParent>().minSize = kPanelSize;
    screen.controlsPanel = &controls;
    UiKit::AddText(controls, "Title", {{0.5f, 1.0f}, {0, -60}, {1000, 100}}, "Choose your steering",
                   60);
    // The scheme number must go with the matching pair of fields: 1 with controlButton1, 2 with
    // controlButton2. At 460 wide and 280 either side of the middle, the buttons leave a gap of
    // 100 and end at 510, within the panel's half width of 650.
    SchemeButton(controls, "Wheel", -280, "Steering Wheel", screen, 1, screen.controlButton1,
                 screen.controlButton1_Deactive);
    SchemeButton(controls, "Buttons", 280, "Left / Right", screen, 2, screen.controlButton2,
                 screen.controlButton2_Deactive);
    // Bound to the same action as the terms panel's Agree button, so one key serves both steps.
    UiKit::BindAction(UiKit::AddButton(controls, "Confirm", {{0.5f, 0.0f}, {0, 60}, {380, 120}},
                                       "Confirm", [&screen] { screen.ControlsConfirm(); }),
                      Action::Confirm);
    controls.SetActive(false);
}
}  // namespace

void StartScene::Build(Scene& scene) {
    scene.CreateObject("StringData").AddComponent<StringData>();
    // The panel builders keep references to this component in their click handlers, so it must
    // exist before they run and stay alive with the buttons.
    LoadingScreen& screen = scene.CreateObject("LoadingScreen").AddComponent<LoadingScreen>();
    GameObject& canvas = UiKit::Canvas(scene, "Canvas");
    UiKit::FullPanel(canvas, "Background", kBackground);
    GameObject& safe = UiKit::Fill(canvas, "SafeArea");
    safe.AddComponent<SafeAreaUI>();
    BuildTermsPanel(safe, screen);
    BuildControlsPanel(safe, screen);
}

}  // namespace fw
