/*
 * Lays out the farm hub's screen interface under one canvas and wires its buttons to the game. A
 * short-lived builder makes the panels one after another, starts the dialogs hidden, and stores
 * pointers to them in the UIManager and the GameManager. Button handlers capture the hub, the HUD
 * and their own panel by reference and reach other panels through the HUD only when pressed, so a
 * panel may be built after the button that opens it. Play runs from the objective, through a loan
 * or XP conversion when coins are short, to the farmer shop, the vehicle shop and the loading
 * card.
 */
#include "scenes/HubHud.h"

#include <functional>
#include <glm/vec3.hpp>

#include "gameplay/UIManager.h"
#include "hub/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/Palette.h"
#include "platform/ui/Button.h"
#include "platform/ui/CountUp.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SoundRig.h"
#include "scenes/UiKit.h"
#include "ui/FillWhileShown.h"
#include "ui/PopIn.h"

namespace fw {

namespace {
using Box = UiKit::Box;

const char* const kObjectiveTitle = "OBJECTIVE";
const char* const kLoanReceived = "The bank has lent you 10000 coins.";
const char* const kGotoShop = "Go to the vehicle shop to rent your vehicle.";
const char* const kPlantsSoon = "Saplings arrive next season.";
const char* const kPaused = "PAUSED";

// The hub is laid out for the smallest room a phone leaves it: about 1100 x 500 canvas units
// with a banner up. Wallet and pause share one slim strip along the top; every dialog fits the
// room below it without shrinking, so its controls stay a thumb wide.
constexpr float kMargin = 16.0f;
constexpr float kGap = 16.0f;
constexpr float kStripHeight = 96.0f;
// Insets in the order left, top, right, bottom: 16, 16 + 96 + 16 = 128, 16, 16. Dialog both
// centres its panels by them and passes them on as the room to fit, so a taller strip moves the
// dialogs down.
constexpr glm::vec4 kBelowStrip{kMargin, kMargin + kStripHeight + kGap, kMargin, kMargin};
constexpr glm::vec2 kDialog{1000.0f, 360.0f};
constexpr glm::vec2 kNotice{880.0f, 300.0f};
constexpr glm::vec2 kFarmerShop{1040.0f, 360.0f};
constexpr glm::vec2 kDialogButton{400.0f, 96.0f};
constexpr glm::vec2 kChoice{300.0f, 160.0f};
// Centre to centre, so choices 300 wide stand 20 apart. Three of them reach 320 + 150 = 470 to
// either side, which fits a dialog 1000 wide.
constexpr float kChoiceSpacing = 320.0f;
constexpr glm::vec2 kTab{224.0f, 84.0f};
// At this step four tabs 224 wide stand 20 apart, centred at -366, -122, 122 and 366. The row ends
// 478 from the middle, inside the shop's half width of 520.
constexpr float kTabSpacing = 244.0f;
constexpr float kTabsTop = -72.0f;
// The middle of the farmer shop's room under its tabs, from the shop's centre.
constexpr float kBelowTabs = (kTabsTop - kTab.y + kMargin) * 0.5f;
// With kBelowTabs at (-72 - 84 + 16) / 2 = -70, a card this tall spans 14 down to -154 from the
// shop's centre. The tabs end at 24 and the bottom margin starts at -164, so 10 units stay free
// above and below.
constexpr glm::vec2 kGoodsCard{760.0f, 168.0f};
constexpr glm::vec2 kCloseButton{96.0f, 96.0f};
constexpr glm::vec2 kPauseButton{440.0f, 96.0f};

constexpr glm::vec2 kWallet{460.0f, kStripHeight};
constexpr glm::vec2 kWalletButton{176.0f, 80.0f};
constexpr glm::vec2 kPayOff{232.0f, 80.0f};
// The strip is nearly full: 16 + 460 + 16 + 232 + 16 + 240 = 980, and on a canvas 1100 wide the
// pause button starts at 1100 - 16 - 96 = 988. Widening one piece means narrowing another.
constexpr glm::vec2 kNotEnough{240.0f, 80.0f};
// Both amounts start here, so coins and loan line up. Being 180 wide they end at 260, short of the
// COINS button, whose left edge is at 460 - 8 - 176 = 276.
constexpr float kAmountLeft = 80.0f;

constexpr float kTitleFont = 44.0f;
constexpr float kBodyFont = 32.0f;
constexpr float kSmallFont = 26.0f;
constexpr float kPauseTitleFont = 56.0f;

// Keeps the red, green and blue of the panel colour and replaces its alpha by 1, which makes the
// panel opaque.
constexpr glm::vec4 kOverDialog{glm::vec3(UiKit::kPanelColor), 1.0f};
constexpr glm::vec4 kTabColor{0.75f, 0.62f, 0.40f, 1.0f};
constexpr glm::vec4 kTabActive{1.0f, 0.90f, 0.35f, 1.0f};
constexpr glm::vec4 kItemColor{0.96f, 0.86f, 0.55f, 1.0f};
constexpr UiKit::Box kLoadingCard{UiKit::kCentre, {0, 0}, {900, 420}};
// The card's 900 x 420 plus 20 units of room on each side.
constexpr glm::vec2 kLoadingRoom{940.0f, 460.0f};
constexpr UiKit::Box kLoadingLogo{UiKit::kCentre, {-270, 50}, {200, 200}};
// The logo ends at -270 + 100 = -170 and the caption starts at 110 - 240 = -130, so 40 units part
// them.
constexpr UiKit::Box kLoadingCaption{UiKit::kCentre, {110, 50}, {480, 110}};
constexpr float kLoadingFont = 68.0f;
constexpr UiKit::Box kLoadingBar{UiKit::kCentre, {0, -125}, {760, 44}};
constexpr glm::vec4 kLoadingBarBack{0.86f, 0.83f, 0.76f, 1.0f};
// About as long as the field takes to load, so the bar is seen to move and then to be full.
constexpr float kLoadingFillSeconds = 1.0f;
constexpr glm::vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};

// A dialog of the given size in the middle of the room below the strip.
GameObject& Dialog(GameObject& canvas, const std::string& name, glm::vec2 size,
                   glm::vec4 color = UiKit::kPanelColor) {
    // Half the difference of opposite insets shifts the centre: x stays 0 and y becomes (16 - 128)
    // / 2 = -56, below the canvas centre because y grows upward.
    const glm::vec2 middle{(kBelowStrip.x - kBelowStrip.z) * 0.5f,
                           (kBelowStrip.w - kBelowStrip.y) * 0.5f};
    GameObject& panel =
        UiKit::Dialog(canvas, name, {UiKit::kCentre, middle, size}, kBelowStrip, color);
    // Building the HUD must not show a dialog; the game activates the one it needs.
    panel.SetActive(false);
    return panel;
}

// In a notice 300 tall the text ends 32 + 140 = 172 below the top and the button starts at 300 -
// 24 - 96 = 180. A taller text box or button needs a taller notice.
Text& DialogText(GameObject& panel, const std::string& name, const std::string& text) {
    return UiKit::AddText(panel, name, {UiKit::kTop, {0, -32}, {800, 140}}, text, kBodyFont);
}

// Sits at the bottom centre and takes the handler over by move. The button is returned so that
// callers can bind keys to it.
Button& DialogButton(GameObject& panel, const std::string& name, const std::string& label,
                     std::function<void()> onClick) {
    return UiKit::AddButton(panel, name, {UiKit::kBottom, {0, 24}, kDialogButton}, label,
                            std::move(onClick));
}

// The one way on from a dialog: Enter and the pad's A press it too.
Button& ConfirmButton(GameObject& panel, const std::string& name, const std::string& label,
                      std::function<void()> onClick) {
    return UiKit::BindAction(DialogButton(panel, name, label, std::move(onClick)), Action::Confirm);
}

// A dialog that says one thing and has one way on.
GameObject& Notice(GameObject& canvas, const std::string& name) {
    return Dialog(canvas, name, kNotice);
}

// The left alignment keeps an amount beside its icon or caption however many digits it has.
Text& LeftText(GameObject& parent, const std::string& name, const Box& box, const std::string& text,
               float fontSize, glm::vec4 color = UiKit::kTextColor) {
    Text& label = UiKit::AddText(parent, name, box, text, fontSize, color);
    label.alignment = TextAlignment::MiddleLeft;
    return label;
}

// Holds references only and lives for a single Build call. Handlers therefore bind the hub and HUD
// themselves, as in [&hub = hub], and never capture this, which would dangle once the builder is
// gone. The hub and HUD must outlive the buttons that call them.
class Builder {
  public:
    Builder(GameObject& canvas, GameManager& hub, UIManager& hud, const HubHud::ShopStock& stock)
        : canvas(canvas), hub(hub), hud(hud), stock(stock) {}

