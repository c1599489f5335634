#include "platform/render/AdaptiveQuality.h"

#include <algorithm>

namespace fw {

void AdaptiveQuality::Reset(int newSteps) {
    steps = std::clamp(newSteps, 0, kMostSteps);
    cost.fill(kAssumedStepCost);
    measuringCost = false;
    StepTo(0);
}

void AdaptiveQuality::Forget() {
    measuringCost = false;
    StepTo(step);
}

void AdaptiveQuality::NoteFrame(double busySeconds, double budgetSeconds) {
    if (budgetSeconds <= 0.0 || busySeconds < 0.0) {
        return;
    }
    // A frame that fits is paced out to its budget; one that does not lasts as long as it is
    // busy, but weighs no more than kLongestLoad budgets, so that a hitch is not a second.
    const double load = std::min(busySeconds / budgetSeconds, kLongestLoad);
    const double seconds = std::max(load, 1.0) * budgetSeconds;
    Remember({load, seconds});
    if (secondsAtStep < kMissSeconds) {
        return;
    }
    const double lastSecond = Load();
    if (measuringCost) {
        cost[static_cast<std::size_t>(step - 1)] =
            std::clamp(loadBeforeDown / std::max(lastSecond, 1e-6), kLeastStepCost, kMostStepCost);
        measuringCost = false;
    }
    if (Missing() && step < steps) {
        loadBeforeDown = lastSecond;
        StepTo(step + 1);
        measuringCost = true;
        return;
    }
    const bool room = step > 0 && LoadOneStepUp() <= kHeadroomLoad;
    roomSeconds = room ? roomSeconds + seconds : 0.0;
    if (roomSeconds >= kHeadroomSeconds) {
        StepTo(step - 1);
    }
}

double AdaptiveQuality::Load() const {
    double load = 0.0;
    double covered = 0.0;
    for (const Frame& frame : frames) {
        load += frame.load * frame.seconds;
        covered += frame.seconds;
    }
    return covered > 0.0 ? load / covered : 0.0;
}

double AdaptiveQuality::HeldShare() const {
    double budgets = 0.0;
    double covered = 0.0;
    for (const Frame& frame : frames) {
        budgets += frame.seconds / std::max(frame.load, 1.0);
        covered += frame.seconds;
    }
    return covered > 0.0 ? budgets / covered : 1.0;
}

double AdaptiveQuality::LoadOneStepUp() const {
    return step == 0 ? Load() : Load() * cost[static_cast<std::size_t>(step - 1)];
}

// Keeps the frames of the last second.
void AdaptiveQuality::Remember(Frame frame) {
    frames.push_back(frame);
    framesSeconds += frame.seconds;
    secondsAtStep += frame.seconds;
    while (framesSeconds - frames.front().seconds >= kMissSeconds) {
        framesSeconds -= frames.front().seconds;
        frames.pop_front();
    }
}

void AdaptiveQuality::StepTo(int newStep) {
    step = newStep;
    secondsAtStep = 0.0;
    roomSeconds = 0.0;
    framesSeconds = 0.0;
    frames.clear();
}

}  // namespace fw
