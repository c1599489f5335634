#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/prefs/SqlitePreferenceStore.h"
#include "play/PlayLedger.h"
#include "state/GhostRecording.h"
#include "state/PlayRecords.h"
#include "state/StringData.h"
#include "support/TempFolder.h"

extern char** environ;

namespace fw {
namespace {

// One run of the real program on a store file, its stdout read line by line through a pipe.
class AutoplayProcess {
  public:
    explicit AutoplayProcess(const std::filesystem::path& prefs) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        std::vector<std::string> args{FURROWICK_BINARY, "--headless", "--autoplay", "--prefs",
                                      prefs.string()};
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        argv.push_back(nullptr);
        if (posix_spawn(&pid, FURROWICK_BINARY, &actions, nullptr, argv.data(), environ) != 0) {
            pid = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        out = ends[0];
    }
    ~AutoplayProcess() {
        Kill();
        close(out);
    }
    AutoplayProcess(const AutoplayProcess&) = delete;
    AutoplayProcess& operator=(const AutoplayProcess&) = delete;

    bool Started() const { return pid > 0 && out >= 0; }

    // The next whole line the program printed; nothing once its stdout has closed.
    std::optional<std::string> ReadLine() {
        for (;;) {
            if (auto line = TakeLine()) {
                return line;
            }
            if (!ReadChunk()) {
                return std::nullopt;
            }
        }
    }
    // A whole line already read, if there is one.
    std::optional<std::string> TakeLine() {
        const auto end = pending.find('\n');
        if (end == std::string::npos) {
            return std::nullopt;
        }
        std::string line = pending.substr(0, end);
        pending.erase(0, end + 1);
        return line;
    }

    // Blocks until the store's write-ahead log has been written to `writes` more times, so that
    // a kill lands in the middle of the game's own writes; false when the program ended first.
    // Its output meanwhile is kept for TakeLine.
    bool AwaitStoreWrites(const std::filesystem::path& folder, int writes) {
        const int watch = inotify_init1(IN_CLOEXEC);
        if (watch < 0 || inotify_add_watch(watch, folder.c_str(), IN_MODIFY) < 0) {
            return false;
        }
        bool running = true;
        while (running && writes > 0) {
            pollfd ends[2] = {{watch, POLLIN, 0}, {out, POLLIN, 0}};
            if (poll(ends, 2, -1) < 0) {
                break;
            }
            if (ends[0].revents & POLLIN) {
                writes -= LogWrites(watch);
            }
            if (ends[1].revents & (POLLIN | POLLHUP)) {
                running = ReadChunk();
            }
        }
        close(watch);
        return running && writes <= 0;
    }

    // Kills the program the way a phone's system does: no chance to tidy up.
    void Kill() {
        if (pid <= 0) {
            return;
        }
        kill(pid, SIGKILL);
        Wait();
    }
    // The exit status once the program has ended; -1 when it did not exit by itself.
    int Wait() {
        if (pid <= 0) {
            return status;
        }
        int raw = 0;
        if (waitpid(pid, &raw, 0) == pid && WIFEXITED(raw)) {
            status = WEXITSTATUS(raw);
        }
        pid = -1;
        return status;
    }