    // The order of calls is also the order of drawing, with later objects over earlier ones. The
    // pause panel thus covers the wallet and the pause button, and the loading card and the fade
    // come last, over everything else.
    void Build() {
        BuildObjective();
        BuildShortage();
        BuildFarmerShop();
        BuildVehicleShop();
        // Over the dialogs' dims and clear of their panels: the wallet and pause answer while a
        // dialog shows.
        BuildWallet();
        BuildPauseButton();
        BuildPause();
        BuildLoading();
    }

  private:
    // The wallet along the top left: coins over the loan, COINS beside them; PAY LOAN and its
    // refusal come up next to it in the same strip.
    void BuildWallet() {
        GameObject& wallet =
            UiKit::Panel(canvas, "WalletPanel", {UiKit::kTopLeft, {kMargin, -kMargin}, kWallet},
                         Palette::kWalletStrip);
        // Stays hidden until the objective's OK turns it on.
        wallet.SetActive(false);
        hud.walletPanel = &wallet;
        UiKit::AddIcon(wallet, "CoinIcon", {UiKit::kTopLeft, {16, -8}, {48, 48}}, "IconCoin");
        hud.totalCoinsText =
            &LeftText(wallet, "TotalCoinsText", {UiKit::kTopLeft, {kAmountLeft, -4}, {180, 56}},
                      "0", kTitleFont);
        hud.totalCoinsText->Owner().AddComponent<CountUp>();
        LeftText(wallet, "LoanCaption", {UiKit::kTopLeft, {16, -60}, {64, 32}}, "Loan", kSmallFont);
        hud.walletBankLoan =
            &LeftText(wallet, "WalletBankLoan", {UiKit::kTopLeft, {kAmountLeft, -60}, {180, 32}},
                      "0", kSmallFont);
        UiKit::AddButton(wallet, "CoinsButton", {UiKit::kRight, {-8, 0}, kWalletButton}, "COINS",
                         [&hud = hud] { hud.OnClickCoinsPanel(); });
        // PAY LOAN starts at 16 + 460 + 16 = 492 from the canvas's left edge. It hangs from the
        // canvas and not from the wallet, so it is shown and hidden separately.
        const float besideWallet = kMargin + kWallet.x + kGap;
        // Centres controls 80 tall in the strip 96 tall: -16 - (96 - 80) / 2 = -24. The refusal
        // uses the same offset, so kNotEnough has to keep the height of kPayOff.
        const float inStrip = -kMargin - (kStripHeight - kPayOff.y) * 0.5f;
        Button& payOff = UiKit::AddButton(canvas, "PayOffButton",
                                          {UiKit::kTopLeft, {besideWallet, inStrip}, kPayOff},
                                          "PAY LOAN", [&hud = hud] { hud.BankLoanPayOff(); });
        payOff.Owner().SetActive(false);
        hud.payOffButton = &payOff.Owner();
        GameObject& notEnough =
            UiKit::Panel(canvas, "NotEnoughText",
                         {UiKit::kTopLeft, {besideWallet + kPayOff.x + kGap, inStrip}, kNotEnough},
                         Palette::kWalletStrip);
        // This is a message and not a control, so presses pass through it.
        notEnough.GetComponent<Image>()->raycastTarget = false;
        UiKit::AddText(notEnough, "Text", {UiKit::kCentre, {0, 0}, kNotEnough}, "Not enough coins",
                       kSmallFont);
        notEnough.SetActive(false);
        hud.notEnoughText = &notEnough;
    }

