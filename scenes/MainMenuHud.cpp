/*
 * Builds the main menu's whole object tree: canvas, safe area, column of buttons, header, side
 * panels, settings and loading panel. The builders fill the managers with pointers to the texts,
 * buttons and panels they create, and the button handlers call back into those managers, so layout
 * lives here and behaviour mostly there. The handlers hold the managers by reference, so the
 * managers must outlive the canvas. Build runs the builders in a fixed order: a panel has to exist
 * before its contents are added, and the header's handlers count on the panel pointers being set
 * before the first press.
 */
#include "scenes/MainMenuHud.h"

#include <string>
#include <utility>
#include <vector>

#include "ads/WatchAds.h"
#include "frontend/FrameRateSettings.h"
#include "frontend/GraphicsSettings.h"
#include "frontend/MainManager.h"
#include "frontend/MenuGreeting.h"
#include "frontend/PlaySettings.h"
#include "frontend/UiScaleSetting.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CountUp.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEntry.h"
#include "scenes/OffersRig.h"
#include "scenes/SoundRig.h"
#include "scenes/UiKit.h"
#include "sound/SoundManager.h"
#include "ui/ButtonSlideAnimation.h"
#include "ui/ColorFading.h"
#include "ui/FitToParent.h"
#include "ui/HighlightButton.h"
#include "ui/PopIn.h"
#include "ui/SafeAreaUI.h"
#include "ui/ScrollColorFading.h"
#include "ui/ScrollRectButton.h"

