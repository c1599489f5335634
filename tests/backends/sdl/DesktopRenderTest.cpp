#include <gtest/gtest.h>

#include <epoxy/gl.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backends/sdl/DesktopRenderer.h"
#include "backends/sdl/DesktopRunner.h"
#include "backends/sdl/DesktopSession.h"
#include "backends/sdl/GlFeatures.h"
#include "backends/sdl/GlProgram.h"
#include "backends/sdl/ShaderSources.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Palette.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/QualitySettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SurfaceStyle.h"
#include "platform/ui/Text.h"
#include "scenes/SceneCatalog.h"
#include "scenes/UiKit.h"
#include "support/ScreenEnvironment.h"
#include "support/TempFolder.h"

namespace fw {
namespace {

constexpr glm::ivec2 kWindow{640, 360};
const glm::vec3 kSky{0.53f, 0.75f, 0.92f};
const glm::vec3 kGround{0.30f, 0.62f, 0.24f};
const glm::vec3 kBox{0.85f, 0.20f, 0.15f};
// A flat sign, its front facing away from the eye and the sun on its back.
const glm::vec3 kSign{0.95f, 0.85f, 0.30f};
const glm::vec3 kSignCentre{-4.0f, 1.5f, -2.0f};
const glm::vec3 kEye{6.0f, 4.0f, -10.0f};
const glm::vec3 kTarget{0.0f, 1.0f, 0.0f};
const glm::vec3 kSunAngles{50.0f, 30.0f, 0.0f};
// The title's rectangle in window pixels from the top-left corner.
const glm::ivec4 kTitle{16, 16, 300, 60};
// A patch of ground the box shades when the sun casts shadows.
const glm::vec3 kShadedGround{1.2f, 0.0f, 1.6f};
// Colour error allowed at a sampled pixel: rounding and antialiasing at edges nearby.
constexpr float kTolerance = 0.035f;

void AddTitle(GameObject& canvas, Scene& scene);

void BuildDemo(Scene& scene) {
    GameObject& camera = scene.CreateObject("Camera");
    camera.GetTransform().SetPosition(kEye);
    camera.GetTransform().LookAt(kTarget);
    camera.AddComponent<Camera>().clearColor = glm::vec4(kSky, 1.0f);

    scene.CreateObject("Sun").GetTransform().SetLocalEulerAngles(kSunAngles);
    scene.Find("Sun")->AddComponent<Light>();

    GameObject& ground = scene.CreateObject("Ground");
    ground.GetTransform().SetLocalScale({60.0f, 1.0f, 60.0f});
    ground.AddComponent<MeshRenderer>(PrimitiveMesh::Plane,
                                      Material::Make("Grass", glm::vec4(kGround, 1.0f)));

    GameObject& box = scene.CreateObject("Box");
    box.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
    box.GetTransform().SetLocalScale({2.0f, 2.0f, 2.0f});
    box.AddComponent<MeshRenderer>(PrimitiveMesh::Box,
                                   Material::Make("Barn", glm::vec4(kBox, 1.0f)));

    GameObject& sign = scene.CreateObject("Sign");
    sign.GetTransform().SetLocalPosition(kSignCentre);
    sign.GetTransform().SetLocalScale(glm::vec3(1.5f));
    sign.AddComponent<MeshRenderer>(PrimitiveMesh::Quad,
                                    Material::Make("Sign", glm::vec4(kSign, 1.0f)));

    AddTitle(scene.CreateObject("Canvas"), scene);
}

// The demo with a dialog's dimming backdrop over it, hidden until a test shows it.
void BuildDimmedDemo(Scene& scene) {
    BuildDemo(scene);
    UiKit::DimBackdrop(*scene.Find("Canvas"), "Dim");
}

// A screen of the interface alone: a sky-blue backdrop and the title, no camera.
void BuildTitleOnly(Scene& scene) {
    GameObject& canvas = scene.CreateObject("Canvas");
    GameObject& backdrop = scene.CreateObject("Backdrop", &canvas);
    backdrop.AddComponent<RectTransform>().Stretch();
    backdrop.AddComponent<Image>().color = glm::vec4(kSky, 1.0f);
    AddTitle(canvas, scene);
}

void AddTitle(GameObject& canvas, Scene& scene) {
    canvas.AddComponent<Canvas>().referenceResolution = glm::vec2(kWindow);
    GameObject& title = scene.CreateObject("Title", &canvas);
    auto& rect = title.AddComponent<RectTransform>();
    rect.SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    rect.pivot = {0.0f, 1.0f};
    rect.anchoredPosition = {static_cast<float>(kTitle.x), -static_cast<float>(kTitle.y)};
    rect.sizeDelta = {static_cast<float>(kTitle.z), static_cast<float>(kTitle.w)};
    auto& text = title.AddComponent<Text>();
    text.text = "FURROWICK";
    text.fontSize = 40.0f;
    text.bold = true;
    text.color = {0.0f, 0.0f, 0.0f, 1.0f};
    text.alignment = TextAlignment::UpperLeft;
}

struct Picture {
    glm::ivec2 size{0};
    std::vector<std::uint8_t> rgb;  // top row first

