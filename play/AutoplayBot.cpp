/*
 * Plays the campaign by looking at the screen, pressing controls and stepping the game one fixed
 * frame at a time. Run repeats Frame until enough plays are done, the campaign ends, the game
 * closes, the caller stops it or progress stalls. Frame notices a new scene, lets that scene's
 * handler act on the frames after it, then advances the game. The ledger names the play to pick in
 * the menus, and in the gameplay scene an AutoplayPlay carries it out. Menu handlers mostly find
 * their place from what is shown, so a refused press is simply tried again.
 */
#include "play/AutoplayBot.h"

#include <array>
#include <utility>

#include <cstdio>
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/EventSystem.h"
#include "play/PlayedGame.h"
#include "state/CampaignTable.h"
#include "state/StringData.h"

namespace fw {

namespace {

// Frame counts the gap down before the handlers run, so a press on frame 10 allows the same
// finger's next one on frame 14.
constexpr int kPressGap = 4;  // frames between presses of one finger
// Indexed by mission - 1, so mission 2 is the Rice card; SelectLevel relies on missions 1 to 5.
constexpr std::array<const char*, 5> kMissionCards{"Wheat", "Rice", "Sunflower", "Onions",
                                                   "Cotton"};
const std::string kHome = "Canvas/MissionSelectionPanel";
const std::string kList = "Canvas/LevelSelectionPanel";
const std::string kTerms = "Canvas/SafeArea/TermsPanel";
const std::string kShortage = "Canvas/BankLoanPanel";
const std::string kClock = "Canvas/GameplayPanel/TimerStartPanel";
const std::string kFailed = "Canvas/FailedPanel";
const std::string kRevive = "Canvas/RevivePanel";
const std::string kShortOfCoins = "Canvas/NotEnoughCoins";
// A rewarded offer pays a moment after its ad starts; the bot waits this long before going on.
constexpr float kOfferWait = 3.0f;
const std::string kGarage = "Canvas/SafeArea/GaragePanel";
const std::string kWallet = "Canvas/SafeArea/Header/Coins/Amount";
constexpr int kGarageDone = 4;
const std::string kControls = "Canvas/SafeArea/ControlsPanel";

}  // namespace

// The ledger member is declared before say, so it is built while the parameter still holds the
// callback. The other way round, it would be handed a moved-from function.
AutoplayBot::AutoplayBot(PlayedGame& game, std::function<void(const std::string&)> say)
    : game(game), controls(game.GetEngine()), ledger(game.Prefs(), say), say(std::move(say)) {
    handlers = {{"Start", &AutoplayBot::StartScreen},
                {"mainmenu", &AutoplayBot::MainMenu},
                {"LevelSelection", &AutoplayBot::Selection},
                {"VehicleSelection", &AutoplayBot::Hub},
                {"gameplay", &AutoplayBot::Gameplay}};
}

AutoplayBot::Result AutoplayBot::Run(int maxPlays, const std::function<bool()>& stopWhen) {
    Result result;
    if (!game.Boot("Start")) {
        result.stalled = true;
        result.stall = "the start scene could not be booted";
        return result;
    }
    while (ledger.PlaysCompleted() < maxPlays) {
        if (Shown("Canvas/AllMissionCompleted") || (!play && !ledger.NextPlay())) {
            result.campaignComplete = true;
            // EnterScene settles a finished play on the next scene change, but after this break
            // none comes, so the last play is settled here. EnterScene clears playDone, which
            // keeps a play from being settled twice.
            if (playDone) {
                ledger.Finish(*playDone, clockLeft);
            }
            break;
        }
        if (!Frame()) {
            result.closed = true;
            break;
        }
        if (stopWhen && stopWhen()) {
            result.stopped = true;
            break;
        }
        // At 64 frames a second this is 7680 frames. Progress is a play starting, one of its steps
        // ending, its completion, or a deliberate wait for a clock.
        if (elapsed - lastProgress > kStallSeconds) {
            result.stalled = true;
            result.stall = Where();
            break;
        }
    }
    result.playsCompleted = ledger.PlaysCompleted();
    result.gameSeconds = elapsed;
    say(ledger.Summary(elapsed));
    return result;
}

bool AutoplayBot::Frame() {
    const std::string& loaded = game.GetEngine().LoadedSceneName();
    // A scene that has just loaded is not on screen yet: its first frame is for looking.
    const bool arrived = loaded != scene;
    if (arrived) {
        EnterScene(loaded);
    }
    for (int& gap : cooldown) {
        gap = gap > 0 ? gap - 1 : 0;
    }
    const auto handler = handlers.find(scene);
    if (!arrived && handler != handlers.end()) {
        // A hint on screen holds back every press but its own: it is read and closed first.
        if (!CloseHints()) {
            (this->*handler->second)();
        }
    }
    if (!game.Advance(kFrame)) {
        return false;
    }
    elapsed += kFrame;
    playSeconds += kFrame;
    // Checked after Advance, since the frame itself may store the completion key. playDone keeps
    // the first time it was seen, so waiting on the end panels does not lengthen the play.
    if (play && !playDone && ledger.Current() && ledger.Completed(*ledger.Current())) {
        playDone = playSeconds;
        lastProgress = elapsed;
        // The clock stops where it stood, shown or not.
        const std::string clock = kClock + "/TimerPanel/TimerText";
        clockLeft = game.Find(clock) ? controls.Text(clock) : "";
    }
    return true;
}

// The old AutoplayPlay goes first because it holds raw pointers to objects of the scene it was
// built in.
void AutoplayBot::EnterScene(const std::string& name) {
    scene = name;
    play.reset();
    if (playDone) {
        ledger.Finish(*playDone, clockLeft);
        playDone.reset();
    }
    // Going round the menus is no progress of itself: a play starting is.
    if (scene != "gameplay") {
        return;
    }
    lastProgress = elapsed;
    const PreferenceStore& prefs = game.Prefs();
    PlayLedger::Play current{std::max(1, prefs.GetInt(StringData::kMission)),
                             std::max(1, prefs.GetInt(StringData::kLevel)), 0};
    // A stored chore wins over the stored level; its play has level 0, and its mission comes from
    // the campaign table.
    if (prefs.HasKey(StringData::kChorePrefix)) {
        const int chore = prefs.GetInt(StringData::kChorePrefix);
        current = {std::max(1, CampaignTable::ChoreMission(chore)), 0, chore};
    }
    ledger.Begin(current);
    play = std::make_unique<AutoplayPlay>(game, controls, current);
    // From here on, what belongs to one play starts afresh. Flags such as eggsFailed and
    // xpConverted are left alone, or their detours would repeat.
    playSeconds = 0.0f;
    playStep = 0;
    machineRentSeen = false;
    xpSeen = false;
    convertOffered = false;
    revivePressedAt.reset();
    coinsShort = false;
}

// The press uses finger 1, which has its own gap, because the play may be holding a control with
// pointer 0. The result is true even when the press is refused, so the scene's handler stays quiet
// until the OK is gone.
bool AutoplayBot::CloseHints() {
    const GameObject* canvas = game.Find("HintCanvas");
    if (!canvas) {
        return false;
    }
    for (const GameObject* hint : canvas->Children()) {
        if (!hint->ActiveSelf()) {
            continue;
        }
        const std::string ok = hint->Path() + "/Card/OK";
        if (Shown(ok)) {
            Press(ok, 1);
            return true;
        }
    }
    return false;
}

void AutoplayBot::StartScreen() {
    Press(kTerms + "/Agree") || Press(kControls + "/Confirm");
}

void AutoplayBot::MainMenu() {
    if (!Shown("Canvas/LoadingPanel") && !Garage()) {
        Press("Canvas/SafeArea/Menu/Play");
    }
}

// Makes one press at a time and returns true to keep MainMenu from pressing Play. With a skin at
// 500 and a wallet of 300, the first visit notes the price and goes back to step 0; later calls
// return false until walletSeen reaches 500, and the next visit buys, equips and leaves.
bool AutoplayBot::Garage() {
    if (garageStep == kGarageDone) {
        return false;
    }
    if (Shown(kWallet)) {
        walletSeen = PlayLedger::AmountIn(controls.Text(kWallet));
    }
    const std::string equip = kGarage + "/Equip";
    if (!Shown(kGarage)) {
        if (garageStep != 0) {
            garageStep = kGarageDone;  // the garage closed on its own: play on
            return false;
        }
        // A first look at the price, then back only once the wallet covers it.
        if (skinPrice > 0 && walletSeen < skinPrice) {
            return false;
        }
        Press("Canvas/SafeArea/Menu/Garage");
        return true;
    }
    if (garageStep == 0 && Press(kGarage + "/TractorSkins/Skin2")) {
        garageStep = 1;
    } else if (garageStep == 1) {
        // The label of a locked skin's button is its price.
        const std::string price = controls.Text(equip);
        // An amount of 0 is taken to mean the skin is owned and ends the detour. If Back does not
        // land, step 1 stays and the price is read again.
        const std::int64_t cost = PlayLedger::AmountIn(price);
        if (cost == 0 || walletSeen < cost) {
            skinPrice = cost;
            // Owned already, or not yet affordable: come back when the wallet has grown.
            garageStep = Press(kGarage + "/Back") ? (cost == 0 ? kGarageDone : 0) : 1;
        } else if (Press(equip)) {
            ledger.Paid(price);
            say("detour: bought tractor skin 2 for " + price);
            garageStep = 2;
        }
    } else if (garageStep == 2 && Press(equip)) {
        say("detour: equipped tractor skin 2");
        garageStep = 3;
    } else if (garageStep == 3 && Press(kGarage + "/Back")) {
        garageStep = kGarageDone;
    }
    return true;
}

// A skinPrice of 0 means there is nothing to save for. The result is true even when the press is
// refused, so Selection does not pick a play on the way out.
bool AutoplayBot::BackToGarage() {
    if (garageStep == kGarageDone || skinPrice == 0 || walletSeen < skinPrice) {
        return false;
    }
    Press(Shown(kList) ? kList + "/BackButton" : kHome + "/BackButton");
    return true;
}

void AutoplayBot::Selection() {
    if (Shown("Canvas/LoadingPanel")) {
        return;
    }
    const auto next = ledger.NextPlay();
    if (!next || BackToGarage()) {
        return;
    }
    if (next->chore) {
        SelectChore(*next);
    } else {
        SelectLevel(*next);
    }
}

// Makes one press at most per call. For mission 2, level 3 the presses are the missions tab, the
// Rice card, Level3's button and the play button; stages already open are skipped.
void AutoplayBot::SelectLevel(const PlayLedger::Play& next) {
    const std::string level = kList + "/Levels/Level" + std::to_string(next.level);
    if (Shown(kList)) {
        // The list's paths carry the level but not the mission, so the stored mission tells whose
        // list is open. Without this test the same level of another mission could be started.
        if (game.Prefs().GetInt(StringData::kMission) != next.mission) {
            Press(kList + "/BackButton");
        } else if (!Shown(level + "/Active")) {
            Press(level + "/Button");
        } else {
            Press(kList + "/PlayButton");
        }
        return;
    }
    if (!Shown(kHome + "/MissionsSection")) {
        Press(kHome + "/MissionsTab");
        return;
    }
    Press(kHome + "/MissionsSection/" + kMissionCards[static_cast<std::size_t>(next.mission - 1)] +
          "/Active");
}

// Chores 1 to 6 are on Page1 and later ones on Page2: chore 7 is reached through Page1's NextPage,
// then Page2's FC7 card.
void AutoplayBot::SelectChore(const PlayLedger::Play& next) {
    if (Shown(kList)) {
        Press(kList + "/BackButton");
        return;
    }
    const std::string section = kHome + "/FarmChoresSection";
    if (!Shown(section)) {
        Press(kHome + "/FarmChoresTab");
        return;
    }
    const bool first = next.chore <= 6;
    const std::string page = section + (first ? "/Page1" : "/Page2");
    if (!Shown(page)) {
        Press(section + (first ? "/Page2/PreviousPage" : "/Page1/NextPage"));
        return;
    }
    Press(page + "/FC" + std::to_string(next.chore) + "/Card");
}

// The XP and rent offers are tried first because they start from the same shortage panel as
// TakeLoan; after the loop, the loan would be taken before either was looked at. The first control
// that takes a press ends the call.
void AutoplayBot::Hub() {
    if (Shown("Canvas/WalletPanel/TotalCoinsText")) {
        walletSeen = PlayLedger::AmountIn(controls.Text("Canvas/WalletPanel/TotalCoinsText"));
    }
    if (ConvertXp() || WatchRentOffer()) {
        return;
    }
    for (const char* path : {"Canvas/LevelObjectivePanel/Close", "Canvas/BankLoanPanel/TakeLoan",
                             "Canvas/BankLoanReceivedPanel/OK", "Canvas/GotoFShop/Go",
                             "Canvas/BoughtFromFShopPanel/OK", "Canvas/GotoShopPanel/Go",
                             "Canvas/ShopUI/Rent", "Canvas/VehicleRentedOutPanel/OK"}) {
        if (Press(path)) {
            Account(path);
            return;
        }
    }
    PressFarmerShopItem();
}

// Sums are booked on the OK of the confirming panel, not on the button that borrowed or bought.
// Other paths leave the ledger untouched.
void AutoplayBot::Account(std::string_view pressed) {
    if (pressed == "Canvas/BankLoanReceivedPanel/OK") {
        ledger.Lent(controls.Text("Canvas/BankLoanReceivedPanel/Text"));
    } else if (pressed == "Canvas/BoughtFromFShopPanel/OK") {
        ledger.Paid(controls.Text("Canvas/BoughtFromFShopPanel/FarmerShopText"));
    } else if (pressed == "Canvas/VehicleRentedOutPanel/OK") {
        ledger.Paid(controls.Text("Canvas/VehicleRentedOutPanel/VehicleRentedOutText"));
    }
}

// True makes the hub wait. With a rent of 900 and a wallet of 600, an offer of 350 makes 950 and
// is converted; one of 200 makes 800, so it is closed and the hub goes on to the rent offer or the
// loan.
bool AutoplayBot::ConvertXp() {
    const std::string offer = "Canvas/XpConvertPanel";
    if (Shown(offer)) {
        if (xpConverted) {
            return true;  // the hub closes the offer itself once the wallet covers the rent
        }
        const std::string offerText = controls.Text(offer + "/ConvertXpPanelText");
        const std::int64_t rent =
            PlayLedger::AmountIn(controls.Text(kShortage + "/BankLoanOrXpText"));
        const std::int64_t wallet =
            PlayLedger::AmountIn(controls.Text("Canvas/WalletPanel/TotalCoinsText"));
        if (Shown(offer + "/ConvertXpButton") && wallet + PlayLedger::AmountIn(offerText) >= rent) {
            if (Press(offer + "/ConvertXpButton")) {
                xpConverted = true;
                ledger.Converted(offerText);
            }
            return true;
        }
        Press(offer + "/Close");
        return true;
    }
    // convertOffered keeps a closed offer from being opened again before the next play, when it is
    // cleared.
    if (xpConverted || convertOffered || !Shown(kShortage)) {
        return false;
    }
    convertOffered = Press(kShortage + "/ConvertXp");
    return true;
}

bool AutoplayBot::WatchRentOffer() {
    // rentOfferAt is not cleared, which makes this once a run. After 3 seconds, 192 frames, the
    // hub goes on, with the loan if the shortage panel still shows.
    if (rentOfferAt) {
        return elapsed - *rentOfferAt < kOfferWait;  // the offer pays a moment after the ad
    }
    const std::string offer = kShortage + "/RentOffer/Button";
    if (!Shown(offer) || !Press(offer)) {
        return false;
    }
    rentOfferAt = elapsed;
    const std::string reward = controls.Text(offer + "/Label");
    ledger.Rewarded(reward);
    say("detour: watched the rent offer's ad for " + reward);
    return true;
}

bool AutoplayBot::PressFarmerShopItem() {
    const std::string shop = "Canvas/FarmerShopPanel";
    if (!Shown(shop)) {
        return false;
    }
    // The play's goods are the one item switched on; its page may need its tab first.
    for (const char* shelf : {"Seeds", "Fertilizer", "Pesticides"}) {
        // Items are judged by their own switch, so the wanted one is found on a hidden page too.
        // One call then presses the tab and a later one presses Buy.
        const GameObject* page = game.Find(shop + "/" + shelf + "Panel");
        if (!page) {
            continue;
        }
        for (const GameObject* item : page->Children()) {
            if (!item->ActiveSelf()) {
                continue;
            }
            return page->ActiveSelf() ? Press(item->Path() + "/Buy")
                                      : Press(shop + "/" + shelf + "Button");
        }
    }
    return false;
}

// The rent and XP panels are read before Tick, because a step of the play may close them. Their
// flags keep a panel that stays up for many frames from being booked again.
void AutoplayBot::Gameplay() {
    if (!play) {
        return;
    }
    if (!machineRentSeen && Shown("Canvas/AttachMachinePanel")) {
        machineRentSeen = true;
        ledger.Paid(controls.Text("Canvas/AttachMachinePanel/AttachMachineRent"));
    }
    // Read once the panel's buttons are up, as a player would: the total has counted up by then.
    if (!xpSeen && Shown("Canvas/ObjectiveCompletePanel/MainMenu")) {
        xpSeen = true;
        ledger.XpShown(controls.Text("Canvas/ObjectiveCompletePanel/TotalXpText"));
    }
    if (Detour()) {
        play->Idle();
        return;
    }
    play->Tick();
    // A new step counts as progress, so the stall limit applies to a step rather than to the whole
    // play.
    if (play->StepIndex() != playStep) {
        playStep = play->StepIndex();
        lastProgress = elapsed;
    }
}

// The egg chore is held until its clock runs out and TryAgain is pressed; with eggsFailed set, it
// is then played normally.
bool AutoplayBot::Detour() {
    const auto current = ledger.Current();
    if (!current) {
        return false;
    }
    if (*current == kCoinsRevivePlay || *current == kAdRevivePlay) {
        return Revive(*current == kCoinsRevivePlay);
    }
    if (eggsFailed || current->chore != CampaignTable::kEggChore) {
        return false;
    }
    if (Shown(kFailed)) {
        if (Press(kFailed + "/TryAgain")) {
            eggsFailed = true;
            say("detour: the eggs' clock ran out; trying farm chore 7 again");
        }
        return true;
    }
    if (!Shown(kClock)) {
        return false;  // the clock has not started yet: work on until it does
    }
    lastProgress = elapsed;  // waiting for the clock is the plan, not a stall
    return true;
}

// Finds its stage from what is shown: no clock yet, clock counting, revive panel, then the panel
// gone after a press. withCoins picks the flag that marks the detour as spent, so the coin play is
// spent even if it ended with the ad.
bool AutoplayBot::Revive(bool withCoins) {
    bool& revived = withCoins ? revivedWithCoins : revivedAfterAd;
    if (revived) {
        return false;
    }
    if (Shown(kShortOfCoins)) {
        coinsShort = Press(kShortOfCoins + "/Back") || coinsShort;  // the ad it is, then
        return true;
    }
    // Once the wallet has proved too small, the ad button is used on the coin play too, still 3
    // seconds after the last press.
    const bool byCoins = withCoins && !coinsShort;
    if (Shown(kRevive)) {
        // A press on a panel that has only just opened may miss; press again after a while.
        if (!revivePressedAt || elapsed - *revivePressedAt >= kOfferWait) {
            const std::string button = kRevive + (byCoins ? "/CoinsButton" : "/ReviveOffer/Button");
            // Read now because the payment is booked after the panel has gone.
            revivePrice = controls.Text(kRevive + "/ReviveCoinsText");
            revivePressedAt = Press(button) ? std::optional(elapsed) : revivePressedAt;
        }
        return true;
    }
    if (!revivePressedAt) {
        if (!Shown(kClock)) {
            return false;  // the clock has not started yet: work on until it does
        }
        lastProgress = elapsed;  // waiting for the clock is the plan, not a stall
        return true;
    }
    // A press has landed and both panels are gone, so the revive is taken as done and the play
    // goes on.
    revived = true;
    if (byCoins) {
        ledger.Paid(revivePrice);
        say("detour: the clock ran out; revived for " + revivePrice + " coins");
    } else {
        say("detour: the clock ran out; revived after a rewarded ad");
    }
    return false;
}

// pointerId indexes cooldown, so it must be 0 or 1. A refused press leaves the gap and lastStep
// alone and can be repeated on the next frame.
bool AutoplayBot::Press(std::string_view path, int pointerId) {
    int& gap = cooldown[pointerId];
    if (gap > 0 || !Shown(path) || !controls.Press(path, pointerId)) {
        return false;
    }
    gap = kPressGap;
    lastStep = "pressed " + std::string(path);
    return true;
}

bool AutoplayBot::Shown(std::string_view path) const {
    return game.IsActive(path);
}

// Outside a play, the ledger's next one tells where the bot was heading. The panels listed are the
// direct children of Canvas that are switched on.
std::string AutoplayBot::Where() const {
    std::string where = "no progress for " + std::to_string(static_cast<int>(kStallSeconds)) +
                        " s of game time in scene '" + scene + "'";
    if (const auto current = ledger.Current()) {
        where += ", play " + PlayLedger::Describe(*current);
    } else if (const auto next = ledger.NextPlay()) {
        where += ", on the way to " + PlayLedger::Describe(*next);
    }
    if (play) {
        where += ", " + play->Describe();
    }
    if (const GameObject* canvas = game.Find("Canvas")) {
        std::string shown;
        for (const GameObject* panel : canvas->Children()) {
            shown += panel->ActiveSelf() ? (shown.empty() ? "" : " ") + panel->Name() : "";
        }
        where += ", panels shown: " + shown;
    }
    return where + (lastStep.empty() ? "" : ", last " + lastStep);
}

}  // namespace fw