    // The objective's text belongs to the hub and starts empty. Closing hides the panel, brings up
    // the wallet and calls the hub last, when the screen is already in its new state. OK is bound
    // to both Confirm and Back, so either key moves the player on.
    void BuildObjective() {
        GameObject& panel = Dialog(canvas, "LevelObjectivePanel", kDialog);
        hud.levelObjectivePanel = &panel;
        UiKit::AddText(panel, "Title", {UiKit::kTop, {0, -20}, {900, 56}}, kObjectiveTitle,
                       kTitleFont);
        hub.levelObjectiveText = &UiKit::AddText(
            panel, "LevelObjectiveText", {UiKit::kTop, {0, -84}, {900, 136}}, "", kBodyFont);
        UiKit::BindBack(ConfirmButton(panel, "Close", "OK", [&hub = hub, &hud = hud, &panel] {
            panel.SetActive(false);
            hud.walletPanel->SetActive(true);
            hud.OnClickCoinsPanel();
            hub.CloseLevelObjective();
        }));
    }

    // Short of coins: why, over a row of ways to gain them (the scene adds the rewarded top-up
    // as the third).
    void BuildShortage() {
        GameObject& shortage = Dialog(canvas, "BankLoanPanel", kDialog);
        hud.bankLoanPanel = &shortage;
        hud.bankLoanOrXpText = &UiKit::AddText(shortage, "BankLoanOrXpText",
                                               {UiKit::kTop, {0, -20}, {940, 132}}, "", kBodyFont);
        // The row fills from the left: TAKE LOAN at -320, CONVERT XP at 0, which leaves 320 free
        // for the third way.
        UiKit::AddButton(shortage, "TakeLoan", {UiKit::kBottom, {-kChoiceSpacing, 24}, kChoice},
                         "TAKE LOAN", [&hub = hub, &shortage] {
                             shortage.SetActive(false);
                             hub.TakeLoan();
                         });
        // Opened over the shortage dialog and as large, whose words must not show through it.
        GameObject& convert = Dialog(canvas, "XpConvertPanel", kDialog, kOverDialog);
        hud.xpConvertPanel = &convert;
        // Added after the convert dialog because its handler captures that dialog. The shortage
        // dialog stays active underneath, so closing the conversion returns the player to the
        // choice.
        UiKit::AddButton(shortage, "ConvertXp", {UiKit::kBottom, {0, 24}, kChoice}, "CONVERT XP",
                         [&hud = hud, &convert] {
                             convert.SetActive(true);
                             hud.OnClickXpPanel();
                         });
        hud.convertXpPanelText = &UiKit::AddText(
            convert, "ConvertXpPanelText", {UiKit::kTop, {0, -40}, {760, 140}}, "", kBodyFont);
        // The HUD calls run in a fixed order: ConvertXP comes first and GetCoinsByXp last. The
        // handler itself hides neither of the two dialogs.
        Button& convertButton =
            UiKit::AddButton(convert, "ConvertXpButton", {UiKit::kBottom, {0, 32}, kDialogButton},
                             "CONVERT", [&hud = hud] {
                                 hud.ConvertXP();
                                 hud.OnClickCoinsPanel();
                                 hud.GetCoinsByXp();
                             });
        hud.convertXpButton = &convertButton.Owner();
        // The way back from the HUD to the hub. The HUD holds a plain callback, so it needs no
        // reference to the GameManager for this step.
        hud.afterXpConversion = [&hub = hub] { hub.AfterXpConversion(); };
        // Leaves without converting; Back presses it too.
        UiKit::BindBack(UiKit::AddButton(
            convert, "Close", {UiKit::kTopRight, {-16, -16}, kCloseButton}, "X", [&convert] {
                SoundRig::PlayCancel();
                convert.SetActive(false);
            }));

        GameObject& received = Notice(canvas, "BankLoanReceivedPanel");
        hud.BankLoanReceivedPanel = &received;
        DialogText(received, "Text", kLoanReceived);
        // The hub is called last, once the notice is gone, so a panel it opens does not share the
        // screen with this one.
        ConfirmButton(received, "OK", "OK", [&hub = hub, &hud = hud, &received] {
            received.SetActive(false);
            hud.OnClickCoinsPanel();
            hub.LevelAfterBankLoan();
        });
    }

