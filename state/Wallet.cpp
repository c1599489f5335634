/*
 * Keeps coins, loan and XP in the preference store and reads them afresh on each question, so the
 * wallet holds no amounts itself. Refusals come before the first write and the change notice after
 * the last, so listeners read a finished state.
 */
#include "state/Wallet.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/CampaignTable.h"
#include "state/StringData.h"

namespace fw {

void Wallet::Awake() {
    instance = this;
}

void Wallet::OnDestroy() {
    if (instance == this) {
        instance = nullptr;
    }
}

std::int32_t Wallet::Coins() const {
    return GetServices().prefs->GetInt(StringData::kTotalCoins);
}

std::int32_t Wallet::Loan() const {
    return GetServices().prefs->GetInt(StringData::kBankLoan);
}

std::int32_t Wallet::Xp() const {
    return GetServices().prefs->GetInt(StringData::kTotalXP);
}

bool Wallet::Covers(std::int64_t amount) const {
    // Compared in 64 bits, so a price beyond the 32-bit range is refused instead of wrapping to a
    // small one.
    return amount <= Coins();
}

bool Wallet::CanConvertXp() const {
    return Xp() >= kMinimumConvertibleXp;
}

void Wallet::Earn(std::int64_t coins) {
    if (coins < 0) {
        return;
    }
    GetServices().prefs->AddInt(StringData::kTotalCoins, coins);
    Changed();
}

void Wallet::EarnXp(std::int64_t xp) {
    if (xp < 0) {
        return;
    }
    GetServices().prefs->AddInt(StringData::kTotalXP, xp);
    Changed();
}

bool Wallet::Spend(std::int64_t coins) {
    // Covers says yes to a negative amount, which would add coins when subtracted, so it is
    // refused first.
    if (coins < 0 || !Covers(coins)) {
        return false;
    }
    GetServices().prefs->AddInt(StringData::kTotalCoins, -coins);
    Changed();
    return true;
}

void Wallet::TakeLoan() {
    PreferenceStore& prefs = *GetServices().prefs;
    prefs.AddInt(StringData::kTotalCoins, CampaignTable::kLoanAmount);
    prefs.AddInt(StringData::kBankLoan, CampaignTable::kLoanAmount);
    Changed();
}

bool Wallet::PayOffLoan() {
    const std::int32_t loan = Loan();
    if (loan <= 0 || !Covers(loan)) {
        return false;
    }
    PreferenceStore& prefs = *GetServices().prefs;
    prefs.AddInt(StringData::kTotalCoins, -std::int64_t{loan});
    prefs.SetInt(StringData::kBankLoan, 0);
    Changed();
    return true;
}

std::int32_t Wallet::ConvertXp() {
    if (!CanConvertXp()) {
        return 0;
    }
    PreferenceStore& prefs = *GetServices().prefs;
    // Read before the writes, since both results come from it: 13 XP give 2 coins and leave 3.
    const std::int32_t xp = Xp();
    const std::int32_t gained = xp / kXpPerCoin;
    prefs.AddInt(StringData::kTotalCoins, gained);
    prefs.SetInt(StringData::kTotalXP, xp % kXpPerCoin);
    Changed();
    return gained;
}

Wallet::ListenerId Wallet::Listen(std::function<void()> listener) {
    listeners.push_back({nextId, std::move(listener)});
    // Ids count up and are not handed out again, so stopping twice removes nobody else's listener.
    return nextId++;
}

void Wallet::StopListening(ListenerId id) {
    std::erase_if(listeners, [id](const Listener& l) { return l.id == id; });
}

void Wallet::Changed() const {
    // A listener may stop listening while the notice runs.
    const std::vector<Listener> running = listeners;
    // A listener removed during the notice is still called this once; one added waits for the next
    // change.
    for (const Listener& listener : running) {
        listener.call();
    }
}

}  // namespace fw