    glm::vec3 At(int x, int yFromTop) const {
        const std::size_t i =
            (static_cast<std::size_t>(yFromTop) * static_cast<std::size_t>(size.x) +
             static_cast<std::size_t>(x)) *
            3;
        return glm::vec3(rgb[i], rgb[i + 1], rgb[i + 2]) / 255.0f;
    }
    glm::vec3 At(glm::ivec2 p) const { return At(p.x, p.y); }
};

// Where a world point lands in the window (pixels from the top-left), worked out with glm's
// own left-handed camera rather than the renderer's matrices.
glm::ivec2 ToPixel(glm::vec3 world) {
    const float aspect = static_cast<float>(kWindow.x) / static_cast<float>(kWindow.y);
    const glm::mat4 view = glm::lookAtLH(kEye, kTarget, glm::vec3(0, 1, 0));
    const glm::mat4 projection = glm::perspectiveLH_NO(glm::radians(60.0f), aspect, 0.3f, 1000.0f);
    const glm::vec4 clip = projection * view * glm::vec4(world, 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {static_cast<int>((ndc.x * 0.5f + 0.5f) * static_cast<float>(kWindow.x)),
            static_cast<int>((0.5f - ndc.y * 0.5f) * static_cast<float>(kWindow.y))};
}

// Lambert and ambient with the scene's defaults, as the sun of kSunAngles lights a surface.
glm::vec3 Lit(glm::vec3 albedo, glm::vec3 normal, bool inShadow = false) {
    const Environment env;
    const Light light;
    const glm::vec3 toLight = -(Transform::QuatFromEuler(kSunAngles) * glm::vec3(0, 0, 1));
    const float diffuse = inShadow ? 0.0f : std::max(glm::dot(normal, toLight), 0.0f);
    return glm::min(albedo * (env.ambientColor + light.color * light.intensity * diffuse),
                    glm::vec3(1.0f));
}

void ExpectColor(const Picture& picture, glm::ivec2 at, glm::vec3 expected, const char* what) {
    ASSERT_TRUE(at.x >= 0 && at.y >= 0 && at.x < picture.size.x && at.y < picture.size.y) << what;
    const glm::vec3 got = picture.At(at);
    EXPECT_LT(glm::length(got - expected), kTolerance)
        << what << " at " << at.x << "," << at.y << ": got " << got.r << " " << got.g << " "
        << got.b << ", expected " << expected.r << " " << expected.g << " " << expected.b;
}

bool Dark(glm::vec3 c) {
    return c.r < 0.25f && c.g < 0.25f && c.b < 0.25f;
}

float Brightness(glm::vec3 c) {
    return c.r + c.g + c.b;
}

// Dark pixels inside the title's rectangle and outside it.
std::pair<int, int> TitleInk(const Picture& picture) {
    std::pair<int, int> ink{0, 0};
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            if (!Dark(picture.At(x, y))) {
                continue;
            }
            const bool inside = x >= kTitle.x && x < kTitle.x + kTitle.z && y >= kTitle.y &&
                                y < kTitle.y + kTitle.w;
            ++(inside ? ink.first : ink.second);
        }
    }
    return ink;
}

// Whether the driver lists the sample count among those it gives colour buffers.
bool Lists(int samples) {
    GLint count = 0;
    glGetInternalformativ(GL_RENDERBUFFER, GL_RGBA8, GL_NUM_SAMPLE_COUNTS, 1, &count);
    std::vector<GLint> counts(static_cast<std::size_t>(std::max(count, 0)));
    if (!counts.empty()) {
        glGetInternalformativ(GL_RENDERBUFFER, GL_RGBA8, GL_SAMPLES, count, counts.data());
    }
    return std::find(counts.begin(), counts.end(), samples) != counts.end();
}

// Sets (or with null, removes) an environment variable for its lifetime.
class EnvironmentOverride {
  public:
    EnvironmentOverride(const char* name, const char* value) : name(name) {
        if (const char* old = std::getenv(name)) {
            saved = old;
        }
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~EnvironmentOverride() {
        if (saved) {
            setenv(name, saved->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    EnvironmentOverride(const EnvironmentOverride&) = delete;
    EnvironmentOverride& operator=(const EnvironmentOverride&) = delete;

  private:
    const char* name;
    std::optional<std::string> saved;
};

// Three rounded buttons on a plain sky, a row apart: at rest, disabled, and with the focus.
constexpr glm::ivec2 kSurfaceSize{160, 80};
constexpr int kSurfaceLeft = 40;
constexpr int kSurfaceGap = 200;  // from one button's left edge to the next's
constexpr int kSurfaceBottom = 200;
const glm::vec3 kSurface{0.96f, 0.73f, 0.20f};

void BuildSurfaces(Scene& scene) {
    scene.CreateObject("Camera").AddComponent<Camera>().clearColor = glm::vec4(kSky, 1.0f);
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>().referenceResolution = glm::vec2(kWindow);
    for (int i = 0; i < 3; ++i) {
        GameObject& object = scene.CreateObject("Button" + std::to_string(i), &canvas);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.pivot = {0.0f, 0.0f};
        rect.anchoredPosition = {static_cast<float>(kSurfaceLeft + i * kSurfaceGap),
                                 static_cast<float>(kSurfaceBottom)};
        rect.sizeDelta = glm::vec2(kSurfaceSize);
        auto& image = object.AddComponent<Image>();
        image.color = glm::vec4(kSurface, 1.0f);
        image.sprite = "RoundedPanel";
        object.AddComponent<Button>().colors = ColorBlock{.normal = glm::vec4(1.0f),
                                                          .pressed = glm::vec4(1.0f),
                                                          .selected = glm::vec4(1.0f),
                                                          .disabled = glm::vec4(1.0f)};
    }
}

// Every icon of the interface kit in a row on the sky, one square each.
constexpr const char* kIcons[] = {
    "IconCoin",     "IconXp",      "IconLock",  "IconTick", "IconPause",     "IconCamera",
    "IconSettings", "IconSound",   "IconWheat", "IconRice", "IconSunflower", "IconOnions",
    "IconCotton",   "IconLogo",    "IconCow",   "IconLogs", "IconGrain",     "IconSheep",
    "IconBucket",   "IconMilkCan", "IconEggs",  "IconFuel", "IconTyre",      "IconWash"};
constexpr int kIconSide = 40;
constexpr int kIconBottom = 100;
constexpr int kIconsPerRow = 12;
static_assert(kIconsPerRow * (kIconSide + 4) + 4 <= kWindow.x, "a row fits the window");
// Where an icon's square starts, left and from the bottom, row by row upwards.
glm::ivec2 IconCorner(int i) {
    return {4 + i % kIconsPerRow * (kIconSide + 4),
            kIconBottom + i / kIconsPerRow * (kIconSide + 8)};
}

void BuildIcons(Scene& scene) {
    scene.CreateObject("Camera").AddComponent<Camera>().clearColor = glm::vec4(kSky, 1.0f);
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>().referenceResolution = glm::vec2(kWindow);
    int i = 0;
    for (const char* name : kIcons) {
        GameObject& object = scene.CreateObject(name, &canvas);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rect.pivot = {0.0f, 0.0f};
        rect.anchoredPosition = glm::vec2(IconCorner(i++));
        rect.sizeDelta = glm::vec2(static_cast<float>(kIconSide));
        object.AddComponent<Image>().sprite = name;
    }
}

// Every picture is drawn once on desktop OpenGL 3.3 and once on OpenGL ES 3.0, as on a phone.
class DesktopRenderTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        FW_REQUIRE_SCREEN();
        scenes.Register("demo", BuildDemo);
        scenes.Register("title", BuildTitleOnly);
        scenes.Register("surfaces", BuildSurfaces);
        scenes.Register("icons", BuildIcons);
        scenes.Register("dimmed", BuildDimmedDemo);
    }

    // Opens a window on the demo, draws two frames at the given quality and reads the second.
    Picture Render(int quality) {
        DesktopSession session(scenes, Config());
        EXPECT_EQ(session.Open("demo"), DesktopSession::Status::Ok) << session.Error();
        if (HasFailure()) {
            return {};
        }
        EXPECT_EQ(GlFeatures::Embedded(), GetParam()) << "opened the other kind of context";
        session.GetEngine().System<QualitySettings>()->SetQualityLevel(quality);
        Draw(session);
        return Draw(session);
    }

    DesktopSession::Config Config() {
        DesktopSession::Config config;
        config.windowSize = kWindow;
        config.prefs = &prefs;
        config.gles = GetParam();
        return config;
    }

    // Runs one frame and reads it.
    static Picture Draw(DesktopSession& session) {
        session.PumpEvents();
        session.Step(1.0f / 64.0f);
        Picture picture{session.DrawableSize(), session.ReadPixels()};
        session.Present();
        return picture;
    }

    // Medium, adapting to 30 fps, after frames a third as long again as their budget.
    static void MissFrames(DesktopSession& session, int frames) {
        QualitySettings& quality = *session.GetEngine().System<QualitySettings>();
        quality.SetQualityLevel(QualitySettings::Medium);
        quality.SetAdaptive(true);
        quality.SetVSyncCount(0);
        quality.SetTargetFrameRate(30);
        for (int frame = 0; frame < frames; ++frame) {
            quality.NoteFrame(0.045, 0.045);
        }
    }

    SceneRegistry scenes;
    MemoryPreferenceStore prefs;
};

// Low lights each corner and Medium each pixel; both light a face by its angle to the sun, and
// a flat shape by the side that is seen.
TEST_P(DesktopRenderTest, DrawsSkyGroundLitBoxAndTitle) {
    for (const int level : {QualitySettings::Low, QualitySettings::Medium}) {
        SCOPED_TRACE(QualitySettings::kNames[static_cast<std::size_t>(level)]);
        const Picture picture = Render(level);
        ASSERT_EQ(picture.size, kWindow);

        ExpectColor(picture, {kWindow.x - 10, 10}, kSky, "sky");
        ExpectColor(picture, ToPixel({-5.0f, 0.0f, -3.0f}), Lit(kGround, {0, 1, 0}), "ground");
        const glm::vec3 top = picture.At(ToPixel({0.0f, 2.0f, 0.0f}));
        const glm::vec3 front = picture.At(ToPixel({0.0f, 1.0f, -1.0f}));
        const glm::vec3 side = picture.At(ToPixel({1.0f, 1.0f, 0.0f}));
        ExpectColor(picture, ToPixel({0.0f, 2.0f, 0.0f}), Lit(kBox, {0, 1, 0}), "box top");
        ExpectColor(picture, ToPixel({0.0f, 1.0f, -1.0f}), Lit(kBox, {0, 0, -1}), "box front");
        ExpectColor(picture, ToPixel({1.0f, 1.0f, 0.0f}), Lit(kBox, {1, 0, 0}),
                    "box side away from the sun");
        EXPECT_GT(Brightness(top), Brightness(front));
        EXPECT_GT(Brightness(front), Brightness(side) + 0.2f);
        ExpectColor(picture, ToPixel(kSignCentre), Lit(kSign, {0, 0, -1}), "sign's sunlit back");

        // The title is dark ink on the sky, in its rectangle at the top-left and nowhere else.
        const auto [inkInside, inkOutside] = TitleInk(picture);
        EXPECT_GT(inkInside, 800);
        EXPECT_EQ(inkOutside, 0);
        ExpectColor(picture, {kTitle.x + kTitle.z - 4, kTitle.y + kTitle.w - 4}, kSky,
                    "sky past the title's end");
    }
}

// A menu with no camera is drawn without an offscreen picture at any quality, and looks as any
// other screen does.
TEST_P(DesktopRenderTest, AScreenWithoutACameraNeedsNoOffscreenPicture) {
    DesktopSession session(scenes, Config());
    ASSERT_EQ(session.Open("title"), DesktopSession::Status::Ok) << session.Error();
    for (const int level : {QualitySettings::Low, QualitySettings::Medium, QualitySettings::High}) {
        SCOPED_TRACE(QualitySettings::kNames[static_cast<std::size_t>(level)]);
        session.GetEngine().System<QualitySettings>()->SetQualityLevel(level);
        Draw(session);
        const Picture picture = Draw(session);
        EXPECT_EQ(session.Renderer().LastCounters().msaaSamples, 0);
        ExpectColor(picture, {kWindow.x - 10, kWindow.y - 10}, kSky, "backdrop");
        const auto [inkInside, inkOutside] = TitleInk(picture);
        EXPECT_GT(inkInside, 800);
        EXPECT_EQ(inkOutside, 0);
    }
}

// Under a sky gradient the window's old colours are not cleared: the sky and the world between
// them cover every pixel.
TEST_P(DesktopRenderTest, TheSkyAndTheWorldLeaveNothingOfTheLastPicture) {
    const glm::vec3 stale{1.0f, 0.0f, 1.0f};
    for (const int level : {QualitySettings::Low, QualitySettings::Medium}) {
        SCOPED_TRACE(QualitySettings::kNames[static_cast<std::size_t>(level)]);
        DesktopSession session(scenes, Config());
        ASSERT_EQ(session.Open("demo"), DesktopSession::Status::Ok) << session.Error();
        session.GetEngine().ActiveScene().GetEnvironment().skyGradient = true;
        session.GetEngine().System<QualitySettings>()->SetQualityLevel(level);
        Draw(session);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glClearColor(stale.r, stale.g, stale.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        const Picture picture = Draw(session);
        int left = 0;
        for (int y = 0; y < picture.size.y; ++y) {
            for (int x = 0; x < picture.size.x; ++x) {
                left += glm::length(picture.At(x, y) - stale) < kTolerance ? 1 : 0;
            }
        }
        EXPECT_EQ(left, 0) << "pixels of the last picture left";
    }
}

// A particle is a round puff: inside its disc it tints the sky, outside it leaves the sky be,
// even in the corners of the square it is drawn in.
TEST_P(DesktopRenderTest, AParticleIsARoundPuff) {
    const glm::vec3 puff{0.9f, 0.1f, 0.1f};
    DesktopSession session(scenes, Config());
    ASSERT_EQ(session.Open("demo"), DesktopSession::Status::Ok) << session.Error();
    GameObject& emitter = session.GetEngine().ActiveScene().CreateObject("Puff");
    emitter.GetTransform().SetLocalPosition(kTarget + glm::vec3(0.0f, 5.0f, 0.0f));
    auto& system = emitter.AddComponent<ParticleSystem>();
    system.speed = 0.0f;
    system.gravity = 0.0f;
    system.lifetime = 100.0f;
    system.size = 2.0f;
    system.color = glm::vec4(puff, 1.0f);
    system.Burst(1);
    const Picture picture = Draw(session);
    const glm::ivec2 centre = ToPixel(kTarget + glm::vec3(0.0f, 5.0f, 0.0f));
    ExpectColor(picture, centre, puff, "the puff's middle");
    int half = 0;
    while (centre.x + half < picture.size.x &&
           glm::length(picture.At(centre.x + half, centre.y) - kSky) > kTolerance) {
        ++half;
    }
    ASSERT_GT(half, 8) << "too small a puff to tell its shape";
    // Past the disc's edge on the diagonal, still inside the square.
    const int corner = half * 4 / 5;
    for (const glm::ivec2 at : {centre + glm::ivec2(corner, corner), centre - glm::ivec2(corner)}) {
        ExpectColor(picture, at, kSky, "sky in the puff's square, outside its disc");
    }
}

TEST_P(DesktopRenderTest, MediumAndHighQualityCastTheBoxShadow) {
    const glm::ivec2 shaded = ToPixel(kShadedGround);
    for (const int quality :
         {QualitySettings::Low, QualitySettings::Medium, QualitySettings::High}) {
        const bool shadows = quality != QualitySettings::Low;
        ExpectColor(Render(quality), shaded, Lit(kGround, {0, 1, 0}, shadows),
                    shadows ? "shaded ground" : "sunlit ground");
    }
}

TEST_P(DesktopRenderTest, MultisamplesOnlyAtTheCountAskedOrNotAtAll) {
    DesktopSession session(scenes, Config());
    ASSERT_EQ(session.Open("demo"), DesktopSession::Status::Ok) << session.Error();
    QualitySettings& quality = *session.GetEngine().System<QualitySettings>();
    for (const int level : {QualitySettings::Low, QualitySettings::Medium, QualitySettings::High}) {
        quality.SetQualityLevel(level);
        Draw(session);
        const int samples = session.Renderer().LastCounters().msaaSamples;
        EXPECT_TRUE(samples == 0 || samples == quality.MsaaSamples())
            << QualitySettings::kNames[static_cast<std::size_t>(level)] << ": asked for "
            << quality.MsaaSamples() << ", drew with " << samples;
        if (quality.MsaaSamples() > 0 && Lists(quality.MsaaSamples())) {
            EXPECT_EQ(samples, quality.MsaaSamples()) << "a count the driver lists goes unused";
        }
    }
}

// The world's first picture is shown without waiting for the antialiasing buffers, shadows and
// all; the frame after it draws with the samples asked for.
TEST_P(DesktopRenderTest, TheWorldsFirstPictureComesBeforeItsAntialiasing) {
    DesktopSession session(scenes, Config());
    ASSERT_EQ(session.Open("demo"), DesktopSession::Status::Ok) << session.Error();
    QualitySettings& quality = *session.GetEngine().System<QualitySettings>();
    quality.SetQualityLevel(QualitySettings::High);
    const Picture first = Draw(session);
    EXPECT_EQ(session.Renderer().LastCounters().msaaSamples, 0);
    const Picture next = Draw(session);
    if (Lists(quality.MsaaSamples())) {
        EXPECT_EQ(session.Renderer().LastCounters().msaaSamples, quality.MsaaSamples());
    }
    for (const Picture* picture : {&first, &next}) {
        SCOPED_TRACE(picture == &first ? "first frame" : "second frame");
        ExpectColor(*picture, ToPixel({0.0f, 2.0f, 0.0f}), Lit(kBox, {0, 1, 0}), "box top");
        ExpectColor(*picture, ToPixel(kShadedGround), Lit(kGround, {0, 1, 0}, true),
                    "shaded ground");
    }
}

TEST_P(DesktopRenderTest, TheShadowMapIsRedrawnOnlyWhenACasterOrTheSunMoves) {
    DesktopSession session(scenes, Config());
    ASSERT_EQ(session.Open("demo"), DesktopSession::Status::Ok) << session.Error();
    session.GetEngine().System<QualitySettings>()->SetQualityLevel(QualitySettings::High);
    const auto redrawn = [&] {
        Draw(session);
        return session.Renderer().LastCounters().shadowMapRedrawn;
    };
    EXPECT_TRUE(redrawn()) << "first frame";
    EXPECT_FALSE(redrawn()) << "nothing moved";
    Scene& scene = session.GetEngine().ActiveScene();
    scene.Find("Box")->GetTransform().SetLocalPosition({-6.0f, 1.0f, 0.0f});
    EXPECT_TRUE(redrawn()) << "the box moved";
    EXPECT_FALSE(redrawn()) << "the box stands again";
    ExpectColor(Draw(session), ToPixel(kShadedGround), Lit(kGround, {0, 1, 0}),
                "ground the box no longer shades");
    scene.Find("Sun")->GetTransform().SetLocalEulerAngles(kSunAngles + glm::vec3(5.0f, 0, 0));
    EXPECT_TRUE(redrawn()) << "the sun moved";

    // Far down the line of sight, in view but well beyond the stretch the map covers.
    const glm::vec3 beyond = kTarget + (kTarget - kEye) * 12.0f;
    GameObject& far = scene.CreateObject("FarBox");
    far.GetTransform().SetLocalPosition(beyond);
    far.GetTransform().SetLocalScale(glm::vec3(4.0f));
    far.AddComponent<MeshRenderer>(PrimitiveMesh::Box,
                                   Material::Make("Barn", glm::vec4(kBox, 1.0f)));
    EXPECT_FALSE(redrawn()) << "a caster came beyond the sun's reach";
    far.GetTransform().SetLocalPosition(beyond + glm::vec3(6.0f, 0.0f, 0.0f));
    EXPECT_FALSE(redrawn()) << "a caster moved beyond the sun's reach";
}

TEST_P(DesktopRenderTest, SlowFramesDrawTheWorldSmallerUnderAFullSizeInterface) {
    DesktopSession session(scenes, Config());
    ASSERT_EQ(session.Open("demo"), DesktopSession::Status::Ok) << session.Error();
    // Two and a half seconds of slow frames: two steps down.
    MissFrames(session, 50);
    ASSERT_EQ(session.GetEngine().System<QualitySettings>()->RenderScale(), 0.7f);
    Draw(session);
    const Picture picture = Draw(session);
    EXPECT_EQ(session.Renderer().LastCounters().worldSize, glm::ivec2(448, 252));
    ASSERT_EQ(picture.size, kWindow);
    ExpectColor(picture, {kWindow.x - 10, 10}, kSky, "sky");
    ExpectColor(picture, ToPixel({-5.0f, 0.0f, -3.0f}), Lit(kGround, {0, 1, 0}), "ground");
    ExpectColor(picture, ToPixel({0.0f, 2.0f, 0.0f}), Lit(kBox, {0, 1, 0}), "box top");
    ExpectColor(picture, ToPixel(kShadedGround), Lit(kGround, {0, 1, 0}, true), "shaded ground");
    // The title over the sky comes out just as it does at full size.
    const Picture full = Render(QualitySettings::Medium);
    int differing = 0;
    for (int y = kTitle.y; y < kTitle.y + kTitle.w; ++y) {
        for (int x = kTitle.x; x < kTitle.x + kTitle.z; ++x) {
            differing += picture.At(x, y) != full.At(x, y) ? 1 : 0;
        }
    }
    EXPECT_GT(TitleInk(picture).first, 800);
    EXPECT_EQ(differing, 0) << "title pixels unlike the full-size frame's";
}

// Given up to its last step, the world is drawn at half the window's size and each of its
// pixels fills a square of four: sharp edges, not a blur, and the cheapest copy there is.
TEST_P(DesktopRenderTest, AtHalfSizeEachWorldPixelFillsASquare) {
    DesktopSession session(scenes, Config());
    ASSERT_EQ(session.Open("demo"), DesktopSession::Status::Ok) << session.Error();
    MissFrames(session, 400);
    ASSERT_EQ(session.GetEngine().System<QualitySettings>()->RenderScale(), 0.5f);
    Draw(session);
    const Picture picture = Draw(session);
    EXPECT_EQ(session.Renderer().LastCounters().worldSize, kWindow / 2);
    int unlike = 0;
    int edges = 0;
    // Below the title, which is drawn at the window's own size.
    for (int y = kTitle.y + kTitle.w; y + 1 < kWindow.y; y += 2) {
        for (int x = 0; x + 1 < kWindow.x; x += 2) {
            const glm::vec3 corner = picture.At(x, y);
            for (const glm::ivec2 other :
                 {glm::ivec2(x + 1, y), glm::ivec2(x, y + 1), glm::ivec2(x + 1, y + 1)}) {
                unlike += picture.At(other) != corner ? 1 : 0;
            }
            edges += x + 2 < kWindow.x && picture.At(x + 2, y) != corner ? 1 : 0;
        }
    }
    EXPECT_GT(edges, 100) << "too few edges in the world to tell";
    EXPECT_EQ(unlike, 0) << "pixels of a square unlike its corner";
}

// A dialog's dim darkens the world behind it by its own share at every quality and at a
// reduced render scale: sky, ground and box all keep what the dim's opacity leaves of them.
TEST_P(DesktopRenderTest, ADimOverTheWorldDarkensItByItsOpacity) {
    const struct {
        int level;
        int slowFrames;  // frames at Medium that miss their budget first, lowering the render scale
    } cases[] = {{QualitySettings::Low, 0},
                 {QualitySettings::Medium, 0},
                 {QualitySettings::High, 0},
                 {QualitySettings::Medium, 50}};
    const glm::ivec2 points[] = {{kWindow.x - 10, 10},
                                 ToPixel({-5.0f, 0.0f, -3.0f}),
                                 ToPixel({0.0f, 2.0f, 0.0f}),
                                 ToPixel(kShadedGround)};
    const float kept = 1.0f - UiKit::kDimColor.a;
    for (const auto& c : cases) {
        SCOPED_TRACE(QualitySettings::kNames[static_cast<std::size_t>(c.level)]);
        SCOPED_TRACE(c.slowFrames);
        DesktopSession session(scenes, Config());
        ASSERT_EQ(session.Open("dimmed"), DesktopSession::Status::Ok) << session.Error();
        session.GetEngine().System<QualitySettings>()->SetQualityLevel(c.level);
        if (c.slowFrames > 0) {
            MissFrames(session, c.slowFrames);
        }
        Draw(session);
        const Picture clear = Draw(session);
        EXPECT_EQ(session.Renderer().LastCounters().worldSize == kWindow, c.slowFrames == 0);
        session.GetEngine().ActiveScene().Find("Canvas/Dim")->SetActive(true);
        Draw(session);
        const Picture dimmed = Draw(session);
        for (const glm::ivec2 at : points) {
            ASSERT_GT(Brightness(clear.At(at)), 0.5f) << "too dark a spot to see a dim on";
            ExpectColor(dimmed, at, clear.At(at) * kept, "dimmed world");
        }
    }
}

TEST_P(DesktopRenderTest, RoundedButtonsCastAShadowAtRestAndShowTheirFocus) {
    DesktopSession session(scenes, Config());
    ASSERT_EQ(session.Open("surfaces"), DesktopSession::Status::Ok) << session.Error();
    Scene& scene = session.GetEngine().ActiveScene();
    scene.Find("Canvas/Button1")->GetComponent<Button>()->SetInteractable(false);
    session.GetEngine().System<EventSystem>()->SetSelected(scene.Find("Canvas/Button2"));
    Draw(session);
    const Picture picture = Draw(session);
    const int top = kWindow.y - kSurfaceBottom - kSurfaceSize.y;
    const int below = kWindow.y - kSurfaceBottom + 4;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const int left = kSurfaceLeft + i * kSurfaceGap;
        const int middle = left + kSurfaceSize.x / 2;
        ExpectColor(picture, {middle, top + kSurfaceSize.y / 2}, kSurface, "face");
        ExpectColor(picture, {left + 1, top + 1}, kSky, "rounded corner");
        if (i == 1) {
            ExpectColor(picture, {middle, below}, kSky, "no shadow under a disabled button");
            continue;
        }
        // Just below the button every layer of the shadow overlaps.
        const float layer = Palette::kPanelShadow.a / SurfaceStyle::kShadowSteps;
        const float overlapped = 1.0f - std::pow(1.0f - layer, SurfaceStyle::kShadowSteps);
        ExpectColor(picture, {middle, below},
                    glm::mix(kSky, glm::vec3(Palette::kPanelShadow), overlapped),
                    "shadow under the button");
        if (i == 0) {  // the focus outline hides the other's side
            ExpectColor(picture, {left + kSurfaceSize.x, top + kSurfaceSize.y / 2},
                        glm::mix(kSky, glm::vec3(Palette::kPanelShadow), overlapped),
                        "shadow beside the button");
        }
        // Round the lower right corner the shadow only fades outwards, with no brighter gap
        // between its layers.
        const glm::vec2 corner{
            left + kSurfaceSize.x - SurfaceStyle::kButtonRadius,
            kWindow.y - kSurfaceBottom - SurfaceStyle::kButtonRadius + SurfaceStyle::kShadowDrop};
        for (float degrees = 0.0f; degrees <= 90.0f; degrees += 3.0f) {
            const glm::vec2 out{std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
            float last = 0.0f;
            for (float reach = 1.0f; reach <= SurfaceStyle::kShadowSpread * 0.5f + 2.0f;
                 reach += 0.5f) {
                const glm::ivec2 at(corner + out * (SurfaceStyle::kButtonRadius + reach));
                const float brightness = Brightness(picture.At(at));
                EXPECT_GE(brightness, last - 0.02f) << degrees << " degrees, " << reach << " out";
                last = std::max(last, brightness);
            }
        }
    }
    ExpectColor(picture, {kSurfaceLeft + 2 * kSurfaceGap - 2, top + kSurfaceSize.y / 2},
                Palette::kFocus, "focus outline");
}

// An icon is a drawing of its own: it covers a good part of its square and stays inside it,
// and no two icons come out the same.
TEST_P(DesktopRenderTest, EveryIconIsADistinctDrawingInItsSquare) {
    DesktopSession session(scenes, Config());
    ASSERT_EQ(session.Open("icons"), DesktopSession::Status::Ok) << session.Error();
    Draw(session);
    const Picture picture = Draw(session);
    const auto isSky = [](glm::vec3 c) { return glm::length(c - kSky) < kTolerance; };
    // Each pixel as a coarse colour, or -1 for the sky.
    const auto coarse = [&](glm::vec3 c) {
        const glm::ivec3 q(c * 3.99f);
        return isSky(c) ? -1 : q.r * 16 + q.g * 4 + q.b;
    };
    std::vector<std::vector<int>> drawings;
    for (int i = 0; i < static_cast<int>(std::size(kIcons)); ++i) {
        SCOPED_TRACE(kIcons[i]);
        const int left = IconCorner(i).x;
        const int top = kWindow.y - IconCorner(i).y - kIconSide;
        std::vector<int> drawing;
        for (int y = top; y < top + kIconSide; ++y) {
            for (int x = left; x < left + kIconSide; ++x) {
                drawing.push_back(coarse(picture.At(x, y)));
            }
        }
        EXPECT_GT(drawing.size() -
                      static_cast<std::size_t>(std::count(drawing.begin(), drawing.end(), -1)),
                  static_cast<std::size_t>(kIconSide * kIconSide / 8));
        EXPECT_EQ(std::find(drawings.begin(), drawings.end(), drawing), drawings.end())
            << "drawn like an earlier icon";
        drawings.push_back(drawing);
        EXPECT_TRUE(isSky(picture.At(left + kIconSide / 2, top - 2))) << "above its square";
        EXPECT_TRUE(isSky(picture.At(left + kIconSide / 2, top + kIconSide + 1)))
            << "below its square";
    }
}

// A rating is stars; the XP icon must not read as one: it is a badge filled out to its edges
// (a star shows the sky between its points) with a light mark on it.
TEST_P(DesktopRenderTest, TheXpIconIsAFilledBadgeNotAStar) {
    DesktopSession session(scenes, Config());
    ASSERT_EQ(session.Open("icons"), DesktopSession::Status::Ok) << session.Error();
    Draw(session);
    const Picture picture = Draw(session);
    const int index = static_cast<int>(
        std::find(std::begin(kIcons), std::end(kIcons), std::string_view("IconXp")) -
        std::begin(kIcons));
    const glm::vec2 centre = glm::vec2(IconCorner(index).x, kWindow.y - IconCorner(index).y) +
                             glm::vec2(kIconSide, -kIconSide) * 0.5f;
    const float within = kIconSide * 0.5f * 0.75f;
    int light = 0;
    for (int y = -kIconSide / 2; y < kIconSide / 2; ++y) {
        for (int x = -kIconSide / 2; x < kIconSide / 2; ++x) {
            if (glm::length(glm::vec2(x, y)) > within) {
                continue;
            }
            const glm::vec3 c =
                picture.At(static_cast<int>(centre.x) + x, static_cast<int>(centre.y) + y);
            ASSERT_GT(glm::length(c - kSky), kTolerance) << "sky at " << x << "," << y;
            light += glm::length(c - glm::vec3(Palette::kPanel)) < kTolerance ? 1 : 0;
        }
    }
    EXPECT_GT(light, kIconSide);
}

// The mission screen stands on the world's sky: from the top of the window down to the hedge it
// runs from the saturated top to the haze in steps too fine to see, not in bands.
TEST_P(DesktopRenderTest, TheMissionScreensSkyIsASmoothGradient) {
    SceneRegistry game;
    RegisterAllScenes(game);
    DesktopSession::Config config = Config();
    config.noAds = true;
    DesktopSession session(game, config);
    ASSERT_EQ(session.Open("LevelSelection"), DesktopSession::Status::Ok) << session.Error();
    session.GetEngine().ActiveScene().Find("Canvas/MissionSelectionPanel")->SetActive(false);
    Draw(session);
    const Picture picture = Draw(session);
    constexpr float kHorizon = 0.34f;  // of the height, from the bottom, where the hedge starts
    constexpr float kFinestStep = 3.5f / 255.0f;
    const int x = kWindow.x / 2;
    const int hedge = static_cast<int>(static_cast<float>(kWindow.y) * (1.0f - kHorizon)) - 2;
    for (int y = 1; y < hedge; ++y) {
        const glm::vec3 step = glm::abs(picture.At(x, y) - picture.At(x, y - 1));
        ASSERT_LE(std::max({step.r, step.g, step.b}), kFinestStep) << "a step at row " << y;
    }
    EXPECT_LT(glm::length(picture.At(x, 0) - glm::vec3(Palette::kSkyTop)), kTolerance);
    EXPECT_LT(glm::length(picture.At(x, hedge) - glm::vec3(Palette::kSkyHorizon)), kTolerance);
}

// The world's programs are built only when first drawn with, so each is built here in the
// context's own dialect and in OpenGL ES's, whether or not a scene draws with it.
TEST_P(DesktopRenderTest, EveryShaderCompilesInItsDialectAndForOpenGlEs) {
    DesktopSession::Config config;
    config.windowSize = {64, 64};
    config.prefs = &prefs;
    config.gles = GetParam();
    DesktopSession session(scenes, config);
    ASSERT_EQ(session.Open("demo"), DesktopSession::Status::Ok) << session.Error();
    std::vector<GlProgram::Dialect> dialects{GlProgram::CurrentDialect()};
    if (!GlFeatures::Embedded() && epoxy_has_gl_extension("GL_ARB_ES3_compatibility")) {
        dialects.push_back(GlProgram::Dialect::Embedded);
    }
    const struct {
        const char* vertex;
        const char* fragment;
        const char* defines;
    } programs[] = {
        {ShaderSources::kMeshVertex, ShaderSources::kMeshFragment, ""},
        {ShaderSources::kMeshVertex, ShaderSources::kMeshFragment, "#define SHADOWS 1"},
        {ShaderSources::kMeshVertex, ShaderSources::kMeshFragment, "#define SHADOWS 4"},
        {ShaderSources::kDepthVertex, ShaderSources::kDepthFragment, ""},
        {ShaderSources::kColorVertex, ShaderSources::kColorFragment, ""},
        {ShaderSources::kPointVertex, ShaderSources::kPointFragment, ""},
        {ShaderSources::kSkyVertex, ShaderSources::kSkyFragment, ""},
        {ShaderSources::kSpriteVertex, ShaderSources::kSpriteFragment, ""},
        {ShaderSources::kSpriteVertex, ShaderSources::kSpriteSolidFragment, ""},
    };
    for (const GlProgram::Dialect dialect : dialects) {
        for (const auto& p : programs) {
            GlProgram program;
            EXPECT_TRUE(program.Build(p.vertex, p.fragment, p.defines, dialect)) << program.Error();
        }
    }
}

// A screen waits only for the programs it draws with: one without a camera builds none of the
// world's, a world without shadows or trails builds some; the rest are built on request.
TEST_P(DesktopRenderTest, AFrameBuildsOnlyTheProgramsItDrawsWith) {
    {
        DesktopSession session(scenes, Config());
        ASSERT_EQ(session.Open("title"), DesktopSession::Status::Ok) << session.Error();
        const std::size_t prepared = GlProgram::WaitingCount();
        EXPECT_GT(prepared, 0u);
        Draw(session);
        EXPECT_EQ(GlProgram::WaitingCount(), prepared) << "a screen without a camera built some";
    }
    DesktopSession session(scenes, Config());
    ASSERT_EQ(session.Open("demo"), DesktopSession::Status::Ok) << session.Error();
    session.GetEngine().System<QualitySettings>()->SetQualityLevel(QualitySettings::Low);
    const std::size_t prepared = GlProgram::WaitingCount();
    const Picture picture = Draw(session);
    ExpectColor(picture, ToPixel({0.0f, 2.0f, 0.0f}), Lit(kBox, {0, 1, 0}, false), "box top");
    EXPECT_LT(GlProgram::WaitingCount(), prepared) << "the world drew with none of its own";
    EXPECT_GT(GlProgram::WaitingCount(), 0u) << "programs the frame did not need were built";
    EXPECT_EQ(GlProgram::BuildWaiting(), "");
    EXPECT_EQ(GlProgram::WaitingCount(), 0u);
}

// A program kept as text is built at its first use or by BuildWaiting, and a build that fails
// says why instead of drawing nothing quietly.
TEST_P(DesktopRenderTest, APreparedProgramBuildsWhenFirstUsedAndReportsAFailure) {
    DesktopSession session(scenes, Config());
    ASSERT_EQ(session.Open("title"), DesktopSession::Status::Ok) << session.Error();
    constexpr const char* kBroken = "void main() { not glsl; }";
    const struct {
        const char* name;
        const char* vertex;
        const char* fragment;
        const char* log;  // what the failure names; empty for a program that builds
    } cases[] = {
        {"both fine", ShaderSources::kSkyVertex, ShaderSources::kSkyFragment, ""},
        {"vertex broken", kBroken, ShaderSources::kSkyFragment, "vertex: "},
        {"fragment broken", ShaderSources::kSkyVertex, kBroken, "fragment: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const bool builds = std::string(c.log).empty();
        GlProgram used;
        used.Prepare(c.vertex, c.fragment);
        EXPECT_TRUE(used.Waiting());
        EXPECT_EQ(used.Use(), builds);
        EXPECT_FALSE(used.Waiting());
        glUseProgram(0);
        GlProgram left;
        left.Prepare(c.vertex, c.fragment);
        const std::string failures = GlProgram::BuildWaiting();
        EXPECT_FALSE(left.Waiting());
        if (builds) {
            EXPECT_EQ(failures, "");
        } else {
            EXPECT_NE(failures.find(c.log), std::string::npos) << failures;
        }
    }
}

// Reads back the pixels of a PNG file with libpng, as any picture viewer would.
Picture DecodePng(const std::vector<std::uint8_t>& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, png.data(), png.size()) == 0) {
        return {};
    }
    image.format = PNG_FORMAT_RGB;
    Picture picture;
    picture.size = {static_cast<int>(image.width), static_cast<int>(image.height)};
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) == 0) {
        return {};
    }
    return picture;
}

TEST_P(DesktopRenderTest, RunnerWritesTheLastFrameAsPng) {
    const std::filesystem::path folder = furrowick::testing::MakeTempFolder("furrowick-desktop");
    ASSERT_FALSE(folder.empty());
    const std::string path = (folder / "shot.png").string();
    DesktopRunner::Options options;
    options.scene = "demo";
    options.frames = 3;
    options.screenshotPath = path;
    options.windowSize = kWindow;
    options.gles = GetParam();
    ASSERT_EQ(DesktopRunner::Run(scenes, prefs, options), DesktopRunner::Result::Ok);

    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(file), {}};
    ASSERT_GT(png.size(), 8u);
    // Compressed: far smaller than the 3 bytes a pixel of the raw frame.
    EXPECT_LT(png.size(), static_cast<std::size_t>(kWindow.x * kWindow.y));
    const Picture picture = DecodePng(png);
    ASSERT_EQ(picture.size, kWindow);
    // Rows run top to bottom: sky above, ground below.
    ExpectColor(picture, {kWindow.x - 10, 10}, kSky, "sky in the file");
    ExpectColor(picture, ToPixel({-5.0f, 0.0f, -3.0f}), Lit(kGround, {0, 1, 0}),
                "ground in the file");
}