    // Builds three stages: the notice that sends the farmer to the shop, the shop itself, and the
    // notice after a purchase. That last notice's OK leaves the shop panel as it is and opens the
    // vehicle shop notice over it; GO there puts the farmer shop away.
    void BuildFarmerShop() {
        GameObject& go = Notice(canvas, "GotoFShop");
        hud.gotoFShop = &go;
        hud.gotoFShopText = &DialogText(go, "GotoFShopText", "");
        ConfirmButton(go, "Go", "GO", [&hub = hub, &go] {
            go.SetActive(false);
            hub.GotoFShop();
        });

        GameObject& shop = Dialog(canvas, "FarmerShopPanel", kFarmerShop);
        shop.AddComponent<PopIn>();
        hud.farmerShopPanel = &shop;
        UiKit::AddText(shop, "Title", {UiKit::kTop, {0, -12}, {600, 52}}, "FARMER SHOP",
                       kTitleFont);
        // The pages have to exist first, because BuildItems hangs its cards on pages 0 to 2. Page
        // 3 gets a line of text and no goods.
        const Tabs tabs = BuildTabs(shop);
        UiKit::AddText(*tabs.pages[3], "Soon", {UiKit::kCentre, {0, kBelowTabs}, {900, 80}},
                       kPlantsSoon, kBodyFont);
        BuildItems(tabs);

        GameObject& bought = Notice(canvas, "BoughtFromFShopPanel");
        hud.boughtFromFShopPanel = &bought;
        hud.farmerShopText = &DialogText(bought, "FarmerShopText", "");
        ConfirmButton(bought, "OK", "OK", [&hud = hud, &bought] {
            bought.SetActive(false);
            hud.OnClickCoinsPanel();
            hud.gotoShopPanel->SetActive(true);
        });
    }

