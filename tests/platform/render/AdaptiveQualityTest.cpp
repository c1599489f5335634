#include "platform/render/AdaptiveQuality.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace fw {
namespace {

constexpr double kBudget = 1.0 / 30.0;
constexpr int kSteps = 4;

// What a frame keeps the machine busy for, in budgets, given the time so far and the step the
// rule is at: the scripted stand-in for a renderer on a machine whose load comes and goes.
using Source = std::function<double(double seconds, int step)>;

// Seeded noise around a cost per step: uniform, up to `spread` of the cost either way.
Source Noisy(std::vector<double> costByStep, double spread, std::uint32_t seed) {
    auto random = std::make_shared<std::mt19937>(seed);
    return [costByStep, spread, random](double, int step) {
        const double u = static_cast<double>((*random)()) / 4294967295.0 * 2.0 - 1.0;
        const std::size_t s = std::min(static_cast<std::size_t>(step), costByStep.size() - 1);
        return costByStep[s] * (1.0 + spread * u);
    };
}

struct Change {
    double seconds;
    int step;
};

// Feeds frames from the source for a number of seconds and lists every change of step. The
// frames are paced by a loop that never makes up a late frame, the harshest there is (as with
// vsync, a frame past its beat loses what it overran): each ends on a steady beat a budget after
// the one before, or when it is done if it ran past its beat, and every wait for the beat wakes
// `lateBy` budgets after it.
class Script {
  public:
    explicit Script(Source source, double lateBy = 0.0)
        : source(std::move(source)), lateBy(lateBy * kBudget) {}

    void RunFor(double seconds) {
        const double end = now + seconds;
        while (now < end) {
            const double busy = source(now, rule.Step()) * kBudget;
            const double done = now + busy;
            beat += kBudget;
            const double frameEnd = done >= beat ? done : beat + lateBy;
            beat = std::max(beat, done);
            const int before = rule.Step();
            rule.NoteFrame(busy, frameEnd - now, kBudget);
            now = frameEnd;
            if (rule.Step() != before) {
                changes.push_back({now, rule.Step()});
            }
        }
    }
    int Step() const { return rule.Step(); }
    // Times the rule turned round: a step up after a step down, or the other way.
    int Reversals() const {
        int reversals = 0;
        for (std::size_t i = 1; i < changes.size(); ++i) {
            const int previous = i >= 2 ? changes[i - 2].step : 0;
            const bool wentDown = changes[i - 1].step > previous;
            const bool goesDown = changes[i].step > changes[i - 1].step;
            reversals += wentDown != goesDown ? 1 : 0;
        }
        return reversals;
    }

    AdaptiveQuality rule{kSteps};
    std::vector<Change> changes;
    double now = 0.0;

