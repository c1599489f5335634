/*
 * Drives the hub from objective to scene load as a chain of panels, with each control or door
 * calling the next step. Start reads the saved mode, mission and level, and closing the objective
 * prices the play and checks the wallet. A shortage branches to the loan panel, and the LevelAfter
 * methods lead back into the chain. The flags loanTaken, goodsBought and atFarmerShop record how
 * far the visit has come, so a step reached again neither sends the farmer back nor asks for the
 * goods' price twice.
 */
#include "hub/GameManager.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "ads/YandexInterstitial.h"
#include "gameplay/CameraManager.h"
#include "gameplay/UIManager.h"
#include "hub/PlayerController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Hud.h"
#include "platform/ui/Text.h"
#include "sound/SoundManager.h"
#include "state/CampaignTable.h"
#include "state/StringData.h"
#include "state/Wallet.h"

namespace fw {

namespace {
constexpr float kDisplayVehiclesDelay = 1.0f;
constexpr float kSceneLoadDelay = 0.5f;
constexpr float kTurnAtShopDegrees = 210.0f;
using Campaign = CampaignTable;

// Sums are made in 64 bits and pinned to the int range here, so huge prices saturate instead of
// wrapping to a negative rent.
int Clamp32(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

// Numbers count from 1: with seven items, 7 gives items[6], while 0 and 8 give an empty T, which
// is a null pointer for the instruction tables.
template <class T, std::size_t N>
T ByNumber(const std::array<T, N>& items, int number) {
    return number >= 1 && number <= static_cast<int>(N)
               ? items[static_cast<std::size_t>(number - 1)]
               : T{};
}

UIManager* Ui() {
    return UIManager::instance;
}

std::string WithRent(int rent) {
    return "You have successfully rented out vehicle for " + std::to_string(rent) + " coins";
}
}  // namespace

// Invoke finds its target by these strings, so a delayed call and its registration must be renamed
// together.
GameManager::GameManager() {
    Invokable("DisplayVehicles", &GameManager::DisplayVehicles);
    Invokable("LoadSceneGamePlay", &GameManager::LoadSceneGamePlay);
    Invokable("LoadSceneMainMenu", &GameManager::LoadSceneMainMenu);
    Invokable("LoadSceneVehicleSelection", &GameManager::LoadSceneVehicleSelection);
}

void GameManager::Awake() {
    // Registered in Awake so that the doors can reach the hub through the static pointer.
    instance = this;
    GetTime().SetTimeScale(1.0f);
}

void GameManager::Start() {
    // The order matters: the objective's text depends on the mode, chore number and level that the
    // first two calls read.
    IsFarmChoresOpen();
    GetLevel();
    SetLevelObjective();
    Hud::Show(Ui() ? Ui()->levelObjectivePanel : nullptr, true);
}

void GameManager::OnDestroy() {
    // A newer hub may already have registered itself, and its pointer must survive the old one's
    // destruction.
    if (instance == this) {
        instance = nullptr;
    }
}

// ---- start of the hub --------------------------------------------------------------------

void GameManager::IsFarmChoresOpen() {
    const PreferenceStore& prefs = *GetServices().prefs;
    const std::string& key = StringData::instance->FC;
    // The key's presence alone selects farm chores, whatever number it holds; without it fcIndex
    // keeps its default of 0.
    isFarmChoresOpen = prefs.HasKey(key);
    if (isFarmChoresOpen) {
        fcIndex = prefs.GetInt(key);
    }
}

void GameManager::GetLevel() {
    const PreferenceStore& prefs = *GetServices().prefs;
    const StringData& keys = *StringData::instance;
    // A player with no saved progress starts at mission 1, level 1.
    missionNumber = prefs.HasKey(keys.mission) ? prefs.GetInt(keys.mission) : 1;
    levelNumber = prefs.HasKey(keys.level) ? prefs.GetInt(keys.level) : 1;
}

void GameManager::SetLevelObjective() {
    if (playerController && playerStartPosition) {
        playerController->GetTransform().SetPosition(
            playerStartPosition->GetTransform().Position());
    }
    const std::string* objective =
        isFarmChoresOpen ? ChoreInstructions(fcIndex) : LevelInstructions(levelNumber);
    // A number outside the table gives null, and the text on screen is then left as it was.
    if (objective) {
        Hud::Write(levelObjectiveText, *objective);
    }
}

const std::string* GameManager::LevelInstructions(int level) const {
    return ByNumber(std::array{&level1Instructions, &level2Instructions, &level3Instructions,
                               &level4Instructions, &level5Instructions, &level6Instructions,
                               &level7Instructions},
                    level);
}

const std::string* GameManager::ChoreInstructions(int chore) const {
    return ByNumber(
        std::array{&FC1Instructions, &FC2Instructions, &FC3Instructions, &FC4Instructions,
                   &FC5Instructions, &FC6Instructions, &FC7Instructions, &FC8Instructions,
                   &FC9Instructions, &FC10Instructions},
        chore);
}

// ---- rent --------------------------------------------------------------------------------

int GameManager::RentCalculation() {
    PreferenceStore& prefs = *GetServices().prefs;
    const StringData& keys = *StringData::instance;
    // A chore has a single price, so this branch leaves the vehicle, machine and goods parts alone
    // and does not write the machine rent key.
    if (isFarmChoresOpen) {
        if (const Campaign::Chore* chore = Campaign::ChoreRow(fcIndex)) {
            requiredRent = chore->vehicleRent;
        }
        prefs.SetInt(keys.rent, requiredRent);
        return requiredRent;
    }
    if (const Campaign::Level* level = Campaign::LevelRow(levelNumber)) {
        vehicleRent = Campaign::ForMission(missionNumber, level->vehicleFee);
        // A level without a machine or goods skips that part, which then keeps its earlier value,
        // 0 in a fresh hub.
        if (level->machine != Campaign::Machine::None) {
            machineryRent = Campaign::ForMission(missionNumber, level->machineRent);
        }
        if (level->goods != Campaign::Goods::None) {
            fshopRent = Campaign::ForMission(missionNumber, level->goodsPrice);
        }
    }
    // For example, a vehicle at 500, a machine at 200 and goods at 100 store 800 as the rent and
    // 200 as the machine rent.
    requiredRent = Clamp32(static_cast<std::int64_t>(vehicleRent) + machineryRent + fshopRent);
    prefs.SetInt(keys.rent, requiredRent);
    prefs.SetInt(keys.machineRent, machineryRent);
    return requiredRent;
}

void GameManager::CloseLevelObjective() {
    RentCalculation();
    const int rent = RentCalculation();
    // A missing wallet counts as a shortage. The check covers the whole rent, goods included,
    // before the farmer sets off.
    if (!Wallet::instance || !Wallet::instance->Covers(rent)) {
        BankLoanOrXpPanel();
        return;
    }
    if (isFarmChoresOpen) {
        Hud::Show(Ui() ? Ui()->gotoShopPanel : nullptr, true);
        return;
    }
    GotoCurrentLevel();
}

int GameManager::RentDue() const {
    // With a rent of 800 and goods at 100, this gives 800 before the purchase and 700 after it, so
    // goods already paid for are not demanded again.
    return goodsBought ? Clamp32(std::int64_t{requiredRent} - fshopRent) : requiredRent;
}

void GameManager::GotoCurrentLevel() {
    // The vehicle shop comes next when the level needs no goods or they are already paid for;
    // otherwise the farmer shop has to come first.
    if (!Campaign::NeedsGoods(levelNumber) || goodsBought) {
        Hud::Show(Ui() ? Ui()->gotoShopPanel : nullptr, true);
        return;
    }
    Hud::Show(farmerShopWaypoints, true);
    FshopText();
    Hud::Show(Ui() ? Ui()->gotoFShop : nullptr, true);
}

std::string GameManager::GoodsName() const {
    const Campaign::Level* level = Campaign::LevelRow(levelNumber);
    // A level number with no row is treated like a level that sells nothing and yields an empty
    // name.
    switch (level ? level->goods : Campaign::Goods::None) {
        case Campaign::Goods::Seeds:
            return seeds;
        case Campaign::Goods::Fertilizer:
            return fertilizers;
        case Campaign::Goods::Pesticide:
            return pesticides;
        case Campaign::Goods::None:
            break;
    }
    return {};
}

void GameManager::FshopText() {
    if (!Campaign::NeedsGoods(levelNumber) || !Ui()) {
        return;
    }
    Hud::Write(Ui()->gotoFShopText, "Go to farmer shop to buy " + GoodsName() + ".");
}

// ---- shortage and the bank loan ----------------------------------------------------------

void GameManager::BankLoanOrXpPanel() {
    if (!Ui()) {
        return;
    }
    Hud::Show(Ui()->bankLoanPanel, true);
    // Refreshes requiredRent and fshopRent first, since RentDue only combines the stored values.
    RentCalculation();
    Hud::Write(Ui()->bankLoanOrXpText,
               "For this level, you must have " + std::to_string(RentDue()) +
                   " coins in your wallet to rent out the equipment. Use the following "
                   "options to gain coins.");
}

void GameManager::TakeLoan() {
    if (playerController) {
        playerController->GotoBank();
    }
}

void GameManager::LoanReceived() {
    if (Wallet::instance) {
        Wallet::instance->TakeLoan();
    }
    Hud::Show(Ui() ? Ui()->BankLoanReceivedPanel : nullptr, true);
    if (SoundManager::instance) {
        SoundManager::instance->LoanReceived();
    }
    // Turns the farmer model to the bank marker's rotation; the player object that carries him
    // stays where it is.
    if (playerController && playerController->farmer && farmerBankPosition) {
        playerController->farmer->GetTransform().SetRotation(
            farmerBankPosition->GetTransform().Rotation());
    }
    // GotoFShop reads this flag to open the shop at once instead of sending the farmer along the
    // route from the start.
    loanTaken = true;
}

void GameManager::LevelAfterBankLoan() {
    // Outside farm chores, an unknown level opens no panel at all.
    if (!isFarmChoresOpen && !Campaign::IsLevel(levelNumber)) {
        return;
    }
    // Farm chores skip the farmer shop, as do levels whose goods are bought or not needed.
    if (isFarmChoresOpen || !Campaign::NeedsGoods(levelNumber) || goodsBought) {
        Hud::Show(Ui() ? Ui()->gotoShopPanel : nullptr, true);
        return;
    }
    Hud::Show(Ui() ? Ui()->gotoFShop : nullptr, true);
    FshopText();
}

void GameManager::LevelAfterWatchAdsOrXp() {
    // Chores are settled before GotoCurrentLevel, because that method looks only at the level
    // number and could send a chore to the farmer shop.
    if (isFarmChoresOpen) {
        Hud::Show(Ui() ? Ui()->gotoShopPanel : nullptr, true);
        return;
    }
    GotoCurrentLevel();
}

void GameManager::AfterXpConversion() {
    // While the wallet is still short, both panels stay open so the player can convert more.
    // RentDue is used here because the goods may already be paid for.
    if (!Wallet::instance || !Wallet::instance->Covers(RentDue())) {
        return;
    }
    Hud::Show(Ui() ? Ui()->xpConvertPanel : nullptr, false);
    Hud::Show(Ui() ? Ui()->bankLoanPanel : nullptr, false);
    LevelAfterWatchAdsOrXp();
}

// ---- the farmer shop ---------------------------------------------------------------------

void GameManager::GotoFShop() {
    // Back from a shortage at the counter: the farmer is already in the shop.
    if (atFarmerShop) {
        FShopEnter();
        return;
    }
    // Without a loan the farmer runs to the shop, and its door calls FShopEnter on arrival.
    if (!loanTaken) {
        if (playerController) {
            playerController->GotoFShop();
        }
        return;
    }
    FShopEnter();
    if (playerController) {
        Transform& player = playerController->GetTransform();
        const glm::vec3 angles = player.EulerAngles();
        // Only the yaw changes, and the turn is relative: a player facing 30 degrees ends at 240.
        player.SetEulerAngles({angles.x, angles.y + kTurnAtShopDegrees, angles.z});
    }
}

void GameManager::FShopEnter() {
    // Set on every way in, so that a later GotoFShop reopens the panels without moving the farmer.
    atFarmerShop = true;
    ActivateFShopPanels();
    ActivateFShopItems();
    Hud::Show(Ui() ? Ui()->farmerShopPanel : nullptr, true);
}

void GameManager::ActivateFShopPanels() {
    // Everything is hidden first, so a repeated visit shows only the panel and button of the
    // current goods.
    for (GameObject* hidden :
         {seedsPanel, fertilizerPanel, pesticidesPanel, plantPanel, seedsButton_Active,
          fertilizerButton_Active, pesticidesButton_Active, plantsButton_Active}) {
        Hud::Show(hidden, false);
    }
    const Campaign::Level* level = Campaign::LevelRow(levelNumber);
    switch (level ? level->goods : Campaign::Goods::None) {
        case Campaign::Goods::Seeds:
            Hud::Show(seedsPanel, true);
            Hud::Show(seedsButton_Active, true);
            break;
        case Campaign::Goods::Fertilizer:
            Hud::Show(fertilizerPanel, true);
            Hud::Show(fertilizerButton_Active, true);
            break;
        case Campaign::Goods::Pesticide:
            Hud::Show(pesticidesPanel, true);
            Hud::Show(pesticidesButton_Active, true);
            break;
        case Campaign::Goods::None:
            break;
    }
}

void GameManager::ActivateFShopItems() {
    // These checks guard the lookup below: without goods the row could be null or the offset -1,
    // and the fifteen items cover missions 1 to 5 only.
    if (!Campaign::IsMission(missionNumber) || !Campaign::NeedsGoods(levelNumber)) {
        return;
    }
    const std::array items{seed1_Active, fertilizer1_Active, pesticide1_Active,
                           seed2_Active, fertilizer2_Active, pesticide2_Active,
                           seed3_Active, fertilizer3_Active, pesticide3_Active,
                           seed4_Active, fertilizer4_Active, pesticide4_Active,
                           seed5_Active, fertilizer5_Active, pesticide5_Active};
    // Goods::Seeds, Fertilizer and Pesticide are the items of one mission, in that order.
    const int goods = static_cast<int>(Campaign::LevelRow(levelNumber)->goods) - 1;
    // Each mission takes three slots: fertilizer in mission 2 gives (2 - 1) * 3 + 1 = 4, which is
    // fertilizer2_Active.
    Hud::Show(items[static_cast<std::size_t>((missionNumber - 1) * 3 + goods)], true);
}

// Answers true only when the wallet took the coins; a refusal or a missing wallet opens the
// shortage panel, so callers need not report it themselves.
bool GameManager::SpendCoins(int amount) {
    if (Wallet::instance && Wallet::instance->Spend(amount)) {
        return true;
    }
    BankLoanOrXpPanel();
    return false;
}

void GameManager::BoughtFromFShop() {
    // On failure the shop panel closes to leave the shortage panel in view, and goodsBought stays
    // false so the purchase can be tried again.
    if (!SpendCoins(fshopRent)) {
        Hud::Show(Ui() ? Ui()->farmerShopPanel : nullptr, false);
        return;
    }
    // Set only after the payment succeeds; from here RentDue leaves the goods out and the next
    // step is the vehicle shop.
    goodsBought = true;
    if (Ui()) {
        Hud::Write(Ui()->farmerShopText, "You have purchased " + GoodsName() + " of " +
                                             std::to_string(fshopRent) + " coins");
    }
    Hud::Show(Ui() ? Ui()->farmerShopPanel : nullptr, false);
    Hud::Show(Ui() ? Ui()->boughtFromFShopPanel : nullptr, true);
    if (playerController) {
        // The route animator carries the player object, so it is switched off before the position
        // is set; left running, it could move him off the marker again.
        if (playerController->animator) {
            playerController->animator->SetEnabled(false);
        }
        if (farmerFShopPosition) {
            playerController->GetTransform().SetPosition(
                farmerFShopPosition->GetTransform().Position());
        }
        if (playerController->farmer && farmerFShopRotation) {
            playerController->farmer->GetTransform().SetRotation(
                farmerFShopRotation->GetTransform().Rotation());
        }
    }
    if (SoundManager::instance) {
        SoundManager::instance->LoanReceived();
    }
}

// ---- the vehicle shop --------------------------------------------------------------------

void GameManager::GotoShop() {
    // The farmer is not needed past this point. Clearing the pointer makes the null checks
    // elsewhere skip him, and a second call destroys nothing.
    if (playerController) {
        GetEngine().Destroy(playerController->Owner());
        playerController = nullptr;
    }
    CameraManager* cameras = CameraManager::instance;
    Hud::Show(cameras ? cameras->ShopCam : nullptr, true);
    // The shop camera stays on for this delay before DisplayVehicles swaps it for the vehicle's
    // own view.
    Invoke("DisplayVehicles", kDisplayVehiclesDelay);
}

void GameManager::DisplayVehicles() {
    CameraManager* cameras = CameraManager::instance;
    Hud::Show(cameras ? cameras->ShopCam : nullptr, false);
    ActivateVehicles();
    Hud::Show(Ui() ? Ui()->ShopUI : nullptr, true);
}

void GameManager::ActivateVehicles() {
    // Only the vehicle's fee is shown here, not the full rent with machine and goods.
    Text* feeText = Ui() ? Ui()->vehicleRentFees : nullptr;
    if (isFarmChoresOpen) {
        if (const Campaign::Chore* chore = Campaign::ChoreRow(fcIndex)) {
            Hud::Write(feeText, std::to_string(chore->vehicleRent));
        }
    } else if (const Campaign::Level* level = Campaign::LevelRow(levelNumber)) {
        Hud::Write(feeText, std::to_string(Campaign::ForMission(missionNumber, level->vehicleFee)));
    }
    Hud::Show(ShopVehicleView(), true);
    if (SoundManager::instance) {
        SoundManager::instance->VehicleSoundOff();
    }
}

GameObject* GameManager::ShopVehicleView() const {
    const CameraManager* cameras = CameraManager::instance;
    if (!cameras) {
        return nullptr;
    }
    const Campaign::Chore* chore = Campaign::ChoreRow(fcIndex);
    if (isFarmChoresOpen) {
        // A chore number without a row falls to the trolley view, as does any vehicle other than
        // the tractor.
        return chore && chore->vehicle == Campaign::Vehicle::Tractor ? cameras->tractor_Cam
                                                                     : cameras->trolley_Cam;
    }
    // Rejects unknown levels before LevelVehicle is asked about them; they show the tractor.
    if (!Campaign::IsLevel(levelNumber)) {
        return cameras->tractor_Cam;
    }
    switch (Campaign::LevelVehicle(missionNumber, levelNumber)) {
        case Campaign::Vehicle::Harvester:
            return cameras->harvestor_Cam;
        case Campaign::Vehicle::Trolley:
            return cameras->trolley_Cam;
        case Campaign::Vehicle::Tractor:
            break;
    }
    return cameras->tractor_Cam;
}

bool GameManager::SelectVehicle() {
    // A chore's whole rent is the vehicle's. For a level only the vehicle part is taken here: the
    // goods are paid for in the farmer shop, and the machine rent is stored under its own key.
    const int rent = isFarmChoresOpen ? requiredRent : vehicleRent;
    if (!SpendCoins(rent)) {
        return false;
    }
    Hud::Write(Ui() ? Ui()->vehicleRentedOutText : nullptr, WithRent(rent));
    return true;
}

void GameManager::VehicleRentedOutButton() {
    // Charges nothing itself: the coins are taken in SelectVehicle, so that call has to succeed
    // before this control is offered.
    Invoke("LoadSceneGamePlay", kSceneLoadDelay);
}

void GameManager::LoadSceneGamePlay() {
    GetEngine().LoadSceneAsync(StringData::instance->gamePlayScene);
}

// ---- pause and leaving -------------------------------------------------------------------

void GameManager::OnClickPauseButton() {
    GetTime().SetTimeScale(1.0f);
    Hud::Show(Ui() ? Ui()->pausePanel : nullptr, true);
}

void GameManager::TimeScale0() {
    GetTime().SetTimeScale(0.0f);
}

void GameManager::TimeScale1() {
    GetTime().SetTimeScale(1.0f);
}

void GameManager::OnClickMainMenu() {
    Invoke("LoadSceneMainMenu", kSceneLoadDelay);
}

void GameManager::LoadSceneMainMenu() {
    GetEngine().LoadSceneAsync(StringData::instance->mainMenuScene);
}

void GameManager::OnClickTryAgain() {
    Invoke("LoadSceneVehicleSelection", kSceneLoadDelay);
}

void GameManager::LoadSceneVehicleSelection() {
    GetEngine().LoadSceneAsync(StringData::instance->vehicleSlectionScene);
}

void GameManager::Ads() {
    if (YandexInterstitial::instance) {
        YandexInterstitial::instance->ShowInterstitial();
    }
}

}  // namespace fw
