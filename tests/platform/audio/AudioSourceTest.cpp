/*
 * Checks how audio sources play, hold, stop and reach the backend, by stepping a headless game
 * whose scene has two sources with one-second clips. Play gives a source a voice, each frame of
 * 1/64 s moves its position on, and the audio system hands the current voices to the output, if
 * one is set. The tests read positions from the sources and volumes, pitch and held flags from a
 * recording output. The last test follows the system's list of sources as objects come and go.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/ClipSynth.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "play/HeadlessGame.h"

namespace fw {
namespace {

// Keeps what the audio system last handed to the backend.
class RecordingOutput : public AudioOutput {
  public:
    // Copies the list, and replaces it on each call, so a test sees the latest frame and a stopped
    // voice drops out.
    void Mix(const std::vector<AudioVoice>& voices) override { last = voices; }
    std::vector<AudioVoice> last;
};

class AudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Engine& engine = game.GetEngine();
        audio = engine.System<AudioSystem>();
        // The audio system is added just when the engine lacks one, and before Boot, so it is
        // there when the scene creates its sources.
        if (!audio) {
            audio = &engine.AddSystem(std::make_unique<AudioSystem>(engine));
        }
        scenes.Register("s", [](Scene& scene) {
            GameObject& speakers = scene.CreateObject("Speakers");
            for (const char* name : {"Music", "Cue"}) {
                scene.CreateObject(name, &speakers)
                    .AddComponent<AudioSource>(
                        ClipSynth::Clip(name, ClipSynth::Tone(440.0f, 1.0f)));
            }
        });
        ASSERT_TRUE(game.Boot("s"));
        music = game.Find("Speakers/Music")->GetComponent<AudioSource>();
        cue = game.Find("Speakers/Cue")->GetComponent<AudioSource>();
    }

    SceneRegistry scenes;
    HeadlessGame game{scenes};
    AudioSystem* audio = nullptr;
    AudioSource* music = nullptr;
    AudioSource* cue = nullptr;
};

TEST_F(AudioSourceTest, OneShotEndsAtClipLengthAndLoopWraps) {
    music->loop = true;
    music->Play();
    cue->Play();
    game.Step(63);
    EXPECT_TRUE(cue->IsPlaying());
    EXPECT_FLOAT_EQ(cue->Time(), 63.0f / 64.0f);
    game.Step();
    EXPECT_FALSE(cue->IsPlaying());
    // A finished one-shot goes back to position 0 and gives up its voice; an id of 0 means it has
    // none.
    EXPECT_EQ(cue->Time(), 0.0f);
    EXPECT_EQ(cue->VoiceId(), 0u);
    game.Step(16);
    EXPECT_TRUE(music->IsPlaying());
    // The loop has run 80 frames, or 1.25 s, which wraps round the one-second clip to 0.25 s.
    EXPECT_FLOAT_EQ(music->Time(), 0.25f);
}

TEST_F(AudioSourceTest, PlaysInRealTimeWhileGameTimeIsFrozen) {
    game.GetEngine().GetTime().SetTimeScale(0.0f);
    cue->Play();
    game.Step(32);
    EXPECT_FLOAT_EQ(cue->Time(), 0.5f);
}

TEST_F(AudioSourceTest, PitchSetsHowFastTheClipRunsAndReachesTheBackend) {
    RecordingOutput output;
    audio->SetOutput(&output);
    struct Case {
        float asked;
        float kept;
    };
    // The first two pitches are kept as asked and the others are held at the limits. The lowest
    // comes last because the NaN check below expects that pitch to be still in place.
    for (const Case c : {Case{2.0f, 2.0f}, Case{0.5f, 0.5f}, Case{10.0f, AudioSource::kMaxPitch},
                         Case{0.0f, AudioSource::kMinPitch}}) {
        cue->SetPitch(c.asked);
        EXPECT_EQ(cue->Pitch(), c.kept);
        cue->Play();
        game.Step(4);
        // Pitch scales the position: 4 frames at pitch 2 give 4 / 64 * 2 = 0.125 s. Play restarts
        // the clip in each pass, so positions do not add up.
        EXPECT_FLOAT_EQ(cue->Time(), 4.0f / 64.0f * c.kept) << c.asked;
        ASSERT_EQ(output.last.size(), 1u);
        EXPECT_EQ(output.last[0].pitch, c.kept);
    }
    cue->SetPitch(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(cue->Pitch(), AudioSource::kMinPitch) << "a NaN keeps the pitch it had";
    // The output is local to the test while the audio system belongs to the fixture, so the
    // pointer is cleared before the output is destroyed.
    audio->SetOutput(nullptr);
}

TEST_F(AudioSourceTest, PlayAgainRestartsFromTheBeginningAsANewVoice) {
    cue->Play();
    game.Step(32);
    const auto firstVoice = cue->VoiceId();
    cue->Play();
    EXPECT_EQ(cue->Time(), 0.0f);
    EXPECT_NE(cue->VoiceId(), firstVoice);
    // Had the second Play carried on from 0.5 s, the clip would have ended after 32 more frames;
    // 63 frames later it still plays.
    game.Step(63);
    EXPECT_TRUE(cue->IsPlaying());
}

TEST_F(AudioSourceTest, ListenerPauseHoldsEverySourceButThoseMarkedToPlayThrough) {
    music->ignoreListenerPause = true;
    music->loop = true;
    music->Play();
    cue->Play();
    game.Step(16);
    audio->SetPaused(true);
    game.Step(16);
    EXPECT_FLOAT_EQ(music->Time(), 0.5f);
    EXPECT_FLOAT_EQ(cue->Time(), 0.25f);
    // A source held by the listener still counts as playing, though it is not audible. Its own
    // Pause is different: there IsPlaying turns false and IsPaused true.
    EXPECT_TRUE(cue->IsPlaying());
    EXPECT_TRUE(cue->IsHeld());
    EXPECT_FALSE(cue->IsAudible());
    EXPECT_TRUE(music->IsAudible());

    // A cue started during the pause waits at its start, then sounds once the pause lifts.
    cue->Play();
    game.Step(16);
    EXPECT_EQ(cue->Time(), 0.0f);
    audio->SetPaused(false);
    game.Step(16);
    EXPECT_FLOAT_EQ(cue->Time(), 0.25f);
    EXPECT_TRUE(cue->IsAudible());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionUntilUnPause) {
    cue->Play();
    game.Step(16);
    cue->Pause();
    game.Step(16);
    EXPECT_FALSE(cue->IsPlaying());
    EXPECT_TRUE(cue->IsPaused());
    EXPECT_FLOAT_EQ(cue->Time(), 0.25f);
    cue->UnPause();
    game.Step(16);
    EXPECT_FLOAT_EQ(cue->Time(), 0.5f);
}

TEST_F(AudioSourceTest, SwitchedOffOrHiddenSourceIsSilent) {
    cue->Play();
    game.Step(8);
    cue->SetEnabled(false);
    EXPECT_FALSE(cue->IsPlaying());
    // Play on a source that is switched off is ignored and leaves no voice behind.
    cue->Play();
    game.Step(8);
    EXPECT_FALSE(cue->IsPlaying());
    EXPECT_TRUE(audio->Voices().empty());

    // Switching back on plays from the start only when the source plays on awake.
    cue->SetEnabled(true);
    EXPECT_FALSE(cue->IsPlaying());
    cue->SetEnabled(false);
    cue->playOnAwake = true;
    cue->SetEnabled(true);
    EXPECT_TRUE(cue->IsPlaying());
    EXPECT_EQ(cue->Time(), 0.0f);

    music->Play();
    // Hiding the parent silences both children and takes them off the system's list of sources.
    game.Find("Speakers")->SetActive(false);
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_FALSE(cue->IsPlaying());
    EXPECT_TRUE(audio->Sources().empty());
}

TEST_F(AudioSourceTest, BackendHearsEachVoiceAtSourceTimesMasterVolume) {
    RecordingOutput output;
    audio->SetOutput(&output);
    audio->SetMasterVolume(0.5f);
    music->SetVolume(1.5f);
    EXPECT_EQ(music->Volume(), 1.0f);
    cue->SetVolume(0.4f);
    music->loop = true;
    music->Play();
    cue->Play();
    game.Step();
    ASSERT_EQ(output.last.size(), 2u);
    EXPECT_EQ(output.last[0].id, music->VoiceId());
    EXPECT_TRUE(output.last[0].loop);
    // The volume of 1.5 was held at 1, so the backend gets 1 * 0.5 = 0.5 for the music and 0.4 *
    // 0.5 = 0.2 for the cue.
    EXPECT_FLOAT_EQ(output.last[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(output.last[1].volume, 0.2f);
    EXPECT_FLOAT_EQ(output.last[1].time, 1.0f / 64.0f);

    cue->mute = true;
    cue->SetVolume(-1.0f);
    EXPECT_EQ(cue->Volume(), 0.0f);
    audio->SetPaused(true);
    game.Step();
    // A silent voice is still handed over, at volume 0, and a held one is marked as held; Stop is
    // what takes a voice off the list.
    EXPECT_EQ(output.last[1].volume, 0.0f);
    EXPECT_TRUE(output.last[1].held);
    EXPECT_TRUE(output.last[0].held);

    cue->Stop();
    game.Step();
    ASSERT_EQ(output.last.size(), 1u);
    EXPECT_EQ(output.last[0].id, music->VoiceId());
    audio->SetOutput(nullptr);
}

// Radios of two sources each come and go; after every frame the listener holds exactly the
// sources of the radios still standing, in the order they were switched on.
TEST_F(AudioSourceTest, DestroyingAnObjectTakesOnlyItsOwnSources) {
    struct Change {
        bool create;
        const char* radio;
    };
    const std::vector<Change> changes = {
        {true, "A"},  {true, "B"},  {true, "C"},  {true, "D"},  {false, "B"},
        {true, "B"},  {false, "A"}, {false, "C"}, {false, "D"}, {true, "A"},
        {false, "B"}, {true, "C"},  {false, "A"}, {true, "A"},  {true, "B"},
    };
    Scene& scene = game.GetEngine().ActiveScene();
    // The two sources of the scene carry an empty name, which no change uses, so they are never
    // erased and stay at the front.
    std::vector<std::pair<std::string, AudioSource*>> standing = {{"", music}, {"", cue}};
    for (const Change& change : changes) {
        SCOPED_TRACE(std::string(change.create ? "create " : "destroy ") + change.radio);
        if (change.create) {
            GameObject& radio = scene.CreateObject(change.radio);
            for (const char* channel : {"Left", "Right"}) {
                AudioSource& source = radio.AddComponent<AudioSource>(
                    ClipSynth::Clip(channel, ClipSynth::Tone(220.0f, 1.0f)));
                standing.emplace_back(change.radio, &source);
            }
        } else {
            game.GetEngine().Destroy(*game.Find(change.radio));
            // Erasing keeps the order of the rest, and a radio created again joins at the end:
            // after B goes and returns, the order is A, C, D, B.
            std::erase_if(standing, [&](const auto& entry) { return entry.first == change.radio; });
        }
        // The step lets the destruction take effect before the lists are compared.
        game.Step();
        std::vector<AudioSource*> expected;
        for (const auto& entry : standing) {
            expected.push_back(entry.second);
        }
        EXPECT_EQ(audio->Sources(), expected);
    }
}

}  // namespace
}  // namespace fw