  private:
    Source source;
    double lateBy;
    double beat = 0.0;
};

TEST(AdaptiveQualityTest, StepsDownOnlyAfterASecondOfMisses) {
    struct Case {
        std::string name;
        Source source;
        double seconds;
        int step;
        double lateBy = 0.0;
    };
    const std::vector<Case> cases = {
        {"just under a second of misses", [](double, int) { return 1.2; }, 0.95, 0},
        {"a second of misses", [](double, int) { return 1.2; }, 1.1, 1},
        {"every step missed, a second each", [](double, int) { return 1.2; }, 4.5, 4},
        // Frames three budgets long, counted at two each: its first second takes 1.5 s, and
        // three steps, each thought to save a third, make it fit.
        {"three times over: three steps at once", [](double, int) { return 3.0; }, 1.6, 3},
        {"never below the last step", [](double, int) { return 3.0; }, 60.0, kSteps},
        {"frames that fit", [](double, int) { return 0.95; }, 30.0, 0},
        // Under the budget on average, but every other frame a fifth over it: 91 % of the frame
        // rate.
        {"every other frame missed",
         [](double t, int step) {
             return step > 0 ? 0.5 : (static_cast<int>(t * 30.0) % 2 ? 1.2 : 0.5);
         },
         10.0, 1},
        // Half a second of one frame, then frames with room: a hitch, not a slow machine.
        {"one long hitch", [](double t, int) { return t > 2.0 && t < 2.1 ? 15.0 : 0.7; }, 10.0, 0},
        // The loop's waits wake late; frames with room for the lateness still keep the beat.
        {"woken late, with room to make it up", [](double, int) { return 0.7; }, 30.0, 0, 0.2},
        // Without that room every other frame runs past its beat: 91 % of the frame rate. The
        // step below has the room.
        {"woken late, without room", [](double, int step) { return step == 0 ? 0.9 : 0.6; }, 10.0,
         1, 0.3},
    };
    for (const Case& c : cases) {
        Script script(c.source, c.lateBy);
        script.RunFor(c.seconds);
        EXPECT_EQ(script.Step(), c.step) << c.name;
    }
}

TEST(AdaptiveQualityTest, StepsBackUpOnlyAfterSustainedRoom) {
    // Full quality misses its budget on a busy machine; one step down fits. The machine quiets
    // down from 10 s on, for good or for only three seconds.
    const auto source = [](double quietFrom, double quietUntil) {
        return [=](double t, int step) {
            const double cost = step == 0 ? 1.3 : 0.85;
            return t >= quietFrom && t < quietUntil ? cost * 0.5 : cost;
        };
    };
    Script lasting(source(10.0, 1e9));
    lasting.RunFor(10.0);
    ASSERT_EQ(lasting.Step(), 1);
    lasting.RunFor(4.0);
    EXPECT_EQ(lasting.Step(), 1) << "up before four seconds of room";
    lasting.RunFor(1.5);
    EXPECT_EQ(lasting.Step(), 0) << "still down after five seconds of room";

    Script brief(source(10.0, 13.0));
    brief.RunFor(60.0);
    EXPECT_EQ(brief.Step(), 1) << "three quiet seconds took it back up";
    EXPECT_EQ(brief.changes.size(), 1u);
}

// Outside load that comes and goes: full quality misses while it is there, one step down
// fits; without it both have room. `loaded` lists the spans of seconds it is there.
Source ComingAndGoing(std::vector<std::pair<double, double>> loaded) {
    return [loaded](double t, int step) {
        const bool busy = std::any_of(loaded.begin(), loaded.end(), [t](const auto& span) {
            return t >= span.first && t < span.second;
        });
        const double cost = step == 0 ? 1.3 : 0.85;
        return busy ? cost : cost * 0.58;
    };
}

// Loaded for ten seconds of every twenty, up to `until`.
std::vector<std::pair<double, double>> EveryTwenty(double until) {
    std::vector<std::pair<double, double>> spans;
    for (double t = 0.0; t < until; t += 20.0) {
        spans.emplace_back(t, t + 10.0);
    }
    return spans;
}

// Each step up that had to be given back makes the next try at it wait twice as long; a step
// up that holds long enough to settle makes the next wait the shortest again.
TEST(AdaptiveQualityTest, WaitsLongerEachTimeAStepUpIsGivenBack) {
    struct Case {
        std::string name;
        Source source;
        std::vector<Change> expected;  // the step at each of these times
    };
    const std::vector<Case> cases = {
        {"load every twenty seconds",
         ComingAndGoing(EveryTwenty(1000.0)),
         {{9.0, 1}, {15.5, 0}, {25.0, 1}, {36.0, 1}, {39.5, 0}, {45.0, 1}, {300.0, 1}}},
        {"quiet at last, after the load came and went",
         ComingAndGoing(EveryTwenty(60.0)),
         {{45.0, 1}, {65.0, 1}, {68.0, 0}, {300.0, 0}}},
        {"a step up that settled waits the least next time",
         ComingAndGoing({{0.0, 10.0}, {20.0, 30.0}, {100.0, 110.0}}),
         {{39.5, 0}, {105.0, 1}, {114.0, 1}, {115.5, 0}}},
        {"a step up given back before it settled",
         ComingAndGoing({{0.0, 10.0}, {20.0, 30.0}, {60.0, 70.0}}),
         {{39.5, 0}, {65.0, 1}, {79.0, 1}, {87.5, 0}}},
    };
    for (const Case& c : cases) {
        Script script(c.source);
        for (const Change& at : c.expected) {
            script.RunFor(at.seconds - script.now);
            EXPECT_EQ(script.Step(), at.step) << c.name << ", at " << at.seconds << " s";
        }
    }
}

TEST(AdaptiveQualityTest, NeverFlipsBackAndForthOnANoisySource) {
    struct Case {
        std::string name;
        std::vector<double> costByStep;
        double spread;
        int step;
        double lateBy = 0.0;
    };
    const std::vector<Case> cases = {
        // The step below has plenty of room by itself, but the step above would still miss.
        {"the step above misses by a tenth", {1.1, 0.5}, 0.4, 1},
        {"hovering just under the budget", {0.95}, 0.4, -1},
        {"well over, step after step", {1.9, 1.5, 1.2, 0.8, 0.7}, 0.3, 3},
        {"noisy but roomy", {0.6}, 0.5, 0},
        // Missing at the last step only because the loop wakes late: a light load there is no
        // room for the step above.
        {"woken too late at every step", {0.7, 0.6, 0.55, 0.5}, 0.1, kSteps, 0.7},
        // Light enough for the headroom rule, but too little room for the loop's late wake-ups;
        // the step below has it.
        {"frames lost only at the step above", {0.75, 0.55}, 0.05, 1, 0.4},
    };
    for (const Case& c : cases) {
        for (const std::uint32_t seed : {1u, 2u, 3u}) {
            Script script(Noisy(c.costByStep, c.spread, seed), c.lateBy);
            script.RunFor(300.0);
            EXPECT_EQ(script.Reversals(), 0) << c.name << ", seed " << seed;
            if (c.step >= 0) {
                EXPECT_EQ(script.Step(), c.step) << c.name << ", seed " << seed;
            }
        }
    }
}

TEST(AdaptiveQualityTest, FramesWithoutATargetChangeNothing) {
    AdaptiveQuality rule(kSteps);
    for (int i = 0; i < 600; ++i) {
        rule.NoteFrame(0.5, 0.5, 0.0);
    }
    EXPECT_EQ(rule.Step(), 0);
}

}  // namespace
}  // namespace fw