namespace fw {

namespace {
// Also the backdrop of the offers' view in the coins panel, so a change here shows in both places.
constexpr glm::vec4 kHeaderColor{0.10f, 0.13f, 0.10f, 0.75f};
// The dropdowns use this pair of tab colours too, for the picked item and for the plain ones.
constexpr glm::vec4 kTabActive{0.96f, 0.73f, 0.20f, 1.0f};
constexpr glm::vec4 kTabPlain{0.40f, 0.40f, 0.40f, 1.0f};
constexpr glm::vec4 kSelected{0.30f, 0.80f, 0.35f, 1.0f};
// Also the face of an unlit star in the rate-us panel, over which the kStarLit panel is laid.
constexpr glm::vec4 kUnselected{0.35f, 0.35f, 0.35f, 1.0f};
constexpr glm::vec4 kStarLit{1.0f, 0.85f, 0.20f, 1.0f};
constexpr glm::vec4 kCoinGold{1.0f, 0.80f, 0.15f, 1.0f};
constexpr glm::vec4 kHintColor{1.0f, 1.0f, 1.0f, 0.9f};
// Serves as the dropdown lists' background as well as the loading panel's, so it has to stay dark
// enough for light text.
constexpr glm::vec4 kLoadingColor{0.05f, 0.07f, 0.05f, 0.95f};
// Opaque, so the rate-us panel's own buttons do not show through behind the typing.
constexpr glm::vec4 kDialogueColor{0.10f, 0.13f, 0.10f, 1.0f};
// The settings and the rate-us panel take the header's room too, as they need no wallet; the
// wallet's panels sit below the header, short enough to stay a thumb's size on a phone with
// the banner up.
constexpr glm::vec2 kSidePanelSize{1400.0f, 760.0f};
constexpr glm::vec2 kWalletPanelSize{1400.0f, 520.0f};
// The room the menu's column, header and side panels need; a large UI scale gives way to it.
constexpr glm::vec2 kLeastRoom{1200.0f, 720.0f};
constexpr float kPanelMargin = 20.0f;
constexpr float kHeaderRoom = MainMenuHud::kHeaderRoom;
// Wallet, plus and XP at the left and two buttons at the right, with a gap between.
constexpr glm::vec2 kHeaderMinSize{1340.0f, 110.0f};
// The menu's own room lies below the header. Its column of buttons stands at the left, in the
// middle of the room's height, short enough for the shortest phone with the banner up; the
// title and the greeting head the room beside the column, clear of it on any shape.
constexpr glm::vec2 kMenuButtonSize{460.0f, 100.0f};
constexpr float kMenuColumnLeft = 120.0f;
constexpr float kMenuButtonStep = 118.0f;
// Left edge of the masthead, measured from the left of the menu's room: 120 + 460 + 20 = 600. It
// follows the column's place and width, so widening the buttons pushes the title along.
constexpr float kBesideColumn = kMenuColumnLeft + kMenuButtonSize.x + kPanelMargin;
// Holds the title box at its top and the greeting at its foot: 110 + 60 = 170, which leaves 10
// between them.
constexpr float kMastheadHeight = 180.0f;
constexpr UiKit::Box kTitleBox{{0.5f, 1.0f}, {0, 0}, {560, 110}};
constexpr float kTitleSize = 96.0f;
constexpr glm::vec4 kTitleStripColor{0.10f, 0.13f, 0.10f, 0.6f};
constexpr UiKit::Box kWelcomeBox{{0.5f, 0.0f}, {0, 0}, {560, 60}};
constexpr int kStars = 5;
constexpr int kRateUsStars = 4;  // from this many stars the panel asks for a store rating
// The offers' view leaves room either side for arrows a thumb wide.
constexpr float kOffersViewportWidth = 1100.0f;
// The offers' view is centred in a panel 1400 wide, so (1400 - 1100) / 2 = 150 stays free at
// either side. An arrow set 10 in from the edge and 130 wide ends at 140, 10 short of the view.
constexpr glm::vec2 kScrollArrow{130.0f, 140.0f};
// The settings' controls stand in rows as tall as a thumb where a phone scales the panel down
// the most; the side panel leaves room for the tabs and four rows in its height.
constexpr float kRowHeight = 130.0f;
constexpr float kRowStep = 145.0f;
// Centre of the first row, measured up from the panel's middle. The tabs end 25 + 130 = 155 below
// the top of a panel 760 high, at 225, and this row's top is at 145 + 65 = 210. The four rows are
// centred at 145, 0, -145 and -290, and the last ends at -355, 25 above the panel's lower edge.
constexpr float kFirstRow = 145.0f;
constexpr glm::vec2 kSliderSize{560.0f, kRowHeight};
// The feedback mail's body stays short enough for any mail client's link.
constexpr std::size_t kFeedbackCharacters = 300;
constexpr const char* kFeedbackPlaceholder = "Tell us what you think of Furrowick";
// The settings' two dropdowns share a row; each has its label to its left.
constexpr float kDropdownRow = kFirstRow - 2.0f * kRowStep;
constexpr float kFrameRateColumn = -200.0f;
constexpr float kGraphicsColumn = 420.0f;
// The label is 260 wide and the dropdown 300, so a label centred 280 to the left spans x - 410 to
// x - 150 and ends just where the dropdown begins. With the columns at -200 and 420, the first
// pair ends at -50 and the second label starts at 10.
constexpr float kDropdownLabelOffset = -280.0f;
constexpr float kUiScaleRow = kFirstRow - 3.0f * kRowStep;
constexpr glm::vec2 kCloseSize{kRowHeight, kRowHeight};
constexpr glm::vec2 kTabSize{300, kRowHeight};
// Measured down from the panel's top edge. The close buttons in the settings' dialogues are placed
// from this value too, so they stay level with the tabs.
constexpr float kTabTop = -25.0f;
constexpr float kTabStep = 320.0f;
constexpr float kUiScaleColumn = -200.0f;
// Wider than a button by 20, which is the gap between neighbours: three choices stand at -200, 10
// and 220.
constexpr float kUiScaleStep = 210.0f;
constexpr glm::vec2 kUiScaleButton{190.0f, kRowHeight};
// The steering choice and the play switches share the first row, the caption at its left.
constexpr UiKit::Box kSchemeLabel{{0.5f, 0.5f}, {-570, kFirstRow}, {170, 60}};
constexpr UiKit::Box kScheme1{{0.5f, 0.5f}, {-360, kFirstRow}, {240, kRowHeight}};
constexpr UiKit::Box kScheme2{{0.5f, 0.5f}, {-100, kFirstRow}, {240, kRowHeight}};
constexpr UiKit::Box kRelaxedSwitch{{0.5f, 0.5f}, {170, kFirstRow}, {280, kRowHeight}};
constexpr UiKit::Box kGhostSwitch{{0.5f, 0.5f}, {480, kFirstRow}, {280, kRowHeight}};
constexpr float kSliderRow = kFirstRow - kRowStep;
// Sized for the longer of "ON" and "OFF"; the switch writes its state at once.
const char* const kRelaxedCaption = "Relaxed: OFF";
const char* const kGhostCaption = "Ghost: OFF";

// A panel below the header, in the room the menu's column makes for it while it shows, scaled
// down where the screen is short of room. The settings close by their tabs' own buttons.
GameObject& SidePanel(GameObject& parent, const std::string& name, bool closeButton = true,
                      bool overHeader = false) {
    // The middle of the room left under the header lies half the header's height below the
    // parent's middle, hence the offset of -top / 2. Over the header, top is 0 and the panel sits
    // in the exact centre.
    const float top = overHeader ? 0.0f : kHeaderRoom;
    const glm::vec2 size = overHeader ? kSidePanelSize : kWalletPanelSize;
    GameObject& panel = UiKit::Panel(parent, name, {{0.5f, 0.5f}, {0, -top / 2.0f}, size});
    auto& fit = panel.AddComponent<FitToParent>();
    fit.minSize = size;
    // The second inset is the upper one: it adds the header's room to the margin, so a scaled
    // panel still keeps clear of the header.
    fit.insets = {kPanelMargin, top + kPanelMargin, kPanelMargin, kPanelMargin};
    panel.AddComponent<PopIn>();
    if (closeButton) {
        UiKit::BindBack(
            UiKit::AddButton(panel, "Close", {{1.0f, 1.0f}, {-20, -20}, kCloseSize}, "X", [&panel] {
                SoundRig::PlayCancel();
                panel.SetActive(false);
            }));
    }
    // Starts hidden, and the callers fill it while it is inactive. It is shown later through the
    // pointer that the caller stores in the manager.
    panel.SetActive(false);
    return panel;
}

void Slide(GameObject& control, SlideFrom from) {
    auto& slide = control.AddComponent<ButtonSlideAnimation>();
    slide.slideFrom = from;
    slide.actWhenEnabled = true;
}

// A button with a lit ("Active") and a plain ("Deactive") form drawn over it.
Button& TwoFormButton(GameObject& parent, const std::string& name, const UiKit::Box& box,
                      const std::string& label, std::function<void()> press, glm::vec4 lit,
                      glm::vec4 plain, GameObject*& active, GameObject*& deactive) {
    // The button's own text is left empty, as it would be covered by the two forms; the visible
    // label is added last, on top of them. The button's face takes the plain colour, so a caller
    // can do without the "Deactive" form and still get the right look.
    Button& button = UiKit::AddButton(parent, name, box, "", std::move(press), plain);
    const UiKit::Box whole{{0.5f, 0.5f}, {0, 0}, box.size};
    // Both forms are handed back through the reference parameters and both are left active. The
    // caller, or the manager that owns the pointers, has to hide one of them to pick the starting
    // state.
    active = &UiKit::Panel(button.Owner(), "Active", whole, lit);
    deactive = &UiKit::Panel(button.Owner(), "Deactive", whole, plain);
    UiKit::AddText(button.Owner(), "Label", whole, label, box.size.y * 0.4f, UiKit::kDarkText);
    return button;
}

void BuildHeader(GameObject& safe, MainManager& m) {
    // Across the top of the safe area, its wallet at the left and its buttons at the right;
    // scaled down as a whole where the screen is too narrow for both ends.
    GameObject& header =
        UiKit::Panel(safe, "Header", {{0.5f, 1.0f}, {0, -kPanelMargin}, {0, 110}}, kHeaderColor);
    // The box gives a width of 0, and with the anchors at the parent's two sides that size counts
    // as a difference from the parent's width. The header thus spans the safe area, and
    // FitToParent takes the margins off.
    RectTransform& headerRect = *header.GetComponent<RectTransform>();
    headerRect.anchorMin = {0.0f, 1.0f};
    headerRect.anchorMax = {1.0f, 1.0f};
    auto& fit = header.AddComponent<FitToParent>();
    // The left group ends at 470 + 320 = 790 and the right one takes 260 + 220 = 480, so 1270 are
    // in use and 1340 leaves a gap of 70. Moving or widening a header button means checking this
    // sum again.
    fit.minSize = kHeaderMinSize;
    fit.insets = {kPanelMargin, 0.0f, kPanelMargin, 0.0f};
    // The side panels share one place, so opening one from the header closes the others.
    const auto closeSidePanels = [&m] {
        // The pointers are read from the manager at the press and not when the lambda is made.
        // They are used unchecked, so all four panels must have been built by then.
        for (GameObject* p : {m.buyCoinsPanel, m.balancePanel, m.convertXpPanel, m.rateUsPanel}) {
            p->SetActive(false);
        }
    };
    // The caption is empty because an icon and an amount take its place: the icon covers 10 to 74
    // of the button's 320, and the amount 80 to 310.
    Button& coins = UiKit::AddButton(header, "Coins", {{0.0f, 0.5f}, {20, 0}, {320, 90}}, "",
                                     [&m, closeSidePanels] {
                                         // The others are closed before the manager is called, so
                                         // a panel that the call opens is not shut again by the
                                         // same press.
                                         closeSidePanels();
                                         m.OnClickCoins();
                                     });
    UiKit::AddIcon(coins.Owner(), "Icon", {{0.0f, 0.5f}, {10, 0}, {64, 64}}, "IconCoin");
    m.currentCoinsText = &UiKit::AddText(
        coins.Owner(), "Amount", {{1.0f, 0.5f}, {-10, 0}, {230, 80}}, "0", 40, UiKit::kDarkText);
    UiKit::AddButton(header, "Plus", {{0.0f, 0.5f}, {350, 0}, {90, 90}}, "+",
                     [&m, closeSidePanels] {
                         closeSidePanels();
                         m.OnClickPlus();
                     });
    Button& xp = UiKit::AddButton(header, "Xp", {{0.0f, 0.5f}, {470, 0}, {320, 90}}, "",
                                  [&m, closeSidePanels] {
                                      closeSidePanels();
                                      m.OnClickXpPanel();
                                  });
    UiKit::AddIcon(xp.Owner(), "Icon", {{0.0f, 0.5f}, {10, 0}, {64, 64}}, "IconXp");
    m.currentXpText = &UiKit::AddText(xp.Owner(), "Amount", {{1.0f, 0.5f}, {-10, 0}, {220, 80}},
                                      "0", 40, UiKit::kDarkText);
    // Earnings count up in the header.
    m.currentCoinsText->Owner().AddComponent<CountUp>();
    m.currentXpText->Owner().AddComponent<CountUp>();
    UiKit::AddButton(header, "Settings", {{1.0f, 0.5f}, {-20, 0}, {220, 90}}, "Settings",
                     [&m, closeSidePanels] {
                         closeSidePanels();
                         m.settingsPanel->SetActive(true);
                         m.CheckCameraSentivity();
                     });
    UiKit::AddButton(header, "RateUs", {{1.0f, 0.5f}, {-260, 0}, {220, 90}}, "Rate Us",
                     [&m, closeSidePanels] {
                         closeSidePanels();
                         // The settings panel is not in closeSidePanels' list, so it is hidden by
                         // hand here; it is centred on the same spot as the rate-us panel and the
                         // two would overlap.
                         m.settingsPanel->SetActive(false);
                         m.OnClickRateUsButton();
                     });
}

// The room below the header, and in it the stretch beside the column at the room's top.
GameObject& MenuRoom(GameObject& safe) {
    GameObject& menu = UiKit::Fill(safe, MainMenuHud::kMenuGroup);
    RectTransform& room = *menu.GetComponent<RectTransform>();
    // The room is stretched over the safe area, so a negative height takes the header's room off
    // it. Shrinking about the middle would free half of that at either end; moving the room down
    // by half the amount puts all of it at the top and leaves the lower edge in place.
    room.sizeDelta.y = -kHeaderRoom;
    room.anchoredPosition.y = -kHeaderRoom / 2.0f;
    return menu;
}

GameObject& Masthead(GameObject& menu) {
    GameObject& masthead = UiKit::Fill(menu, "Masthead");
    RectTransform& rect = *masthead.GetComponent<RectTransform>();
    // Both vertical anchors now lie on the top edge, so the height below is a plain 180, hanging
    // down from there because the pivot is at the top as well.
    rect.anchorMin.y = 1.0f;
    rect.pivot.y = 1.0f;
    // Takes 600 + 20 = 620 off the width, and the shift of (600 - 20) / 2 = 290 shares it out
    // unevenly: the left edge lands 600 from the room's left side and the right edge 20 from its
    // right side.
    rect.sizeDelta = {-(kBesideColumn + kPanelMargin), kMastheadHeight};
    rect.anchoredPosition.x = (kBesideColumn - kPanelMargin) / 2.0f;
    return masthead;
}

Button& MenuButton(GameObject& menu, const char* name, int row, std::function<void()> press,
                   SlideFrom from) {
    // Row 1 is the middle of the room's height: rows 0, 1 and 2 stand at 118, 0 and -118. Buttons
    // 100 high leave 18 between them, so the column takes 336 in all. A fourth row would need this
    // centring changed too.
    const float y = kMenuButtonStep * static_cast<float>(1 - row);
    Button& button = UiKit::AddButton(
        menu, name, {{0.0f, 0.5f}, {kMenuColumnLeft, y}, kMenuButtonSize}, name, std::move(press));
    Slide(button.Owner(), from);
    return button;
}

void BuildMenu(GameObject& safe, MainManager& m) {
    GameObject& menu = MenuRoom(safe);
    GameObject& masthead = Masthead(menu);
    // Titles are set in the display face, on a dark strip so the white reads over the barn and
    // the sky alike.
    UiKit::AddImage(masthead, "TitleStrip", kTitleBox, kTitleStripColor).raycastTarget = false;
    UiKit::AddText(masthead, "Title", kTitleBox, "Furrowick", kTitleSize).bold = true;
    // A hint that greets the player and fades away.
    Image& welcome = UiKit::AddImage(masthead, "Welcome", kWelcomeBox, kHintColor);
    // The greeting is there to be read, so it must not catch touches meant for what lies under it.
    welcome.raycastTarget = false;
    Text& greeting =
        UiKit::AddText(welcome.Owner(), "Text", {{0.5f, 0.5f}, {0, 0}, kWelcomeBox.size},
                       MenuGreeting::kReturning, 36, UiKit::kDarkText);
    welcome.Owner().AddComponent<MenuGreeting>().text = &greeting;
    welcome.Owner().AddComponent<ColorFading>();
    Button& play = MenuButton(
        menu, "Play", 0, [&m] { m.LoadScene(); }, SlideFrom::Left);
    play.Owner().AddComponent<HighlightButton>().button = &play;
    MenuButton(menu, "Garage", 1, nullptr, SlideFrom::Left);
    MenuButton(
        menu, "Quit", 2, [&m] { m.QuitGame(); }, SlideFrom::Buttom);
}

void BuildBalancePanel(GameObject& panel, MainManager& m) {
    UiKit::AddText(panel, "Title", {{0.5f, 1.0f}, {0, -30}, {800, 80}}, "Balance", 56);
    UiKit::AddText(panel, "CoinsLabel", {{0.5f, 0.5f}, {-250, 95}, {400, 70}}, "Coins", 40);
    m.totalCoinsText =
        &UiKit::AddText(panel, "TotalCoins", {{0.5f, 0.5f}, {250, 95}, {400, 70}}, "0", 44);
    m.totalCoinsText->Owner().AddComponent<CountUp>();
    UiKit::AddText(panel, "LoanLabel", {{0.5f, 0.5f}, {-250, 20}, {400, 70}}, "Bank loan", 40);
    m.bankLoanText =
        &UiKit::AddText(panel, "BankLoan", {{0.5f, 0.5f}, {250, 20}, {400, 70}}, "0", 44);
    // The manager keeps the button's object and not the Button component, so it can show or hide
    // the whole control.
    m.payOffButton = &UiKit::AddButton(panel, "PayOff", {{0.5f, 0.5f}, {0, -95}, {420, kRowHeight}},
                                       "Pay Off Loan", [&m] { m.BankLoanPayOff(); })
                          .Owner();
    // Stands clear under the pay-off button: the button ends 160 below the middle of a panel 520
    // high, and this line covers 180 to 240 below it. It is hidden at first, like the coin image
    // after it.
    m.notEnoughText = &UiKit::AddText(panel, "NotEnough", {{0.5f, 0.0f}, {0, 20}, {1000, 60}},
                                      MainMenuHud::kNotEnoughText, 36);
    m.notEnoughText->Owner().SetActive(false);
    m.loanCoinsAnimation =
        &UiKit::AddImage(panel, "LoanCoinsAnimation", {{0.5f, 0.5f}, {0, 0}, {120, 120}}, kCoinGold)
             .Owner();
    m.loanCoinsAnimation->SetActive(false);
}

void BuildBuyCoinsPanel(GameObject& panel, WatchAds& offers) {
    UiKit::AddText(panel, "Title", {{0.5f, 1.0f}, {0, -20}, {800, 80}}, "Free Coins", 56);
    GameObject& view = UiKit::Panel(
        panel, "Offers", {{0.5f, 0.5f}, {0, -10}, {kOffersViewportWidth, 310}}, kHeaderColor);
    GameObject& viewport = UiKit::Fill(view, "Viewport");
    // Clips the row of offers, which is free to be wider than the view and would otherwise run
    // over the arrows and the panel's edges.
    viewport.AddComponent<RectMask>();
    // A bare scene object has no rectangle, so one is added by hand. It is anchored and pivoted on
    // the viewport's left side and takes its full height, so at position 0 the first offer is in
    // sight and extra width runs off to the right.
    GameObject& content = viewport.GetScene().CreateObject("Content", &viewport);
    RectTransform& contentRect = content.AddComponent<RectTransform>();
    contentRect.anchorMin = {0.0f, 0.0f};
    contentRect.anchorMax = {0.0f, 1.0f};
    contentRect.pivot = {0.0f, 0.5f};
    // Room for five offers with a gap before the first, between them and after the last: five
    // widths and six gaps. The count is written out here, so it has to be kept in step with the
    // offers that OffersRig adds.
    contentRect.sizeDelta = {
        5 * (OffersRig::kOfferWidth + OffersRig::kOfferSpacing) + OffersRig::kOfferSpacing, 0.0f};
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    scroll.content = &contentRect;
    scroll.viewport = viewport.GetComponent<RectTransform>();
    OffersRig::AddCoinOffers(content, offers);

    // The arrows get no press handler: ScrollRectButton does the scrolling through the pointer to
    // the ScrollRect. Only this one sets isLeftButton, and the right arrow keeps the default.
    Button& left = UiKit::AddButton(panel, "ScrollLeft", {{0.0f, 0.5f}, {10, -10}, kScrollArrow},
                                    "<", nullptr);
    auto& leftHold = left.Owner().AddComponent<ScrollRectButton>();
    leftHold.scrollRect = &scroll;
    leftHold.isLeftButton = true;
    Button& right = UiKit::AddButton(panel, "ScrollRight", {{1.0f, 0.5f}, {-10, -10}, kScrollArrow},
                                     ">", nullptr);
    right.Owner().AddComponent<ScrollRectButton>().scrollRect = &scroll;
    Image& hint =
        UiKit::AddImage(panel, "SwipeHint", {{0.5f, 0.0f}, {0, 10}, {420, 50}}, kHintColor);
    // Lets a swipe that starts on the hint go through to what is beneath it.
    hint.raycastTarget = false;
    UiKit::AddText(hint.Owner(), "Text", {{0.5f, 0.5f}, {0, 0}, {420, 50}}, "Swipe for more", 30,
                   UiKit::kDarkText);
    hint.Owner().AddComponent<ScrollColorFading>();
}

void BuildConvertXpPanel(GameObject& panel, MainManager& m) {
    UiKit::AddText(panel, "Title", {{0.5f, 1.0f}, {0, -30}, {800, 80}}, "Convert XP", 56);
    // Starts empty, as the wording is the manager's to fill in.
    m.convertXpPanelText =
        &UiKit::AddText(panel, "Message", {{0.5f, 0.5f}, {0, 60}, {1200, 120}}, "", 40);
    m.convertXpButton =
        &UiKit::AddButton(panel, "Convert", {{0.5f, 0.5f}, {0, -120}, {400, kRowHeight}}, "Convert",
                          [&m] { m.ConvertXP(); })
             .Owner();
    m.xpCoinsAnimation =
        &UiKit::AddImage(panel, "XpCoinsAnimation", {{0.5f, 0.5f}, {0, 0}, {120, 120}}, kCoinGold)
             .Owner();
    m.xpCoinsAnimation->SetActive(false);
}

Dropdown& SettingsDropdown(GameObject& parent, const char* name, const char* label, float x,
                           std::vector<std::string> options) {
    UiKit::AddText(parent, std::string(name) + "Label",
                   {{0.5f, 0.5f}, {x + kDropdownLabelOffset, kDropdownRow}, {260, 60}}, label, 36);
    // The panel is the dropdown's face, and the caption, added empty here, is handed to the
    // Dropdown as the text it writes to.
    GameObject& object =
        UiKit::Panel(parent, name, {{0.5f, 0.5f}, {x, kDropdownRow}, {300, kRowHeight}}, kTabPlain);
    Dropdown& dropdown = object.AddComponent<Dropdown>();
    dropdown.captionText =
        &UiKit::AddText(object, "Caption", {{0.5f, 0.5f}, {0, 0}, {300, kRowHeight}}, "", 36);
    dropdown.options = std::move(options);
    dropdown.itemHeight = 70.0f;
    // The items' labels take the caption's light ink, so the list is dark under them.
    dropdown.listColor = kLoadingColor;
    dropdown.itemColor = kTabPlain;
    dropdown.pickedItemColor = kTabActive;
    return dropdown;
}

// The UI scale's three choices along the foot of the controls tab, the one in force lit.
void BuildUiScaleRow(GameObject& dialogue) {
    UiKit::AddText(dialogue, "UiScaleLabel",
                   {{0.5f, 0.5f}, {kUiScaleColumn + kDropdownLabelOffset, kUiScaleRow}, {260, 60}},
                   "Interface", 36);
    // The scale applies to the whole canvas, so its setting sits on the root object. The loop
    // climbs until an object has no parent, which spares the builders from passing the canvas down
    // to this row.
    GameObject* canvas = &dialogue;
    while (canvas->Parent()) {
        canvas = canvas->Parent();
    }
    // Used below without a check: the root must already carry a UiScaleSetting when this runs, and
    // Build does not add one itself.
    auto* setting = canvas->GetComponent<UiScaleSetting>();
    for (std::size_t i = 0; i < UiScaleSetting::kChoices.size(); ++i) {
        const int percent = UiScaleSetting::kChoices[i];
        const float x = kUiScaleColumn + static_cast<float>(i) * kUiScaleStep;
        GameObject* plain = nullptr;
        TwoFormButton(
            dialogue, "UiScale" + std::to_string(percent),
            {{0.5f, 0.5f}, {x, kUiScaleRow}, kUiScaleButton}, std::to_string(percent) + "%",
            [setting, percent] { setting->ChooseScale(percent); }, kSelected, kUnselected,
            setting->choiceLit[i], plain);
        // Only the lit form switches; the button's own face is the plain one.
        plain->SetActive(false);
    }
}

void BuildControlDialogue(GameObject& settings, MainManager& m, FrameRateSettings& frameRate,
                          GraphicsSettings& graphics) {
    GameObject& dialogue = UiKit::Fill(settings, "ControlDialogue", 40.0f);
    m.controlDialogue = &dialogue;
    UiKit::AddText(dialogue, "SchemeLabel", kSchemeLabel, "Steering", 32);
    TwoFormButton(
        dialogue, "Scheme1", kScheme1, "Wheel", [&m] { m.OnClickControlsButton(1); }, kSelected,
        kUnselected, m.controlButton1, m.controlButton1_Deactive);
    TwoFormButton(
        dialogue, "Scheme2", kScheme2, "Buttons", [&m] { m.OnClickControlsButton(2); }, kSelected,
        kUnselected, m.controlButton2, m.controlButton2_Deactive);
    // Neither steering scheme looks chosen at first: both lit forms are hidden and both plain ones
    // stay, until the manager switches them.
    m.controlButton1->SetActive(false);
    m.controlButton2->SetActive(false);
    UiKit::AddText(dialogue, "SensitivityLabel", {{0.5f, 0.5f}, {-420, kSliderRow}, {360, 60}},
                   "Camera", 36);
    // The handler drops the slider's value, as ChangeCameraSentivity takes no argument; the
    // manager has the slider itself through this pointer. The "70%" beside it is just a starting
    // text.
    m.cSensitivitySlider =
        &UiKit::AddSlider(dialogue, "Sensitivity", {{0.5f, 0.5f}, {60, kSliderRow}, kSliderSize},
                          [&m](float) { m.ChangeCameraSentivity(); });
    m.cSensitivityText = &UiKit::AddText(dialogue, "SensitivityText",
                                         {{0.5f, 0.5f}, {440, kSliderRow}, {160, 60}}, "70%", 36);
    m.sensitivityMultiplier = MainMenuHud::kSensitivityMultiplier;
    // The order of the entries matters, as a pick is known by its position. The two lists differ:
    // "Low" is entry 0 here and entry 1 in the graphics list, where "Auto" comes first.
    frameRate.frameRateDropDown = &SettingsDropdown(dialogue, "FrameRate", "Frame rate",
                                                    kFrameRateColumn, {"Low", "Medium", "High"});
    graphics.qualityDropDown = &SettingsDropdown(dialogue, "Graphics", "Graphics", kGraphicsColumn,
                                                 {"Auto", "Low", "Medium", "High"});
    BuildUiScaleRow(dialogue);
    PlaySettings& play = dialogue.AddComponent<PlaySettings>();
    Button& relaxed =
        UiKit::AddButton(dialogue, "RelaxedMode", kRelaxedSwitch, kRelaxedCaption, [&play] {
            SoundRig::PlayOk();
            play.ToggleRelaxed();
        });
    // Relies on AddButton naming its caption object "Text". The results are used unchecked, so
    // renaming that child would break both switches here.
    play.relaxedText = relaxed.Owner().Find("Text")->GetComponent<Text>();
    Button& ghost = UiKit::AddButton(dialogue, "GhostRun", kGhostSwitch, kGhostCaption, [&play] {
        SoundRig::PlayOk();
        play.ToggleGhost();
    });
    play.ghostText = ghost.Owner().Find("Text")->GetComponent<Text>();
    // The dialogue is inset by 40 from the panel, so kTabTop + 40 = 15 above its own top edge is
    // 25 below the panel's, level with the tabs. The number given to CloseSettingPanel is that of
    // the tab: 1 for controls, 2 for audio, 3 for about.
    UiKit::BindBack(UiKit::AddButton(dialogue, "Close",
                                     {{1.0f, 1.0f}, {0, kTabTop + 40.0f}, kCloseSize}, "X", [&m] {
                                         SoundRig::PlayCancel();
                                         m.CloseSettingPanel(1);
                                     }));
}

void BuildAudioDialogue(GameObject& settings, MainManager& m, SoundManager& sound) {
    GameObject& dialogue = UiKit::Fill(settings, "AudioDialogue", 40.0f);
    m.audioDialogue = &dialogue;
    // A short-lived bundle that just carries the four pointers to SoundRig. The sliders are made
    // without handlers and the percentages blank, because BindSettings is what ties them to the
    // sound manager.
    SoundRig::Settings controls;
    UiKit::AddText(dialogue, "MusicLabel", {{0.5f, 0.5f}, {-420, kRowStep / 2.0f}, {300, 60}},
                   "Music", 36);
    controls.musicSlider = &UiKit::AddSlider(
        dialogue, "Music", {{0.5f, 0.5f}, {60, kRowStep / 2.0f}, kSliderSize}, nullptr);
    controls.musicPercentageText = &UiKit::AddText(
        dialogue, "MusicText", {{0.5f, 0.5f}, {440, kRowStep / 2.0f}, {160, 60}}, "", 36);
    UiKit::AddText(dialogue, "SfxLabel", {{0.5f, 0.5f}, {-420, -kRowStep / 2.0f}, {300, 60}},
                   "Sounds", 36);
    controls.sfxSlider = &UiKit::AddSlider(
        dialogue, "Sfx", {{0.5f, 0.5f}, {60, -kRowStep / 2.0f}, kSliderSize}, nullptr);
    controls.sfxPercentageText = &UiKit::AddText(
        dialogue, "SfxText", {{0.5f, 0.5f}, {440, -kRowStep / 2.0f}, {160, 60}}, "", 36);
    SoundRig::BindSettings(sound, controls);
    UiKit::BindBack(UiKit::AddButton(dialogue, "Close",
                                     {{1.0f, 1.0f}, {0, kTabTop + 40.0f}, kCloseSize}, "X", [&m] {
                                         SoundRig::PlayCancel();
                                         m.CloseSettingPanel(2);
                                     }));
    // Hidden to match the tabs, which start with the controls lit.
    dialogue.SetActive(false);
}

void BuildAboutDialogue(GameObject& settings, MainManager& m) {
    GameObject& dialogue = UiKit::Fill(settings, "AboutUsDialogue", 40.0f);
    m.aboutUsDialogue = &dialogue;
    UiKit::AddText(dialogue, "About", {{0.5f, 1.0f}, {0, -150}, {1100, 120}},
                   "Furrowick: plough, sow and harvest your own farm.", 38);
    UiKit::AddButton(dialogue, "Terms", {{0.5f, 0.5f}, {-380, -60}, {340, kRowHeight}}, "Terms",
                     [&m] { m.TermsLink(); });
    UiKit::AddButton(dialogue, "Privacy", {{0.5f, 0.5f}, {0, -60}, {340, kRowHeight}}, "Privacy",
                     [&m] { m.PrivacyPolicyLink(); });
    UiKit::AddButton(dialogue, "Credits", {{0.5f, 0.5f}, {380, -60}, {340, kRowHeight}}, "Credits",
                     [&m] { m.CreditsLink(); });
    UiKit::BindBack(UiKit::AddButton(dialogue, "Close",
                                     {{1.0f, 1.0f}, {0, kTabTop + 40.0f}, kCloseSize}, "X", [&m] {
                                         SoundRig::PlayCancel();
                                         m.CloseSettingPanel(3);
                                     }));
    dialogue.SetActive(false);
}

void BuildSettingsPanel(GameObject& panel, const MainMenuHud::Managers& managers) {
    MainManager& m = managers.menu;
    GameObject& tabs = UiKit::Fill(panel, "Tabs");
    TwoFormButton(
        tabs, "Controls", {{0.0f, 1.0f}, {40, kTabTop}, kTabSize}, "Controls",
        [&m] { m.OnClickSettingButtons(1); }, kTabActive, kTabPlain, m.controlButton_Active,
        m.controlButton_Deactive);
    TwoFormButton(
        tabs, "Audio", {{0.0f, 1.0f}, {40 + kTabStep, kTabTop}, kTabSize}, "Audio",
        [&m] { m.OnClickSettingButtons(2); }, kTabActive, kTabPlain, m.audioButton_Active,
        m.audioButton_Deactive);
    TwoFormButton(
        tabs, "About", {{0.0f, 1.0f}, {40 + 2.0f * kTabStep, kTabTop}, kTabSize}, "About",
        [&m] { m.OnClickSettingButtons(3); }, kTabActive, kTabPlain, m.aboutButton_Active,
        m.aboutButton_Deactive);
    // Sets the opening state: the controls tab keeps its lit form, the other two their plain ones.
    // It has to agree with the dialogues built below, where the controls stay active and audio and
    // about are hidden.
    m.controlButton_Deactive->SetActive(false);
    m.audioButton_Active->SetActive(false);
    m.aboutButton_Active->SetActive(false);
    BuildControlDialogue(panel, m, managers.frameRate, managers.graphics);
    BuildAudioDialogue(panel, m, managers.sound);
    BuildAboutDialogue(panel, m);
}

void BuildRateUsPanel(GameObject& safe, MainManager& m) {
    GameObject& panel = SidePanel(safe, "RateUsPanel", true, true);
    m.rateUsPanel = &panel;
    UiKit::AddText(panel, "Title", {{0.5f, 1.0f}, {0, -40}, {900, 80}}, "Enjoying Furrowick?", 52);
    // Holds the addresses of the manager's fields and not the stars themselves, as these do not
    // exist yet. The loop below fills the fields through it, and the press handlers later read
    // them the same way; star n is at index n - 1.
    GameObject** lit[] = {&m.activeStar1, &m.activeStar2, &m.activeStar3, &m.activeStar4,
                          &m.activeStar5};
    // Star 3 is in the middle: (star - 3) * 170 gives -340, -170, 0, 170 and 340, which leaves 30
    // between stars 140 wide. The handlers are added in a second loop at the end.
    for (int star = 1; star <= kStars; ++star) {
        Button& button = UiKit::AddButton(
            panel, "Star" + std::to_string(star),
            {{0.5f, 0.5f}, {static_cast<float>(star - 3) * 170.0f, 130}, {140, 140}}, "", nullptr,
            kUnselected);
        *lit[star - 1] =
            &UiKit::Panel(button.Owner(), "Lit", {{0.5f, 0.5f}, {0, 0}, {140, 140}}, kStarLit);
    }
    m.rateUsButton =
        &UiKit::AddButton(panel, "RateUsButton", {{0.5f, 0.5f}, {0, -80}, {420, kRowHeight}},
                          "Rate Us", [&m] { m.RateUsLink(); })
             .Owner();
    // Shares its place with the rate-us button, so just one of the two may show at a time; a press
    // on a star decides which.
    m.feedbackButton =
        &UiKit::AddButton(panel, "FeedbackButton", {{0.5f, 0.5f}, {0, -80}, {420, kRowHeight}},
                          "Feedback", [&m] { m.feedbackDialogue->SetActive(true); })
             .Owner();
    // The feedback form is a dialog over the rate-us panel: the stars and close behind it wait.
    GameObject& dialogue = UiKit::Dialog(panel, "FeedbackDialogue",
                                         {{0.5f, 0.5f}, {0, 0}, {1200, 620}}, {}, kDialogueColor);
    m.feedbackDialogue = &dialogue;
    // Kept clear of the controls around it: the text ends 120 below the dialogue's middle and the
    // send button starts at 140, while its right edge at 440 stays left of the close button, which
    // starts at 450.
    m.feedbackText =
        &UiKit::AddTextEntry(dialogue, "FeedbackText", {{0.5f, 0.5f}, {-60, 10}, {1000, 260}},
                             kFeedbackPlaceholder, 36, kFeedbackCharacters);
    UiKit::AddButton(dialogue, "Send", {{0.5f, 0.0f}, {0, 40}, {360, kRowHeight}}, "Send",
                     [&m] { m.SendEmail(); });
    UiKit::BindBack(UiKit::AddButton(dialogue, "Close", {{1.0f, 1.0f}, {-20, -20}, kCloseSize}, "X",
                                     [&dialogue] {
                                         SoundRig::PlayCancel();
                                         dialogue.SetActive(false);
                                     }));
    dialogue.SetActive(false);
    // The panel lights the stars up to the one pressed and asks for a store rating only from
    // the happy ones; the others get the feedback mail.
    for (int star = 1; star <= kStars; ++star) {
        // Looks the star up by the name the first loop gave it, so the two must be spelled alike.
        // The handler takes a copy of the array, which is a local of this function, so the copy
        // stays valid after the return; its entries point into the manager.
        panel.Find("Star" + std::to_string(star))
            ->GetComponent<Button>()
            ->onClick.AddListener([&m, star, lit] {
                SoundRig::PlayStar();
                // Called before the stars and the two buttons are set, so what the lines below
                // choose has the last word.
                m.StarClicked(star);
                for (int other = 1; other <= kStars; ++other) {
                    (*lit[other - 1])->SetActive(other <= star);
                }
                // With a limit of 4, a press on star 3 lights stars 1 to 3, hides this button and
                // shows the feedback one; a press on star 4 lights four and swaps the buttons. The
                // two tests are opposites, so exactly one button is left active.
                m.rateUsButton->SetActive(star >= kRateUsStars);
                m.feedbackButton->SetActive(star < kRateUsStars);
            });
    }
}
}  // namespace

GameObject& MainMenuHud::Build(Scene& scene, const Managers& managers, GameObject*& safeArea) {
    MainManager& m = managers.menu;
    // The links and the address are plain data for the manager's handlers, given before there is a
    // button that could ask for them.
    m.rateUsLink = kRateUsLink;
    m.termsLink = kTermsLink;
    m.privacyPolicyLink = kPrivacyPolicyLink;
    m.creditsLink = kCreditsLink;
    m.supportEmail = kSupportEmail;

    GameObject& canvas = UiKit::Canvas(scene, "Canvas");
    canvas.GetComponent<Canvas>()->leastRoom = kLeastRoom;
    GameObject& safe = UiKit::Fill(canvas, "SafeArea");
    safe.AddComponent<SafeAreaUI>();
    // Handed back through the reference parameter, so the caller can add to the safe area as well
    // as to the returned canvas.
    safeArea = &safe;
    BuildMenu(safe, m);
    // The panels are made and stored first and filled afterwards, through the manager's own
    // pointers. The settings get no close button of their own, as each of their dialogues brings
    // one.
    m.balancePanel = &SidePanel(safe, "BalancePanel");
    m.buyCoinsPanel = &SidePanel(safe, "BuyCoinsPanel");
    m.convertXpPanel = &SidePanel(safe, "ConvertXpPanel");
    m.settingsPanel = &SidePanel(safe, "SettingsPanel", false, true);
    BuildBalancePanel(*m.balancePanel, m);
    BuildBuyCoinsPanel(*m.buyCoinsPanel, managers.offers);
    BuildConvertXpPanel(*m.convertXpPanel, m);
    BuildSettingsPanel(*m.settingsPanel, managers);
    BuildRateUsPanel(safe, m);
    BuildHeader(safe, m);

    // A child of the canvas and not of the safe area, so that it also covers the screen's margins
    // outside it. Being created last puts it after the menu, the panels and the header.
    m.loadingPanel = &UiKit::FullPanel(canvas, "LoadingPanel", kLoadingColor);
    UiKit::AddText(*m.loadingPanel, "Text", {{0.5f, 0.5f}, {0, 0}, {800, 100}}, "Loading...", 64);
    m.loadingPanel->SetActive(false);
    return canvas;
}

}  // namespace fw
