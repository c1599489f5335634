#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Engine.h"
#include "play/AutoplayPlay.h"
#include "play/PlayLedger.h"
#include "play/PlayedGame.h"
#include "state/StringData.h"

namespace fw {

// Works the autoplay's play of a level a frame at a time, each frame of delta seconds, until the
// level is completed, the game has left the play's scene (the play dies with it) or mostFrames
// have run; beforeFrame(i) runs before each frame and afterFrame() after it. True when the level
// was completed; otherwise a failure says where the play stood.
inline bool PlayLevelToItsEnd(PlayedGame& game, AutoplayPlay& play, PlayLedger::Play level,
                              int mostFrames, float delta,
                              const std::function<void(int)>& beforeFrame = {},
                              const std::function<void()>& afterFrame = {}) {
    const std::string done = StringData::LevelCompletionKey(level.mission, level.level);
    const auto playing = [&game] { return game.GetEngine().LoadedSceneName() == "gameplay"; };
    for (int i = 0; i < mostFrames && !game.Prefs().HasKey(done) && playing(); ++i) {
        if (beforeFrame) {
            beforeFrame(i);
        }
        play.Tick();
        if (!game.Advance(delta)) {
            ADD_FAILURE() << "the window closed";
            return false;
        }
        if (afterFrame) {
            afterFrame();
        }
    }
    if (game.Prefs().HasKey(done)) {
        return true;
    }
    ADD_FAILURE() << (playing()
                          ? play.Describe()
                          : "the game left the play for " + game.GetEngine().LoadedSceneName());
    return false;
}

}  // namespace fw
