#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace fw {

class PreferenceStore;

// The stores a random player starts from, built in memory: a fresh install, a campaign half
// played, one near its end, a wallet near the 32-bit limit, and one deep in debt.
class MonkeyStores {
  public:
    enum class Shape { Fresh, MidCampaign, NearEnd, Rich, InDebt };
    static constexpr std::array<Shape, 5> kShapes{Shape::Fresh, Shape::MidCampaign, Shape::NearEnd,
                                                  Shape::Rich, Shape::InDebt};

    static std::string_view Name(Shape shape);
    static std::optional<Shape> Named(std::string_view name);
    // Writes the shape's keys into an empty store.
    static void Fill(Shape shape, PreferenceStore& prefs);

  private:
    // Every level of the missions before mission, and of mission up to level (chores too once
    // level is past the chores).
    static void CompleteUpTo(PreferenceStore& prefs, int mission, int level);
    static void Settle(PreferenceStore& prefs);
};

}  // namespace fw