    // The four pages and their tab buttons; a tab shows its own page and highlight only.
    struct Tabs {
        std::array<GameObject*, 4> pages{};
        std::array<GameObject*, 4> highlights{};
    };

    // Makes a page, a button and a highlight for each tab, wires the buttons, then hands pages and
    // highlights to the hub. All of them start hidden, so the shop shows no page until the hub or
    // a tab press activates one.
    Tabs BuildTabs(GameObject& shop) {
        Tabs tabs;
        const std::array<const char*, 4> names{"Seeds", "Fertilizer", "Pesticides", "Plants"};
        std::array<Button*, 4> buttons{};
        for (std::size_t t = 0; t < names.size(); ++t) {
            // A std::string, because + cannot join two C strings into the object names below.
            const std::string name = names[t];
            tabs.pages[t] = &UiKit::Fill(shop, name + "Panel");
            tabs.pages[t]->SetActive(false);
            // Gets no handler yet: switching needs all four pages, and those exist only after this
            // loop.
            buttons[t] = &UiKit::AddButton(
                shop, name + "Button",
                {UiKit::kTop, {(static_cast<float>(t) - 1.5f) * kTabSpacing, kTabsTop}, kTab}, name,
                nullptr, kTabColor);
            Image& active = UiKit::AddImage(buttons[t]->Owner(), "Active",
                                            {UiKit::kCentre, {0, 0}, kTab}, kTabActive);
            // The highlight covers the whole button and would otherwise catch the press meant for
            // it.
            active.raycastTarget = false;
            active.Owner().SetActive(false);
            tabs.highlights[t] = &active.Owner();
            // The tab's name stays readable on its highlight.
            buttons[t]->Owner().Find("Text")->GetTransform().SetAsLastSibling();
        }
        // A second pass, because each handler keeps its own copy of tabs. Copied during the first
        // loop, tab 0 would hold null pointers for pages 1 to 3. It must be a copy, since the
        // local is gone by the time a tab is pressed.
        for (std::size_t t = 0; t < names.size(); ++t) {
            buttons[t]->onClick.AddListener([tabs, t] {
                // Sets every page rather than just swapping two, so the result does not depend on
                // what was open. Pressing tab 2 turns pages 0, 1 and 3 off and page 2 on; pressing
                // it again changes nothing.
                for (std::size_t other = 0; other < tabs.pages.size(); ++other) {
                    tabs.pages[other]->SetActive(other == t);
                    tabs.highlights[other]->SetActive(other == t);
                }
            });
        }
        // These indices follow the order of names above. Reordering the tabs means changing them
        // here and the goods in BuildItems.
        hub.seedsPanel = tabs.pages[0];
        hub.fertilizerPanel = tabs.pages[1];
        hub.pesticidesPanel = tabs.pages[2];
        hub.plantPanel = tabs.pages[3];
        hub.seedsButton_Active = tabs.highlights[0];
        hub.fertilizerButton_Active = tabs.highlights[1];
        hub.pesticidesButton_Active = tabs.highlights[2];
        hub.plantsButton_Active = tabs.highlights[3];
        return tabs;
    }

