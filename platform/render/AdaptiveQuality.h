#pragma once

#include <array>
#include <deque>

namespace fw {

// Decides when the picture should give up a step of its cost and when it may take one back,
// from how long each frame kept the machine busy against the frame's budget. Knows nothing of
// what a step is; the quality settings say what each one gives up.
//
// It steps down once the frames have missed their budget for a second on average, so a
// single hitch (a scene load, a hiccup of the machine) changes nothing; as many steps at once
// as what it knows or assumes of their savings says the frame needs to fit, so a machine far
// too slow for the top reaches a step it can hold in a few seconds. It steps up only after
// several seconds in which every last second left room for the step above: it learns what
// each step saves when it takes it, and goes back up only while the frame would fit even at
// that cost, with room to spare. A machine that cannot hold the step above therefore never
// flips back and forth. Each time a step up had to be given back before it settled, the next
// try at that step waits twice as long, so a machine whose load keeps coming and going is not
// dragged through a second of misses every few seconds; a step held long enough to settle
// waits the least again.
class AdaptiveQuality {
  public:
    static constexpr int kMostSteps = 8;
    // Seconds of misses that take a step down.
    static constexpr double kMissSeconds = 1.0;
    // Seconds of room, without a break, that take a step back up...
    static constexpr double kHeadroomSeconds = 4.0;
    // ...doubled for each time that step had to be given back, up to this many...
    static constexpr double kLongestWait = 64.0;
    // ...until a step up holds this long: the load that took it back has gone.
    static constexpr double kSettledSeconds = 30.0;
    // A step back up must leave this much of the budget in use at most.
    static constexpr double kHeadroomLoad = 0.8;
    // What a step is thought to save before it was ever taken: the frame costs this many
    // times more above it.
    static constexpr double kAssumedStepCost = 1.5;
    static constexpr double kLeastStepCost = 1.05;
    static constexpr double kMostStepCost = 4.0;
    // A frame lasts at most this many budgets, so one very long frame (a hitch, or the loop
    // woken far too late) weighs like two slow ones...
    static constexpr double kLongestFrame = 2.0;
    // ...and its load counts at most this many, enough to tell how many steps a very slow
    // second needs.
    static constexpr double kLongestLoad = 4.0;
    // A second whose frames held less than this share of the target frame rate counts as missed
    // even when they fit on average: frames that fit wait out their budget, so every other frame
    // running over loses frames that the ones with room cannot give back.
    static constexpr double kHeldShare = 0.95;

    // Why the step last changed.
    enum class Reason { None, OverBudget, RateShort, Room };

    explicit AdaptiveQuality(int steps = 0) { Reset(steps); }

    // Back to the top with this many steps below it, forgetting everything learnt.
    void Reset(int steps);
    // Keeps the step but starts measuring afresh (after the budget itself changed).
    void Forget();

    // One frame: the seconds from its start until its picture was handed over, without any
    // wait that paces it; the seconds from its start to the next frame's, wait and late
    // wake-up included; and the seconds the frame may last. A budget of 0 or less means there
    // is no target to hold and the frame is not counted.
    void NoteFrame(double busySeconds, double frameSeconds, double budgetSeconds);

    // 0 when nothing is given up, up to Steps().
    int Step() const { return step; }
    int Steps() const { return steps; }
    // Busy time over budget, on average over the last second measured at this step.
    double Load() const;
    // The load the frame would have one step up, from what the last second costs.
    double LoadOneStepUp() const;
    // The share of the target frame rate the last second measured at this step held, from
    // how long its frames really lasted: a machine that wakes the loop late loses frames that
    // fit.
    double HeldShare() const;
    // The last second missed: over the budget on average, or short of kHeldShare of the rate.
    bool Missing() const { return Load() > 1.0 || HeldShare() < kHeldShare; }
    // Seconds measured at this step, each frame counting at most kLongestFrame budgets.
    double SecondsAtStep() const { return secondsAtStep; }
    // How long the frames have had room for the step above, without a break.
    double RoomSeconds() const { return roomSeconds; }
    // How long that room must last before the step above is taken.
    double UpWait() const;
    // The step was reached by a step up that has not yet held kSettledSeconds.
    bool Trying() const { return trying; }
    Reason LastReason() const { return lastReason; }

  private:
    struct Frame {
        double load;
        double seconds;
        double budget;
    };

    void Remember(Frame frame);
    int StepsToFit(double load) const;
    void LearnCost(double load);
    void StepTo(int newStep);
    void StepDown(double load);

    int steps = 0;
    int step = 0;
    double secondsAtStep = 0.0;
    // How long every last second has left room for the step above.
    double roomSeconds = 0.0;
    // The last second of frames at this step, newest last.
    std::deque<Frame> frames;
    double framesSeconds = 0.0;
    // How many times more the frame costs one step above each step: cost[s] is the ratio
    // between step s and step s + 1.
    std::array<double, kMostSteps> cost{};
    // The load just before the last step down and how many steps it took, to learn their cost
    // once the new step is measured.
    double loadBeforeDown = 0.0;
    int stepsDown = 0;
    // The room each step needs before it is taken again: wait[s] for the step up into s.
    std::array<double, kMostSteps> wait{};
    bool trying = false;
    Reason lastReason = Reason::None;
};

}  // namespace fw
