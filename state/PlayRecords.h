#pragma once

#include <optional>
#include <string>

namespace fw {

class PreferenceStore;

// The best of each play as the store keeps it, under keys of their own beside the campaign's:
// the most stars earned (and whether only relaxed mode earned that many) and the fastest
// finish. A store without these keys reads as no stars and no time. Also the two settings that
// shape a play: relaxed mode and the ghost of the best run.
class PlayRecords {
  public:
    // A mission level (chore 0) or a farm chore (chore 1..10).
    struct Play {
        int mission = 1;
        int level = 1;
        int chore = 0;
    };
    // What one finish did to the play's records.
    struct Finish {
        int stars = 0;
        bool relaxed = false;
        float seconds = 0.0f;
        std::optional<float> previousBest;
        bool NewBest() const { return !previousBest || seconds < *previousBest; }
    };

    explicit PlayRecords(PreferenceStore& prefs) : prefs(prefs) {}

    // "Stars15" / "StarsFC3": the most stars a normal play earned; "RelaxedStars15": the most a
    // relaxed one did; "BestTime15": the fastest finish in seconds of game time.
    static std::string StarsKey(const Play& play);
    static std::string RelaxedStarsKey(const Play& play);
    static std::string BestTimeKey(const Play& play);
    // "Ghost15": the recording of the run that set the best time.
    static std::string GhostKey(const Play& play);
    static constexpr const char* kRelaxedModeKey = "RelaxedMode";  // 1: every clock is longer
    static constexpr const char* kGhostKey = "GhostRun";           // 0: no ghost drives along

    // The most stars earned either way, 0..3; whether only relaxed mode earned that many.
    int BestStars(const Play& play) const;
    bool StarsRelaxed(const Play& play) const;
    std::optional<float> BestTime(const Play& play) const;
    // The best stars of the mission's seven levels added up.
    int MissionStars(int mission) const;

    // Keeps the finish where it beats the stored best; says what it beat.
    Finish Record(const Play& play, int stars, bool relaxed, float seconds);

    bool Relaxed() const;
    void SetRelaxed(bool on);
    bool GhostShown() const;
    void SetGhostShown(bool on);

    // "★★☆" for two of three stars.
    static std::string StarsText(int stars);
    // "1:28.4": minutes, seconds and tenths.
    static std::string TimeText(float seconds);

  private:
    static std::string Suffix(const Play& play);
    int Stored(const std::string& key) const;

    PreferenceStore& prefs;
};

}  // namespace fw
