#include "platform/render/AdaptiveQuality.h"

#include <algorithm>
#include <cmath>

namespace fw {

void AdaptiveQuality::Reset(int newSteps) {
    steps = std::clamp(newSteps, 0, kMostSteps);
    cost.fill(kAssumedStepCost);
    wait.fill(kHeadroomSeconds);
    trying = false;
    stepsDown = 0;
    lastReason = Reason::None;
    StepTo(0);
}

// Misses against a new budget say nothing of the step last tried.
void AdaptiveQuality::Forget() {
    stepsDown = 0;
    trying = false;
    StepTo(step);
}

void AdaptiveQuality::NoteFrame(double busySeconds, double frameSeconds, double budgetSeconds) {
    if (budgetSeconds <= 0.0 || busySeconds < 0.0) {
        return;
    }
    // A frame lasts at least as long as it was busy, but weighs no more than kLongestFrame
    // budgets, so that a hitch is not a second.
    const double load = std::min(busySeconds / budgetSeconds, kLongestLoad);
    const double seconds =
        std::min(std::max(frameSeconds, busySeconds), kLongestFrame * budgetSeconds);
    Remember({load, seconds, budgetSeconds});
    if (secondsAtStep < kMissSeconds) {
        return;
    }
    const double lastSecond = Load();
    LearnCost(lastSecond);
    if (Missing() && step < steps) {
        StepDown(lastSecond);
        return;
    }
    if (trying && secondsAtStep >= kSettledSeconds) {
        trying = false;
        wait[static_cast<std::size_t>(step)] = kHeadroomSeconds;
    }
    // A second that missed at the last step leaves no room, however light its load: its
    // frames were lost to a machine that woke the loop late.
    const bool room = step > 0 && !Missing() && LoadOneStepUp() <= kHeadroomLoad;
    roomSeconds = room ? roomSeconds + seconds : 0.0;
    if (roomSeconds >= UpWait()) {
        lastReason = Reason::Room;
        StepTo(step - 1);
        trying = true;
    }
}

void AdaptiveQuality::StepDown(double load) {
    lastReason = load > 1.0 ? Reason::OverBudget : Reason::RateShort;
    if (trying) {
        double& again = wait[static_cast<std::size_t>(step)];
        again = std::min(again * 2.0, kLongestWait);
    }
    trying = false;
    // A second that lost frames was as good as that much over budget, however light its
    // load: the step below is learnt to save at least that, so the way back up stays shut.
    loadBeforeDown = std::max(load, 1.0 / HeldShare());
    stepsDown = StepsToFit(loadBeforeDown);
    StepTo(step + stepsDown);
}

double AdaptiveQuality::UpWait() const {
    return step > 0 ? wait[static_cast<std::size_t>(step - 1)] : kHeadroomSeconds;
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

// Frames that make up for one that ended late may be shorter than their budget, but the
// rate held is never more than the target.
double AdaptiveQuality::HeldShare() const {
    double budgets = 0.0;
    double covered = 0.0;
    for (const Frame& frame : frames) {
        budgets += frame.budget;
        covered += frame.seconds;
    }
    return covered > 0.0 ? std::min(budgets / covered, 1.0) : 1.0;
}

double AdaptiveQuality::LoadOneStepUp() const {
    return step == 0 ? Load() : Load() * cost[static_cast<std::size_t>(step - 1)];
}

// The fewest steps down after which this load would fit, by what each is known or assumed to
// save; at least one, and no further than the last step.
int AdaptiveQuality::StepsToFit(double load) const {
    int down = 1;
    double expected = load / cost[static_cast<std::size_t>(step)];
    while (expected > 1.0 && step + down < steps) {
        expected /= cost[static_cast<std::size_t>(step + down)];
        ++down;
    }
    return down;
}

// Once the step reached by the last step down is measured, each step taken shares what they
// saved together.
void AdaptiveQuality::LearnCost(double load) {
    if (stepsDown == 0) {
        return;
    }
    const double saved = loadBeforeDown / std::max(load, 1e-6);
    const double each = std::pow(saved, 1.0 / stepsDown);
    for (int s = step - stepsDown; s < step; ++s) {
        cost[static_cast<std::size_t>(s)] = std::clamp(each, kLeastStepCost, kMostStepCost);
    }
    stepsDown = 0;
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
