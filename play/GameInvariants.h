#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include <glm/vec3.hpp>

namespace fw {

class GameObject;
class HeadlessGame;

// What must hold after every frame of the game, whatever was pressed:
// - the coins, the loan and the XP are never below zero, and change only by the amounts the
//   campaign table pays and charges (a loan, its pay-off, an XP conversion, a price, a reward),
//   saturating at the 32-bit limit;
// - a frozen game (time scale 0) always shows a control that a press reaches, to leave it;
// - nothing with a body moves while the game is frozen;
// - nothing is logged but the lines the game is meant to write;
// - every slider holds a number within its range.
class GameInvariants {
  public:
    explicit GameInvariants(HeadlessGame& game);

    // Reads the state the next frame is checked against.
    void Begin();
    // The first invariant the frame just run broke, or empty.
    std::string Check();

    // Whether a press on the object reaches a behaviour of its own (a button, a slider, a pad).
    static bool TakesPointer(const GameObject& object);

    // Frames a frozen game may take to show its way out (a panel sliding in).
    static constexpr int kFrozenGraceFrames = 90;

  private:
    struct Money {
        std::int64_t coins = 0;
        std::int64_t loan = 0;
        std::int64_t xp = 0;
        int mission = 0;
        int chore = 0;
        std::int64_t machineRent = 0;
    };

    Money ReadMoney() const;
    std::string CheckMoney(const Money& before, const Money& now) const;
    std::string CheckLog();
    std::string CheckFrozen();
    std::string CheckSliders() const;
    std::map<const GameObject*, glm::vec3> BodyPositions() const;
    bool ShowsPressableControl() const;

    // What one charge or payment may be, from the campaign table (and the store's mission,
    // chore and machine rent, which a hostile store may hold outside the table's range).
    static std::set<std::int64_t> Charges(const Money& before);
    static std::set<std::int64_t> Payments();
    static std::set<std::int64_t> XpAwards(const Money& before);
    // An amount that reached the limit may have been cut short by the saturation.
    static bool Matches(std::int64_t delta, std::int64_t amount, std::int64_t now);

    HeadlessGame& game;
    Money money;
    std::size_t logSeen = 0;
    int frozenFrames = 0;
    std::string frozenScene;
    std::map<const GameObject*, glm::vec3> frozenBodies;
};

}  // namespace fw
