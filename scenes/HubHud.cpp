#include "scenes/HubHud.h"

#include <functional>

#include "gameplay/UIManager.h"
#include "hub/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CountUp.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/SoundRig.h"
#include "scenes/UiKit.h"
#include "ui/DimBehind.h"
#include "ui/FitToParent.h"
#include "ui/PopIn.h"

namespace fw {

namespace {
using Box = UiKit::Box;

const char* const kObjectiveTitle = "OBJECTIVE";
const char* const kLoanReceived = "The bank has lent you 10000 coins.";
const char* const kGotoShop = "Go to the vehicle shop to rent your vehicle.";
const char* const kPlantsSoon = "Saplings arrive next season.";
const char* const kPaused = "PAUSED";

constexpr glm::vec2 kDialog{1400.0f, 720.0f};
constexpr float kMargin = 20.0f;
// Dialogs keep below the wallet (and its PAY LOAN button) at the top left.
constexpr glm::vec4 kBelowWallet{kMargin, 260.0f, kMargin, kMargin};
constexpr glm::vec2 kFarmerShopMinSize{1700.0f, 760.0f};
constexpr glm::vec2 kDialogButton{420.0f, 110.0f};
constexpr glm::vec2 kTab{380.0f, 110.0f};

constexpr glm::vec4 kWalletBack{0.05f, 0.08f, 0.05f, 0.75f};
constexpr glm::vec4 kTabColor{0.75f, 0.62f, 0.40f, 1.0f};
constexpr glm::vec4 kTabActive{1.0f, 0.90f, 0.35f, 1.0f};
constexpr glm::vec4 kItemColor{0.96f, 0.86f, 0.55f, 1.0f};
constexpr glm::vec4 kLoadingBack{0.08f, 0.12f, 0.08f, 1.0f};
constexpr glm::vec4 kClear{0.0f, 0.0f, 0.0f, 0.0f};

GameObject& Dialog(GameObject& canvas, const std::string& name) {
    GameObject& panel =
        UiKit::Dialog(canvas, name, {UiKit::kCentre, {0, -120}, kDialog}, kBelowWallet);
    panel.SetActive(false);
    return panel;
}

Text& DialogText(GameObject& panel, const std::string& name, const std::string& text) {
    return UiKit::AddText(panel, name, {UiKit::kTop, {0, -60}, {1100, 300}}, text, 44.0f);
}

Button& DialogButton(GameObject& panel, const std::string& name, const std::string& label,
                     std::function<void()> onClick, float x = 0.0f) {
    return UiKit::AddButton(panel, name, {UiKit::kBottom, {x, 50}, kDialogButton}, label,
                            std::move(onClick));
}

// The one way on from a dialog: Enter and the pad's A press it too.
Button& ConfirmButton(GameObject& panel, const std::string& name, const std::string& label,
                      std::function<void()> onClick) {
    return UiKit::BindAction(DialogButton(panel, name, label, std::move(onClick)), Action::Confirm);
}

class Builder {
  public:
    Builder(GameObject& canvas, GameManager& hub, UIManager& hud, const HubHud::ShopStock& stock)
        : canvas(canvas), hub(hub), hud(hud), stock(stock) {}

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
    void BuildWallet() {
        GameObject& wallet = UiKit::Panel(
            canvas, "WalletPanel", {UiKit::kTopLeft, {kMargin, -kMargin}, {620, 150}}, kWalletBack);
        wallet.SetActive(false);
        hud.walletPanel = &wallet;
        hud.totalCoinsText = &UiKit::AddText(wallet, "TotalCoinsText",
                                             {UiKit::kTopLeft, {20, -10}, {300, 60}}, "0", 44.0f);
        hud.totalCoinsText->Owner().AddComponent<CountUp>();
        hud.walletBankLoan = &UiKit::AddText(wallet, "WalletBankLoan",
                                             {UiKit::kTopLeft, {20, -80}, {300, 60}}, "0", 36.0f);
        UiKit::AddButton(wallet, "CoinsButton", {UiKit::kTopRight, {-20, -35}, {260, 80}}, "COINS",
                         [&hud = hud] { hud.OnClickCoinsPanel(); });
        Button& payOff =
            UiKit::AddButton(wallet, "PayOffButton", {UiKit::kTopLeft, {0, -160}, {300, 70}},
                             "PAY LOAN", [&hud = hud] { hud.BankLoanPayOff(); });
        payOff.Owner().SetActive(false);
        hud.payOffButton = &payOff.Owner();
        Text& notEnough =
            UiKit::AddText(wallet, "NotEnoughText", {UiKit::kTopLeft, {320, -160}, {520, 70}},
                           "Not enough coins", 36.0f);
        notEnough.Owner().SetActive(false);
        hud.notEnoughText = &notEnough.Owner();
    }

