#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/Behaviour.h"

namespace fw {

// Counts the amount on its object's text up to a new value with an ease-out, in game time, so
// a reward or a wallet that grows is seen growing; the text ends on exactly the value. A fall
// (a payment), a text not on screen, a paused game and the first value a scene shows are
// written at once: nothing waits on the count, and a frozen game never shows a stale amount.
class CountUp : public Cloneable<CountUp, Behaviour> {
  public:
    void Update() override;
    void OnDisable() override;

    void CountTo(std::int64_t value);
    // The count's starting point when the text has shown nothing yet (a reward counts from 0).
    void StartAt(std::int64_t value) { shown = value; }
    std::int64_t Target() const { return target; }

    float duration = 0.6f;  // seconds of game time
    // Seconds of game time a rise waits on the amount shown before it counts: a total that
    // takes a reward in after the reward has been counted.
    float delay = 0.0f;

  private:
    void Write(std::int64_t value);
    void Finish();

    std::optional<std::int64_t> shown;
    std::int64_t from = 0;
    std::int64_t target = 0;
    float elapsed = 0.0f;
    bool counting = false;
};

}  // namespace fw