    // One goods item per mission on each of the first three pages, hidden until the hub shows
    // the one this play needs.
    void BuildItems(const Tabs& tabs) {
        // Addresses of the hub's own pointers, so that the loop can fill them in. Each row is a
        // mission and each column a kind of goods: mission 2's fertilizer is at (2 - 1) * 3 + 1 =
        // 4, which is fertilizer2_Active.
        GameObject** items[] = {&hub.seed1_Active, &hub.fertilizer1_Active, &hub.pesticide1_Active,
                                &hub.seed2_Active, &hub.fertilizer2_Active, &hub.pesticide2_Active,
                                &hub.seed3_Active, &hub.fertilizer3_Active, &hub.pesticide3_Active,
                                &hub.seed4_Active, &hub.fertilizer4_Active, &hub.pesticide4_Active,
                                &hub.seed5_Active, &hub.fertilizer5_Active, &hub.pesticide5_Active};
        // One index picks the goods, the page and the column, so this order has to match both the
        // tabs and the table above.
        const std::array goods{&stock.seeds, &stock.fertilizers, &stock.pesticides};
        for (int m = 1; m <= 5; ++m) {
            for (std::size_t g = 0; g < goods.size(); ++g) {
                *items[static_cast<std::size_t>(m - 1) * goods.size() + g] =
                    &Item(*tabs.pages[g], *goods[g], m);
            }
        }
    }

