#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string_view>

namespace fw {

class SpriteBatch;

// The interface's icons, drawn from shapes in the palette's colours: a sprite named "Icon"
// and a word (IconCoin, IconXp, IconLock, IconTick, IconPause, IconCamera, IconSettings,
// IconSound, IconWheat, IconRice, IconSunflower, IconOnions, IconCotton, IconHand pointing up,
// IconHandDown, IconLogo, the game's badge, and one for each farm chore: IconCow, IconLogs,
// IconGrain, IconSheep, IconBucket, IconMilkCan, IconEggs, IconFuel, IconTyre, IconWash) paints
// that icon,
// square and centred in its rectangle. All share one chunky stroke and round ends, so they
// read at 24 dp. An unknown word paints nothing.
class IconPainter {
  public:
    IconPainter(SpriteBatch& batch, glm::vec4 rect, glm::vec4 tint);

    // False when the name is no icon this painter knows.
    bool Paint(std::string_view spriteName);

  private:
    // Shapes in the icon's own square, from -1 (left, bottom) to 1 (right, top).
    glm::vec2 At(glm::vec2 p) const;
    void Disc(glm::vec2 centre, float radius, glm::vec4 color);
    void Oval(glm::vec2 centre, glm::vec2 radii, glm::vec4 color);
    // The lower half of a disc.
    void LowerHalf(glm::vec2 centre, float radius, glm::vec4 color);
    void Box(glm::vec2 lo, glm::vec2 hi, glm::vec4 color);
    void Rounded(glm::vec2 lo, glm::vec2 hi, float radius, glm::vec4 color);
    void Stroke(glm::vec2 from, glm::vec2 to, float width, glm::vec4 color);
    void Triangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec4 color);
    glm::vec4 Tinted(glm::vec4 color) const;

    void Coin();
    void Xp();
    void Lock();
    void Tick();
    void Pause();
    void Camera();
    void Settings();
    void Sound();
    void Wheat();
    void Rice();
    void Sunflower();
    void Onions();
    void Cotton();
    void Logo();
    void HandUp();
    void HandDown();
    void Hand(float up);
    void Goal();
    void Cow();
    void Logs();
    void Grain();
    void Sheep();
    void Bucket();
    void MilkCan();
    void Eggs();
    void Fuel();
    void Tyre();
    void Wash();

    SpriteBatch& batch;
    glm::vec2 centre;
    float half;  // half the side of the icon's square, in pixels
    glm::vec4 tint;
};

}  // namespace fw