TEST_P(DesktopRenderTest, RunnerReportsUnknownScenesAndMissingDisplays) {
    DesktopRunner::Options options;
    options.scene = "nowhere";
    options.frames = 1;
    EXPECT_EQ(DesktopRunner::Run(scenes, prefs, options), DesktopRunner::Result::UnknownScene);

    // No display at all, and a display that does not answer.
    options.scene = "demo";
    DesktopRunner::Result unset;
    DesktopRunner::Result silent;
    {
        const EnvironmentOverride noDriver("SDL_VIDEODRIVER", nullptr);
        const EnvironmentOverride noWayland("WAYLAND_DISPLAY", nullptr);
        {
            const EnvironmentOverride noDisplay("DISPLAY", nullptr);
            unset = DesktopRunner::Run(scenes, prefs, options);
        }
        const EnvironmentOverride deadDisplay("DISPLAY", ":4095");
        silent = DesktopRunner::Run(scenes, prefs, options);
    }
    EXPECT_EQ(unset, DesktopRunner::Result::NoDisplay);
    EXPECT_EQ(silent, DesktopRunner::Result::NoDisplay);
    EXPECT_NE(DesktopRunner::Describe(unset).find("--headless"), std::string::npos);
}
INSTANTIATE_TEST_SUITE_P(BothApis, DesktopRenderTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& api) {
                             return api.param ? "OpenGlEs30" : "OpenGl33";
                         });

}  // namespace
}  // namespace fw
