#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"

namespace fw {

// The player's coins, bank loan and unconverted XP, and the only code that changes them. Every
// amount saturates at the 32-bit limits, and spending never takes the coins below zero: what
// the wallet cannot cover is refused. Each scene that shows or moves money holds one; it is the
// scene's single instance from Awake until it is destroyed. Displays listen to its change
// notice and redraw from it, so none of them keeps a copy of its own.
class Wallet : public Behaviour {
  public:
    static inline Wallet* instance = nullptr;

    using ListenerId = std::uint64_t;

    static constexpr std::int32_t kXpPerCoin = 5;
    // The conversion offer asks for one XP more than a coin's worth.
    static constexpr std::int32_t kMinimumConvertibleXp = 6;

    void Awake() override;
    void OnDestroy() override;

    std::int32_t Coins() const;
    std::int32_t Loan() const;
    std::int32_t Xp() const;
    bool Covers(std::int64_t amount) const;
    bool CanConvertXp() const;

    // Amounts below zero change nothing.
    void Earn(std::int64_t coins);
    void EarnXp(std::int64_t xp);
    // False, and nothing written, when the wallet does not cover the amount.
    bool Spend(std::int64_t coins);
    // Adds one loan to the coins and to the outstanding loan.
    void TakeLoan();
    // Repays the whole loan; false when there is none or the coins do not cover it.
    bool PayOffLoan();
    // Turns every five XP into a coin and keeps the rest; returns the coins gained, 0 (and
    // nothing written) below the offer's minimum.
    std::int32_t ConvertXp();

    // The listener runs after every change, in the order listeners were added.
    ListenerId Listen(std::function<void()> listener);
    void StopListening(ListenerId id);

  private:
    void Changed() const;

    struct Listener {
        ListenerId id;
        std::function<void()> call;
    };
    std::vector<Listener> listeners;
    ListenerId nextId = 1;
};

}  // namespace fw
