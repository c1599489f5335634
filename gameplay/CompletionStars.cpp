/*
 * Writes a finish's time and best time, then greys the stars and starts a routine that lights the
 * earned ones.
 */
#include "gameplay/CompletionStars.h"

#include "platform/ui/Hud.h"
#include "platform/ui/Text.h"
#include "sound/SoundManager.h"

namespace fw {

void CompletionStars::Award(const PlayRecords::Finish& finish) {
    // A routine still running from an earlier award would go on lighting stars and raising the
    // count of this one.
    StopAllRoutines();
    lit = 0;
    for (Text* star : stars) {
        if (star) {
            star->color = unlitColor;
        }
    }
    Hud::Write(timeText, "Time " + PlayRecords::TimeText(finish.seconds));
    const float best = finish.NewBest() ? finish.seconds : *finish.previousBest;
    Hud::Write(bestText, "Best " + PlayRecords::TimeText(best));
    // A first finish has no earlier time to beat, so the mark stays hidden.
    Hud::Show(newBest, finish.previousBest && finish.NewBest());
    Hud::Show(relaxedMark, finish.relaxed);
    StartRoutine(LightStars(finish.stars));
}

Routine CompletionStars::LightStars(int count) {
    for (Text* star : stars) {
        if (lit >= count) {
            break;
        }
        co_await WaitForSeconds(interval);
        if (star) {
            star->color = litColor;
        }
        ++lit;
        if (SoundManager::instance) {
            SoundManager::instance->StarClicked();
        }
    }
}

}  // namespace fw