    // A goods card: the crop's icon, the name and price, and BUY.
    GameObject& Item(GameObject& page, const HubHud::Goods& goods, int mission) {
        // Missions count from 1 and the arrays from 0, so only missions 1 to 5 are valid here.
        const auto index = static_cast<std::size_t>(mission - 1);
        const std::string& name = goods.names[index];
        // The five cards of a page sit on the same spot, so no more than one of them may be shown
        // at a time.
        GameObject& item =
            UiKit::Panel(page, name, {UiKit::kCentre, {0, kBelowTabs}, kGoodsCard}, kItemColor);
        UiKit::AddIcon(item, "Icon", {UiKit::kLeft, {24, 0}, {104, 104}}, stock.cropIcons[index]);
        LeftText(item, "Name", {UiKit::kLeft, {152, 26}, {360, 60}}, name, kBodyFont,
                 UiKit::kDarkText);
        // The price grows with the mission: a base price of 100 reads "300 coins" in mission 3. It
        // is only a label here.
        LeftText(item, "Price", {UiKit::kLeft, {152, -32}, {360, 44}},
                 std::to_string(goods.price * mission) + " coins", kSmallFont, UiKit::kDarkText);
        // Every card makes the same call, with neither item nor price, so the hub has to know by
        // itself what is being sold.
        UiKit::AddButton(item, "Buy", {UiKit::kRight, {-24, 0}, {200, 96}}, "BUY",
                         [&hub = hub] { hub.BoughtFromFShop(); });
        item.SetActive(false);
        return item;
    }

    // Leads from the farmer shop to the field: GO enters the vehicle shop, RENT asks the hub for
    // the vehicle, and LET'S GO brings up the loading card.
    void BuildVehicleShop() {
        GameObject& go = Notice(canvas, "GotoShopPanel");
        hud.gotoShopPanel = &go;
        DialogText(go, "Text", kGotoShop);
        ConfirmButton(go, "Go", "GO", [&hub = hub, &hud = hud, &go] {
            go.SetActive(false);
            // On the way to the vehicle shop the farmer leaves the farmer shop behind.
            hud.farmerShopPanel->SetActive(false);
            hub.GotoShop();
        });

        // A bar along the bottom, under the vehicle on show: the rent and RENT.
        GameObject& shop =
            UiKit::Panel(canvas, "ShopUI", {UiKit::kBottom, {0, kMargin}, {960, 128}});
        shop.AddComponent<PopIn>();
        shop.SetActive(false);
        hud.ShopUI = &shop;
        // The bar's 960 units are shared out closely: caption 32 to 372, coin 384 to 432, fee 444
        // to 624, button 644 to 944.
        LeftText(shop, "Caption", {UiKit::kLeft, {32, 0}, {340, 64}},
                 "Rent for this play:", kBodyFont);
        UiKit::AddIcon(shop, "CoinIcon", {UiKit::kLeft, {384, 0}, {48, 48}}, "IconCoin");
        hud.vehicleRentFees = &LeftText(shop, "VehicleRentFees",
                                        {UiKit::kLeft, {444, 0}, {180, 64}}, "0", kTitleFont);
        // Renting is the shop's way on, so Enter takes it as in every other dialog.
        UiKit::BindAction(
            UiKit::AddButton(shop, "Rent", {UiKit::kRight, {-16, 0}, {300, 96}}, "RENT",
                             [&hub = hub, &hud = hud, &shop] {
                                 shop.SetActive(false);
                                 hud.OnClickCoinsPanel();
                                 // The rented notice depends on the hub's answer. On false the bar
                                 // is already hidden and this handler opens nothing in its place.
                                 if (hub.SelectVehicle()) {
                                     hud.vehicleRentedOutPanel->SetActive(true);
                                 }
                             }),
            Action::Confirm);

        GameObject& rented = Notice(canvas, "VehicleRentedOutPanel");
        hud.vehicleRentedOutPanel = &rented;
        hud.vehicleRentedOutText = &DialogText(rented, "VehicleRentedOutText", "");
        ConfirmButton(rented, "OK", "LET'S GO", [&hub = hub, &hud = hud, &rented] {
            rented.SetActive(false);
            // The card goes up before the hub is told to go on, so it is already active when the
            // hub acts.
            hud.loadingPanel->SetActive(true);
            hub.VehicleRentedOutButton();
        });
    }