    void BuildObjective() {
        GameObject& panel = Dialog(canvas, "LevelObjectivePanel");
        hud.levelObjectivePanel = &panel;
        UiKit::AddText(panel, "Title", {UiKit::kTop, {0, -30}, {1000, 90}}, kObjectiveTitle, 60.0f);
        hub.levelObjectiveText = &UiKit::AddText(panel, "LevelObjectiveText",
                                                 {UiKit::kTop, {0, -140}, {1100, 260}}, "", 44.0f);
        UiKit::BindBack(ConfirmButton(panel, "Close", "OK", [&hub = hub, &hud = hud, &panel] {
            panel.SetActive(false);
            hud.walletPanel->SetActive(true);
            hud.OnClickCoinsPanel();
            hub.CloseLevelObjective();
        }));
    }

    void BuildShortage() {
        GameObject& shortage = Dialog(canvas, "BankLoanPanel");
        hud.bankLoanPanel = &shortage;
        hud.bankLoanOrXpText = &DialogText(shortage, "BankLoanOrXpText", "");
        DialogButton(
            shortage, "TakeLoan", "TAKE LOAN",
            [&hub = hub, &shortage] {
                shortage.SetActive(false);
                hub.TakeLoan();
            },
            -440.0f);
        GameObject& convert = UiKit::Dialog(canvas, "XpConvertPanel",
                                            {UiKit::kCentre, {0, -120}, {1100, 520}}, kBelowWallet);
        convert.SetActive(false);
        hud.xpConvertPanel = &convert;
        DialogButton(
            shortage, "ConvertXp", "CONVERT XP",
            [&hud = hud, &convert] {
                convert.SetActive(true);
                hud.OnClickXpPanel();
            },
            0.0f);
        hud.convertXpPanelText = &UiKit::AddText(convert, "ConvertXpPanelText",
                                                 {UiKit::kTop, {0, -60}, {1000, 200}}, "", 44.0f);
        Button& convertButton =
            UiKit::AddButton(convert, "ConvertXpButton", {UiKit::kCentre, {0, -80}, {420, 110}},
                             "CONVERT", [&hud = hud] {
                                 hud.ConvertXP();
                                 hud.OnClickCoinsPanel();
                                 hud.GetCoinsByXp();
                             });
        hud.convertXpButton = &convertButton.Owner();
        hud.afterXpConversion = [&hub = hub] { hub.AfterXpConversion(); };
        UiKit::BindBack(UiKit::AddButton(convert, "Close", {UiKit::kTopRight, {-20, -20}, {90, 90}},
                                         "X", [&convert] {
                                             SoundRig::PlayCancel();
                                             convert.SetActive(false);
                                         }));

        GameObject& received = Dialog(canvas, "BankLoanReceivedPanel");
        hud.BankLoanReceivedPanel = &received;
        DialogText(received, "Text", kLoanReceived);
        ConfirmButton(received, "OK", "OK", [&hub = hub, &hud = hud, &received] {
            received.SetActive(false);
            hud.OnClickCoinsPanel();
            hub.LevelAfterBankLoan();
        });
    }

