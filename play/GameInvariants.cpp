/*
 * Compares the game's stored amounts, log, bodies and sliders after a frame with what was seen
 * before it, and returns the first broken rule as text. Begin takes the starting amounts and log
 * position and has to run before the first Check. Check then makes the new amounts the base for
 * the next call, so it belongs after every single frame. CheckMoney explains a change by trying
 * loan, XP and coins in turn against amounts from CampaignTable, while CheckLog and CheckFrozen
 * carry their own record from call to call.
 */
#include "play/GameInvariants.h"

#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiDrawList.h"
#include "play/HeadlessGame.h"
#include "state/CampaignTable.h"
#include "state/StringData.h"

namespace fw {

namespace {

constexpr std::int64_t kLimit = std::numeric_limits<std::int32_t>::max();

// The lines the game writes on purpose: the ad wrappers' event texts and the frame rate.
constexpr std::array<std::string_view, 9> kMeantLines{"Banner is requested",
                                                      "Interstitial is",
                                                      "RewardedAd is not ready",
                                                      "Rewarded Ad is requested",
                                                      "Handle",
                                                      "YandexBanner: no ad SDK",
                                                      "YandexRewarded: no ad SDK",
                                                      "YandexInterstitial: no ad SDK",
                                                      "Frame rate is "};

// A line passes when it starts with one of these texts, so whatever follows, such as the number
// after the frame rate, does not matter.
bool Meant(std::string_view line) {
    for (const std::string_view start : kMeantLines) {
        if (line.starts_with(start)) {
            return true;
        }
    }
    return false;
}

std::string Amounts(std::int64_t before, std::int64_t now) {
    return std::to_string(before) + " -> " + std::to_string(now);
}

// The object a press at the point reaches: the hit one or the nearest above it that takes it.
const GameObject* PressedAt(const UiDrawList& list, glm::vec2 point) {
    const GameObject* object = list.HitTest(point);
    while (object && !GameInvariants::TakesPointer(*object)) {
        object = object->Parent();
    }
    return object;
}

}  // namespace

GameInvariants::GameInvariants(HeadlessGame& game) : game(game) {}

// Components that are not behaviours drop out at the cast, and a switched-off behaviour does not
// count, so PressedAt climbs past a disabled button to its parent.
bool GameInvariants::TakesPointer(const GameObject& object) {
    for (const auto& component : object.Components()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        if (behaviour && behaviour->IsActiveAndEnabled() && behaviour->HandlesPointer()) {
            return true;
        }
    }
    return false;
}

void GameInvariants::Begin() {
    money = ReadMoney();
    logSeen = game.App().LogLines().size();
}

std::string GameInvariants::Check() {
    const Money now = ReadMoney();
    std::string broken = CheckMoney(money, now);
    // The base moves on even after a fault, so one wrong change is reported once and not again on
    // later frames.
    money = now;
    for (auto check : {&GameInvariants::CheckLog, &GameInvariants::CheckFrozen}) {
        if (broken.empty()) {
            broken = (this->*check)();
        }
    }
    return broken.empty() ? CheckSliders() : broken;
}

GameInvariants::Money GameInvariants::ReadMoney() const {
    const PreferenceStore& prefs = game.Prefs();
    Money read;
    read.coins = prefs.GetInt(StringData::kTotalCoins);
    read.loan = prefs.GetInt(StringData::kBankLoan);
    read.xp = prefs.GetInt(StringData::kTotalXP);
    read.mission = prefs.HasKey(StringData::kMission) ? prefs.GetInt(StringData::kMission) : 1;
    read.chore = prefs.GetInt(StringData::kChorePrefix);
    read.machineRent = prefs.GetInt(StringData::kMachineRent);
    return read;
}

std::string GameInvariants::CheckMoney(const Money& before, const Money& now) const {
    // A store may come with amounts below zero (a damaged file); no change may take one lower.
    const auto fell = [](std::int64_t was, std::int64_t is) { return is < 0 && is < was; };
    // From -50, a move to -20 passes and one to -60 fails; from 10, a move to -1 fails.
    if (fell(before.coins, now.coins) || fell(before.loan, now.loan) || fell(before.xp, now.xp)) {
        return "the wallet went below zero: coins " + Amounts(before.coins, now.coins) + ", loan " +
               Amounts(before.loan, now.loan) + ", XP " + Amounts(before.xp, now.xp);
    }
    const std::int64_t coins = now.coins - before.coins;
    const std::int64_t loan = now.loan - before.loan;
    const std::int64_t xp = now.xp - before.xp;
    if (coins == 0 && loan == 0 && xp == 0) {
        return {};
    }
    // A loan change is judged together with its coins: taking one adds the same fixed amount to
    // both, paying off clears the whole loan for exactly what was owed, and neither may touch the
    // XP in the same frame.
    if (loan != 0) {
        const bool took = Matches(loan, CampaignTable::kLoanAmount, now.loan) &&
                          Matches(coins, CampaignTable::kLoanAmount, now.coins) && xp == 0;
        const bool paid = now.loan == 0 && coins == -before.loan && xp == 0;
        return took || paid ? std::string()
                            : "the loan moved by an amount of its own: loan " +
                                  Amounts(before.loan, now.loan) + ", coins " +
                                  Amounts(before.coins, now.coins);
    }
    if (xp != 0) {
        // 23 XP convert into 4 coins and leave 3; from 5 XP or less no conversion is accepted.
        const bool converted =
            before.xp >= 6 && now.xp == before.xp % 5 && Matches(coins, before.xp / 5, now.coins);
        // An award leaves the coins alone, so XP that rises together with coins fits neither case.
        bool awarded = coins == 0 && xp > 0;
        awarded = awarded && std::ranges::any_of(XpAwards(before), [&](std::int64_t award) {
                      return Matches(xp, award, now.xp);
                  });
        return converted || awarded
                   ? std::string()
                   : "the XP moved by an amount the campaign does not give: " +
                         Amounts(before.xp, now.xp) + ", coins " + Amounts(before.coins, now.coins);
    }
    const bool charged = Charges(before).contains(-coins);
    // Two presses of the offers in one frame (two fingers on one button) grant together, each
    // with the later press's type, so two payments may land in the same frame.
    const std::set<std::int64_t> payments = Payments();
    const bool paid = std::ranges::any_of(payments, [&](std::int64_t first) {
        // One payment alone, or two added together; the inner search runs over the same set, so
        // the same payment twice also counts.
        return Matches(coins, first, now.coins) ||
               std::ranges::any_of(payments, [&](std::int64_t second) {
                   return Matches(coins, first + second, now.coins);
               });
    });
    return charged || paid ? std::string()
                           : "the coins moved by an amount the campaign does not charge or pay: " +
                                 Amounts(before.coins, now.coins);
}

std::string GameInvariants::CheckLog() {
    const std::vector<std::string>& lines = game.App().LogLines();
    for (; logSeen < lines.size(); ++logSeen) {
        if (!Meant(lines[logSeen])) {
            // The position moves past the reported line too, so the next call goes on with the one
            // after it.
            return "logged as an error: " + lines[logSeen++];
        }
    }
    return {};
}

std::string GameInvariants::CheckFrozen() {
    Engine& engine = game.GetEngine();
    // A running frame ends the freeze and forgets its positions, so a later freeze starts with a
    // new count and nothing to compare.
    if (engine.GetTime().TimeScale() != 0.0f) {
        frozenFrames = 0;
        frozenBodies.clear();
        return {};
    }
    std::map<const GameObject*, glm::vec3> bodies = BodyPositions();
    // Positions are compared only within one unbroken freeze in one scene, since an object of a
    // new scene may get the address of one now gone.
    const bool sameScene = frozenFrames > 0 && frozenScene == engine.LoadedSceneName();
    frozenScene = engine.LoadedSceneName();
    frozenFrames = sameScene ? frozenFrames + 1 : 1;
    for (const auto& [object, position] : bodies) {
        const auto before = frozenBodies.find(object);
        // A body with no recorded position, such as one that just became active, is passed over;
        // for the rest the slightest difference counts as movement.
        if (sameScene && before != frozenBodies.end() && before->second != position) {
            return object->Path() + " moves while the game is frozen";
        }
    }
    frozenBodies = std::move(bodies);
    // The first 90 frozen frames pass without this test, and from the 91st it runs on each.
    // Setting the count back after a report gives the same freeze another 90 frames before it is
    // reported again.
    if (frozenFrames > kFrozenGraceFrames && !ShowsPressableControl()) {
        frozenFrames = 0;
        return "the game is frozen with no control a press reaches to leave it";
    }
    return {};
}

std::string GameInvariants::CheckSliders() const {
    for (const auto& object : game.GetEngine().ActiveScene().Objects()) {
        const Slider* slider = object->GetComponent<Slider>();
        if (!slider) {
            continue;
        }
        const float value = slider->Value();
        // Both range comparisons are false for NaN, which would slip through them, so finiteness
        // is tested on its own.
        if (!std::isfinite(value) || value < slider->MinValue() || value > slider->MaxValue()) {
            return "the slider '" + object->Path() + "' holds " + std::to_string(value);
        }
    }
    return {};
}

std::map<const GameObject*, glm::vec3> GameInvariants::BodyPositions() const {
    std::map<const GameObject*, glm::vec3> positions;
    for (const auto& object : game.GetEngine().ActiveScene().Objects()) {
        const Rigidbody* body = object->GetComponent<Rigidbody>();
        // Bodies on inactive or destroyed objects are left out, so showing a hidden one during a
        // freeze is not taken for movement.
        if (body && object->ActiveInHierarchy() && !object->IsDestroyed()) {
            positions[object.get()] = object->GetTransform().Position();
        }
    }
    return positions;
}

bool GameInvariants::ShowsPressableControl() const {
    const UiDrawList list = UiDrawList::Build(game.GetEngine());
    for (const UiDrawList::Entry& entry : list.Entries()) {
        if (!TakesPointer(*entry.object)) {
            continue;
        }
        // Only the part inside the clip can be pressed, and a press at its centre has to come back
        // to this same object, so a control covered there by another one does not count.
        const Rect visible = entry.rect.Intersect(entry.clip);
        if (!visible.IsEmpty() && PressedAt(list, visible.Center()) == entry.object) {
            return true;
        }
    }
    return false;
}

std::set<std::int64_t> GameInvariants::Charges(const Money& before) {
    std::set<std::int64_t> charges{CampaignTable::kReviveCoins, CampaignTable::kSkinPrice};
    if (before.machineRent > 0) {
        charges.insert(before.machineRent);
    }
    for (int mission = 1; mission <= CampaignTable::kMissions + 1; ++mission) {
        // The last round is the store's own mission, which may lie outside the table.
        const int m = mission <= CampaignTable::kMissions ? mission : before.mission;
        for (const CampaignTable::Level& level : CampaignTable::kLevelRows) {
            for (const int price : {level.vehicleFee, level.machineRent, level.goodsPrice}) {
                charges.insert(CampaignTable::ForMission(m, price));
            }
        }
    }
    for (const CampaignTable::Chore& chore : CampaignTable::kChoreRows) {
        charges.insert(chore.vehicleRent);
    }
    charges.erase(0);
    return charges;
}

std::set<std::int64_t> GameInvariants::Payments() {
    return {CampaignTable::kOfferCoins, CampaignTable::kTwoAdsCoins, CampaignTable::kThreeAdsCoins,
            CampaignTable::kRentTopUpCoins};
}

std::set<std::int64_t> GameInvariants::XpAwards(const Money& before) {
    std::set<std::int64_t> awards{CampaignTable::ChoreXpGain(before.chore)};
    for (int chore = 1; chore <= CampaignTable::kChores; ++chore) {
        awards.insert(CampaignTable::ChoreXpGain(chore));
    }
    for (int mission = 1; mission <= CampaignTable::kMissions + 1; ++mission) {
        const int m = mission <= CampaignTable::kMissions ? mission : before.mission;
        for (int level = 1; level <= CampaignTable::kLevels; ++level) {
            awards.insert(CampaignTable::LevelXpGain(m, level));
            // The factor is widened first so that the product is worked out in 64 bits.
            awards.insert(std::int64_t{CampaignTable::kXpOfferFactor} *
                          CampaignTable::LevelXp(m, level));
        }
    }
    awards.erase(0);
    return awards;
}

bool GameInvariants::Matches(std::int64_t delta, std::int64_t amount, std::int64_t now) {
    // At 2147483600 coins a payment of 100 stops at 2147483647, so a rise of 47 still matches it;
    // below the limit only the exact amount does.
    return delta == amount || (now == kLimit && delta >= 0 && delta < amount);
}

}  // namespace fw