  private:
    bool ReadChunk() {
        char chunk[4096];
        const ssize_t got = read(out, chunk, sizeof chunk);
        if (got <= 0) {
            return false;
        }
        pending.append(chunk, static_cast<std::size_t>(got));
        return true;
    }
    // How many of the pending change events are writes to the write-ahead log.
    static int LogWrites(int watch) {
        alignas(inotify_event) char events[4096];
        const ssize_t got = read(watch, events, sizeof events);
        int writes = 0;
        for (ssize_t at = 0; at < got;) {
            const auto* event = reinterpret_cast<const inotify_event*>(events + at);
            if (event->len > 0 && std::string(event->name).ends_with("-wal")) {
                ++writes;
            }
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
        return writes;
    }

    pid_t pid = -1;
    int out = -1;
    int status = -1;
    std::string pending;
};

bool IsPlayLine(const std::string& line) {
    return line.find(": completed, ") != std::string::npos;
}

std::string PlayOf(const std::string& line) {
    return line.substr(0, line.find(": completed, "));
}

TEST(AutoplayRestartTest, KilledTwiceMidCampaignTheRestartedProgramFinishesOnAConsistentStore) {
    const std::filesystem::path folder =
        furrowick::testing::MakeTempFolder("furrowick-autoplay-restart");
    ASSERT_FALSE(folder.empty());
    const std::filesystem::path path = folder / "prefs.db";
    // The kill moments are chosen by a fixed seed, the same every time: after a number of plays,
    // then in the middle of the store writes of the play after, neither at a play's start nor
    // at the campaign's edges.
    std::mt19937 seed(20261223);
    constexpr int kKills = 2;
    std::vector<std::string> played;
    const auto note = [&played](const std::string& line) {
        if (IsPlayLine(line)) {
            played.push_back(PlayOf(line));
        }
    };
    for (int run = 0; run < kKills; ++run) {
        const int plays = 2 + static_cast<int>(seed() % 12);
        const int writes = 1 + static_cast<int>(seed() % 40);
        AutoplayProcess program(path);
        ASSERT_TRUE(program.Started());
        for (int seen = 0; seen < plays;) {
            const auto line = program.ReadLine();
            ASSERT_TRUE(line.has_value()) << "the program ended before being killed";
            note(*line);
            seen += IsPlayLine(*line) ? 1 : 0;
        }
        ASSERT_TRUE(program.AwaitStoreWrites(folder, writes))
            << "the program ended before being killed";
        program.Kill();
        while (const auto line = program.TakeLine()) {
            note(*line);
        }
    }

    AutoplayProcess last(path);
    ASSERT_TRUE(last.Started());
    std::string summary;
    while (const auto line = last.ReadLine()) {
        note(*line);
        summary = *line;
    }
    EXPECT_EQ(last.Wait(), 0);
    EXPECT_NE(summary.find("campaign complete"), std::string::npos) << summary;
    // A play whose line was printed had its completion stored, so no restart plays it again.
    EXPECT_EQ(std::set<std::string>(played.begin(), played.end()).size(), played.size());
    // A kill after a play's completion was stored and before its line was printed loses that
    // line, and no more: the restart does not play it again, and only one play is between the
    // two at any moment.
    EXPECT_GE(played.size(), static_cast<std::size_t>(PlayLedger::kCampaignPlays - kKills));
    EXPECT_LE(played.size(), static_cast<std::size_t>(PlayLedger::kCampaignPlays));

    std::string error;
    const auto prefs = SqlitePreferenceStore::Open(path, {}, error);
    ASSERT_NE(prefs, nullptr) << error;
    for (int m = 1; m <= 5; ++m) {
        for (int n = 1; n <= 7; ++n) {
            EXPECT_EQ(prefs->GetInt(StringData::LevelCompletionKey(m, n)), 10 * m + n)
                << StringData::LevelCompletionKey(m, n);
        }
    }
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(prefs->GetInt(StringData::ChoreCompletionKey(n)), n)
            << StringData::ChoreCompletionKey(n);
    }
    EXPECT_FALSE(prefs->HasKey("FC"));
    // Each play's record and ghost are written before its completion, so every completed play
    // kept them through the kills.
    const PlayRecords records(*prefs);
    for (int play = 0; play < PlayLedger::kCampaignPlays; ++play) {
        const bool chore = play >= 5 * 7;
        const PlayRecords::Play which =
            chore ? PlayRecords::Play{(play - 35) / 2 + 1, 0, play - 35 + 1}
                  : PlayRecords::Play{play / 7 + 1, play % 7 + 1, 0};
        SCOPED_TRACE(PlayRecords::StarsKey(which));
        EXPECT_GE(records.BestStars(which), 1);
        EXPECT_TRUE(records.BestTime(which));
        const auto ghost =
            GhostRecording::Decode(prefs->GetRecording(PlayRecords::GhostKey(which)));
        ASSERT_TRUE(ghost);
        EXPECT_NEAR(ghost->Duration(), *records.BestTime(which), 0.5f);
    }
    // No kill left the file unreadable: the store was never set aside for a fresh one.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().string().find(".unreadable"), std::string::npos) << entry.path();
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace fw