    void BuildFarmerShop() {
        GameObject& go = Dialog(canvas, "GotoFShop");
        hud.gotoFShop = &go;
        hud.gotoFShopText = &DialogText(go, "GotoFShopText", "");
        ConfirmButton(go, "Go", "GO", [&hub = hub, &go] {
            go.SetActive(false);
            hub.GotoFShop();
        });

        GameObject& dim = UiKit::DimBackdrop(canvas, "FarmerShopPanelDim");
        GameObject& shop = UiKit::FullPanel(canvas, "FarmerShopPanel");
        shop.AddComponent<PopIn>();
        shop.AddComponent<DimBehind>().dim = &dim;
        auto& fit = shop.AddComponent<FitToParent>();
        fit.minSize = kFarmerShopMinSize;
        fit.insets = kBelowWallet;
        shop.SetActive(false);
        hud.farmerShopPanel = &shop;
        UiKit::AddText(shop, "Title", {UiKit::kTop, {0, -20}, {1000, 90}}, "FARMER SHOP", 64.0f);
        const Tabs tabs = BuildTabs(shop);
        UiKit::AddText(*tabs.pages[3], "Soon", {UiKit::kCentre, {0, -60}, {1000, 90}}, kPlantsSoon,
                       48.0f);
        BuildItems(tabs);

        GameObject& bought = Dialog(canvas, "BoughtFromFShopPanel");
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

    Tabs BuildTabs(GameObject& shop) {
        Tabs tabs;
        const std::array<const char*, 4> names{"Seeds", "Fertilizer", "Pesticides", "Plants"};
        std::array<Button*, 4> buttons{};
        for (std::size_t t = 0; t < names.size(); ++t) {
            const std::string name = names[t];
            tabs.pages[t] = &UiKit::Fill(shop, name + "Panel");
            tabs.pages[t]->SetActive(false);
            buttons[t] = &UiKit::AddButton(
                shop, name + "Button",
                {UiKit::kTop, {-630.0f + 420.0f * static_cast<float>(t), -130}, kTab}, name,
                nullptr, kTabColor);
            Image& active = UiKit::AddImage(buttons[t]->Owner(), "Active",
                                            {UiKit::kCentre, {0, 0}, kTab}, kTabActive);
            active.raycastTarget = false;
            active.Owner().SetActive(false);
            tabs.highlights[t] = &active.Owner();
            // The tab's name stays readable on its highlight.
            buttons[t]->Owner().Find("Text")->GetTransform().SetAsLastSibling();
        }
        for (std::size_t t = 0; t < names.size(); ++t) {
            buttons[t]->onClick.AddListener([tabs, t] {
                for (std::size_t other = 0; other < tabs.pages.size(); ++other) {
                    tabs.pages[other]->SetActive(other == t);
                    tabs.highlights[other]->SetActive(other == t);
                }
            });
        }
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
        GameObject** items[] = {&hub.seed1_Active, &hub.fertilizer1_Active, &hub.pesticide1_Active,
                                &hub.seed2_Active, &hub.fertilizer2_Active, &hub.pesticide2_Active,
                                &hub.seed3_Active, &hub.fertilizer3_Active, &hub.pesticide3_Active,
                                &hub.seed4_Active, &hub.fertilizer4_Active, &hub.pesticide4_Active,
                                &hub.seed5_Active, &hub.fertilizer5_Active, &hub.pesticide5_Active};
        const std::array goods{&stock.seeds, &stock.fertilizers, &stock.pesticides};
        for (int m = 1; m <= 5; ++m) {
            for (std::size_t g = 0; g < goods.size(); ++g) {
                *items[static_cast<std::size_t>(m - 1) * goods.size() + g] =
                    &Item(*tabs.pages[g], *goods[g], m);
            }
        }
    }

    GameObject& Item(GameObject& page, const HubHud::Goods& goods, int mission) {
        const std::string& name = goods.names[static_cast<std::size_t>(mission - 1)];
        GameObject& item =
            UiKit::Panel(page, name, {UiKit::kCentre, {0, -90}, {700, 420}}, kItemColor);
        UiKit::AddText(item, "Name", {UiKit::kTop, {0, -40}, {660, 80}}, name, 52.0f,
                       UiKit::kDarkText);
        UiKit::AddText(item, "Price", {UiKit::kCentre, {0, 20}, {660, 70}},
                       std::to_string(goods.price * mission) + " coins", 44.0f, UiKit::kDarkText);
        UiKit::AddButton(item, "Buy", {UiKit::kBottom, {0, 40}, {320, 110}}, "BUY",
                         [&hub = hub] { hub.BoughtFromFShop(); });
        item.SetActive(false);
        return item;
    }

    void BuildVehicleShop() {
        GameObject& go = Dialog(canvas, "GotoShopPanel");
        hud.gotoShopPanel = &go;
        DialogText(go, "Text", kGotoShop);
        ConfirmButton(go, "Go", "GO", [&hub = hub, &hud = hud, &go] {
            go.SetActive(false);
            // On the way to the vehicle shop the farmer leaves the farmer shop behind.
            hud.farmerShopPanel->SetActive(false);
            hub.GotoShop();
        });

        GameObject& shop = UiKit::Panel(canvas, "ShopUI", {UiKit::kBottom, {0, 40}, {1200, 260}});
        shop.AddComponent<PopIn>();
        shop.SetActive(false);
        hud.ShopUI = &shop;
        UiKit::AddText(shop, "Caption", {UiKit::kTop, {-250, -30}, {600, 70}},
                       "Rent for this play:", 40.0f);
        hud.vehicleRentFees = &UiKit::AddText(shop, "VehicleRentFees",
                                              {UiKit::kTop, {250, -30}, {300, 70}}, "0", 48.0f);
        UiKit::AddButton(shop, "Rent", {UiKit::kBottom, {0, 30}, {420, 110}}, "RENT",
                         [&hub = hub, &hud = hud, &shop] {
                             shop.SetActive(false);
                             hud.OnClickCoinsPanel();
                             if (hub.SelectVehicle()) {
                                 hud.vehicleRentedOutPanel->SetActive(true);
                             }
                         });

        GameObject& rented = Dialog(canvas, "VehicleRentedOutPanel");
        hud.vehicleRentedOutPanel = &rented;
        hud.vehicleRentedOutText = &DialogText(rented, "VehicleRentedOutText", "");
        ConfirmButton(rented, "OK", "LET'S GO", [&hub = hub, &hud = hud, &rented] {
            rented.SetActive(false);
            hud.loadingPanel->SetActive(true);
            hub.VehicleRentedOutButton();
        });
    }

    void BuildPauseButton() {
        UiKit::BindBack(UiKit::AddButton(canvas, "PauseButton",
                                         {UiKit::kTopRight, {-kMargin, -kMargin}, {140, 140}}, "II",
                                         [&hub = hub] {
                                             hub.Ads();
                                             hub.OnClickPauseButton();
                                             hub.TimeScale0();
                                         }));
    }

    void BuildPause() {
        GameObject& pause = UiKit::FullPanel(canvas, "PausePanel");
        pause.SetActive(false);
        hud.pausePanel = &pause;
        UiKit::AddText(pause, "Title", {UiKit::kTop, {0, -160}, {800, 120}}, kPaused, 80.0f);
        UiKit::BindBack(UiKit::AddButton(pause, "Continue", {UiKit::kCentre, {0, 120}, {520, 120}},
                                         "CONTINUE", [&hub = hub, &pause] {
                                             hub.TimeScale1();
                                             pause.SetActive(false);
                                         }));
        UiKit::AddButton(pause, "TryAgain", {UiKit::kCentre, {0, -30}, {520, 120}}, "TRY AGAIN",
                         [&hub = hub] {
                             hub.TimeScale1();
                             hub.OnClickTryAgain();
                         });
        UiKit::AddButton(pause, "MainMenu", {UiKit::kCentre, {0, -180}, {520, 120}}, "MAIN MENU",
                         [&hub = hub] {
                             hub.TimeScale1();
                             hub.OnClickMainMenu();
                         });
    }

    void BuildLoading() {
        GameObject& loading = UiKit::FullPanel(canvas, "LoadingPanel", kLoadingBack);
        UiKit::AddText(loading, "Caption", {UiKit::kCentre, {0, 0}, {900, 120}}, "Loading...",
                       64.0f);
        loading.SetActive(false);
        hud.loadingPanel = &loading;
        GameObject& fade = UiKit::FullPanel(canvas, "ScreenFade", kClear);
        fade.GetComponent<Image>()->raycastTarget = false;
        hud.ScreenFade = &fade;
    }

    GameObject& canvas;
    GameManager& hub;
    UIManager& hud;
    const HubHud::ShopStock& stock;
};
}  // namespace

GameObject& HubHud::Build(Scene& scene, GameManager& hub, UIManager& hud, const ShopStock& stock) {
    GameObject& canvas = UiKit::Canvas(scene, "Canvas");
    Builder(canvas, hub, hud, stock).Build();
    return canvas;
}

}  // namespace fw