    // The time scale changes last, after the ad and pause calls. Back is bound to this button and
    // also to CONTINUE in the pause panel, so the same key serves to pause and to resume.
    void BuildPauseButton() {
        UiKit::BindBack(UiKit::AddButton(
            canvas, "PauseButton", {UiKit::kTopRight, {-kMargin, -kMargin}, {96, kStripHeight}},
            "II", [&hub = hub] {
                hub.Ads();
                hub.OnClickPauseButton();
                hub.TimeScale0();
            }));
    }

    // The title at the top and the three ways on in a column, in the room of the shortest
    // phone.
    void BuildPause() {
        GameObject& pause = UiKit::FullPanel(canvas, "PausePanel");
        pause.SetActive(false);
        hud.pausePanel = &pause;
        UiKit::AddText(pause, "Title", {UiKit::kTop, {0, -24}, {800, 88}}, kPaused,
                       kPauseTitleFont);
        // The buttons step by 116, which is 96 of height and a gap of 20. On a canvas 500 tall the
        // column runs from 96 down to -184 - 48 = -232, between the title's lower edge at 250 - 24
        // - 88 = 138 and the canvas's at -250.
        UiKit::BindBack(UiKit::AddButton(pause, "Continue", {UiKit::kCentre, {0, 48}, kPauseButton},
                                         "CONTINUE", [&hub = hub, &pause] {
                                             // Each of the three ways out starts with TimeScale1
                                             // to undo the pause button's TimeScale0. A new way
                                             // out has to do the same, or the hub's time scale
                                             // stays as the pause left it.
                                             hub.TimeScale1();
                                             pause.SetActive(false);
                                         }));
        UiKit::AddButton(pause, "TryAgain", {UiKit::kCentre, {0, -68}, kPauseButton}, "TRY AGAIN",
                         [&hub = hub] {
                             hub.TimeScale1();
                             hub.OnClickTryAgain();
                         });
        UiKit::AddButton(pause, "MainMenu", {UiKit::kCentre, {0, -184}, kPauseButton}, "MAIN MENU",
                         [&hub = hub] {
                             hub.TimeScale1();
                             hub.OnClickMainMenu();
                         });
    }

    // The way into the field: a card over the dimmed yard with the game's badge, the words and
    // a bar that fills while the field loads.
    void BuildLoading() {
        GameObject& loading = UiKit::CardPanel(canvas, "LoadingPanel", kLoadingCard, kLoadingRoom);
        UiKit::AddIcon(loading, "Logo", kLoadingLogo, "IconLogo");
        UiKit::AddText(loading, "Caption", kLoadingCaption, "Loading...", kLoadingFont,
                       Palette::kInk)
            .bold = true;
        // The bar runs on time alone: it is given a fill and a duration, but no measure of how far
        // loading has come.
        FillWhileShown& filling = loading.AddComponent<FillWhileShown>();
        filling.fill =
            &UiKit::AddBar(loading, "LoadingBar", kLoadingBar, kLoadingBarBack, Palette::kButton);
        filling.seconds = kLoadingFillSeconds;
        loading.SetActive(false);
        hud.loadingPanel = &loading;
        GameObject& fade = UiKit::FullPanel(canvas, "ScreenFade", kClear);
        // Unlike the panels, the fade is not deactivated here. It spans the canvas on top of
        // everything, fully transparent, and as a raycast target it would swallow the presses
        // meant for the controls below.
        fade.GetComponent<Image>()->raycastTarget = false;
        hud.ScreenFade = &fade;
    }

    GameObject& canvas;
    GameManager& hub;
    UIManager& hud;
    // Read only while building; no handler captures it.
    const HubHud::ShopStock& stock;
};
}  // namespace

// The builder is a temporary, gone after its one call, while its objects live on in the scene.
// Building again would overwrite the pointers kept in the hub and HUD. The canvas is returned so
// that the caller can add controls of its own.
GameObject& HubHud::Build(Scene& scene, GameManager& hub, UIManager& hud, const ShopStock& stock) {
    GameObject& canvas = UiKit::Canvas(scene, "Canvas");
    Builder(canvas, hub, hud, stock).Build();
    return canvas;
}

}  // namespace fw
