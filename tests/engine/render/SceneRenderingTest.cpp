// Renders small scenes in a real window (a private Xvfb with Mesa's software GL when there is
// no display) and checks the pixels a player would see.
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SceneBatcher.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SkyBackground.h"
#include "engine/render/WorldText.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiSystem.h"
#include "support/SceneParts.h"
#include "support/WindowedTestEngine.h"

namespace skyhop {
namespace {

using testing_support::AddCamera;
using testing_support::AddLight;
using testing_support::AddMesh;
using testing_support::AddSky;
using testing_support::FlatMaterial;
using testing_support::Luminance;
using testing_support::Near;
using testing_support::PixelAt;
using testing_support::PixelAtWorld;
using testing_support::ToBytes;
using testing_support::WindowedTestEngine;

constexpr Color kSkyTop{0.18F, 0.42F, 0.88F, 1.0F};
constexpr Color kSkyBottom{0.95F, 0.78F, 0.55F, 1.0F};
constexpr int kPixelTolerance = 3;

class SceneRenderingTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(window_.Ok()) << window_.Error(); }
  Engine& GetEngine() { return window_.GetEngine(); }

  WindowedTestEngine window_;
};

// A box turned so that its front face looks at the light and its +x side looks away.
struct LitBoxScene {
  static constexpr float kYaw = 35.0F;
  Camera* camera = nullptr;
  glm::vec3 boxCenter{0.0F};
  glm::vec3 frontNormal{0.0F};
  glm::vec3 sideNormal{0.0F};

  explicit LitBoxScene(Engine& engine) {
    AddSky(engine, kSkyTop, kSkyBottom);
    camera = &AddCamera(engine, {0.0F, 1.2F, -6.0F}, boxCenter);
    const glm::quat turn = Transform::FromEuler({0.0F, kYaw, 0.0F});
    frontNormal = turn * glm::vec3(0, 0, -1);
    sideNormal = turn * glm::vec3(1, 0, 0);
    AddLight(engine, -glm::normalize(frontNormal + glm::vec3(0.0F, 0.4F, 0.0F)));
    AddMesh(engine, std::make_shared<const Mesh>(MeshBuilder::Box(glm::vec3(2.0F))),
            std::make_shared<Material>(Color{0.95F, 0.55F, 0.2F, 1.0F}), boxCenter,
            {0.0F, kYaw, 0.0F});
  }
};

TEST_F(SceneRenderingTest, SkyShowsItsTopColourAtTheTopAndItsBottomColourAtTheBottom) {
  LitBoxScene scene(GetEngine());
  const FrameImage frame = window_.RenderFrame();
  for (const int column : {0, frame.width / 2, frame.width - 1}) {
    EXPECT_TRUE(Near(frame.At(column, 0), ToBytes(kSkyTop), kPixelTolerance))
        << frame.At(column, 0);
    EXPECT_TRUE(Near(frame.At(column, frame.height - 1), ToBytes(kSkyBottom), kPixelTolerance))
        << frame.At(column, frame.height - 1);
  }
}

TEST_F(SceneRenderingTest, BoxFaceTurnedToTheLightIsBrighterThanItsSide) {
  LitBoxScene scene(GetEngine());
  const FrameImage frame = window_.RenderFrame();
  const Color32 front = PixelAtWorld(frame, *scene.camera, scene.boxCenter + scene.frontNormal);
  const Color32 side = PixelAtWorld(frame, *scene.camera, scene.boxCenter + scene.sideNormal);
  // Both faces show the box's colour, not the sky behind it.
  EXPECT_GT(front.r, front.b + 60) << front;
  EXPECT_GT(side.r, side.b + 30) << side;
  EXPECT_GT(Luminance(front), Luminance(side) + 25.0) << front << " vs " << side;
}

struct BlendCase {
  const char* name;
  BlendMode blend;
  Color overlay;
  Color32 expected;  // over an opaque pure red
};

void PrintTo(const BlendCase& blend, std::ostream* out) {
  *out << blend.name;
}

class BlendingTest : public SceneRenderingTest, public testing::WithParamInterface<BlendCase> {};

TEST_P(BlendingTest, QuadInFrontMixesWithWhatIsBehindIt) {
  Engine& engine = GetEngine();
  Camera& camera = AddCamera(engine, {0.0F, 0.0F, 0.0F}, {0.0F, 0.0F, 1.0F});
  const auto quad = std::make_shared<const Mesh>(MeshBuilder::Quad({20.0F, 20.0F}));
  AddMesh(engine, quad, FlatMaterial({1.0F, 0.0F, 0.0F, 1.0F}), {0.0F, 0.0F, 8.0F});
  // Covers only the left half of the screen.
  AddMesh(engine, quad, FlatMaterial(GetParam().overlay, GetParam().blend), {-10.0F, 0.0F, 4.0F});
  const FrameImage frame = window_.RenderFrame();
  const glm::vec2 size = camera.ScreenSize();
  EXPECT_TRUE(
      Near(PixelAt(frame, size.x * 0.25F, size.y * 0.5F), GetParam().expected, kPixelTolerance))
      << PixelAt(frame, size.x * 0.25F, size.y * 0.5F);
  EXPECT_TRUE(
      Near(PixelAt(frame, size.x * 0.75F, size.y * 0.5F), {255, 0, 0, 255}, kPixelTolerance))
      << PixelAt(frame, size.x * 0.75F, size.y * 0.5F);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, BlendingTest,
    testing::Values(
        BlendCase{"HalfTransparentBlue",
                  BlendMode::Transparent,
                  {0.0F, 0.0F, 1.0F, 0.5F},
                  {128, 0, 128, 255}},
        BlendCase{"QuarterTransparentWhite",
                  BlendMode::Transparent,
                  {1.0F, 1.0F, 1.0F, 0.25F},
                  {255, 64, 64, 255}},
        BlendCase{
            "AdditiveGreen", BlendMode::Additive, {0.0F, 1.0F, 0.0F, 0.5F}, {255, 128, 0, 255}},
        BlendCase{
            "OpaqueIgnoresAlpha", BlendMode::Opaque, {0.0F, 0.0F, 1.0F, 0.2F}, {0, 0, 255, 255}}),
    [](const testing::TestParamInfo<BlendCase>& param) { return std::string(param.param.name); });

TEST_F(SceneRenderingTest, PositiveXAppearsOnTheRightOfACameraLookingAlongZ) {
  Engine& engine = GetEngine();
  Camera& camera = AddCamera(engine, {0.0F, 0.0F, 0.0F}, {0.0F, 0.0F, 1.0F});
  const auto box = std::make_shared<const Mesh>(MeshBuilder::Box(glm::vec3(1.0F)));
  AddMesh(engine, box, FlatMaterial({1.0F, 0.0F, 0.0F, 1.0F}), {2.0F, 0.0F, 8.0F});
  AddMesh(engine, box, FlatMaterial({0.0F, 0.0F, 1.0F, 1.0F}), {-2.0F, 0.0F, 8.0F});
  const FrameImage frame = window_.RenderFrame();
  int redRight = 0;
  int redLeft = 0;
  int blueLeft = 0;
  for (int x = 0; x < frame.width; ++x) {
    const Color32 pixel = frame.At(x, frame.height / 2);
    const bool right = x >= frame.width / 2;
    if (pixel.r > 200 && pixel.b < 50) {
      (right ? redRight : redLeft) += 1;
    }
    if (pixel.b > 200 && pixel.r < 50 && !right) {
      ++blueLeft;
    }
  }
  EXPECT_GT(redRight, 5);
  EXPECT_EQ(redLeft, 0);
  EXPECT_GT(blueLeft, 5);
  EXPECT_GT(camera.WorldToScreen({2.0F, 0.0F, 8.0F}).x, camera.ScreenSize().x * 0.5F);
}

// A software rasteriser clears depth only every few frames: what a nearer object left in the
// buffer must not hide what stands behind it in the frames after it moved away.
TEST_F(SceneRenderingTest, AnObjectThatMovedAwayIsNotHiddenByWhereItStoodBefore) {
  Engine& engine = GetEngine();
  AddSky(engine, kSkyTop, kSkyBottom);
  AddCamera(engine, {0.0F, 0.0F, 0.0F}, {0.0F, 0.0F, 1.0F});
  MeshRenderer& box =
      AddMesh(engine, std::make_shared<const Mesh>(MeshBuilder::Box(glm::vec3(1.0F))),
              FlatMaterial({1.0F, 0.0F, 0.0F, 1.0F}), {0.0F, 0.0F, 3.0F});
  const FrameImage near = window_.RenderFrame();
  ASSERT_GT(near.At(near.width / 2, near.height / 2).r, 200);
  for (int frame = 1; frame <= 8; ++frame) {
    box.GetTransform().SetPosition({0.0F, 0.0F, 3.0F + 2.0F * static_cast<float>(frame)});
    const FrameImage far = window_.RenderFrame();
    const Color32 centre = far.At(far.width / 2, far.height / 2);
    EXPECT_TRUE(centre.r > 200 && centre.b < 50) << "frame " << frame << ": " << centre;
  }
}

TEST_F(SceneRenderingTest, BlobShadowDarkensThePlatformUnderASmallObject) {
  Engine& engine = GetEngine();
  Camera& camera = AddCamera(engine, {0.0F, 5.0F, -6.0F}, {0.0F, 0.0F, 2.0F});
  AddLight(engine, {0.2F, -1.0F, 0.3F});
  AddMesh(engine, std::make_shared<const Mesh>(MeshBuilder::Box({8.0F, 1.0F, 12.0F})),
          std::make_shared<Material>(Color{0.4F, 0.8F, 0.5F, 1.0F}), {0.0F, -0.5F, 2.0F});
  MeshRenderer& coin =
      AddMesh(engine, std::make_shared<const Mesh>(MeshBuilder::Sphere(0.4F)),
              std::make_shared<Material>(Color{1.0F, 0.85F, 0.1F, 1.0F}), {0.0F, 1.0F, 2.0F});
  coin.SetCastsBlobShadow(true);
  // The floor just in front of the ball, where the ball itself does not hide the shadow.
  const glm::vec3 shaded{0.0F, 0.0F, 1.7F};
  const glm::vec3 clear{2.5F, 0.0F, 2.0F};
  const FrameImage frame = window_.RenderFrame();
  EXPECT_LT(Luminance(PixelAtWorld(frame, camera, shaded)) + 15.0,
            Luminance(PixelAtWorld(frame, camera, clear)));
  EXPECT_EQ(window_.GetEngine().Rendering().Batcher().Stats().blobShadows, 1U);
}

TEST_F(SceneRenderingTest, ParticleBurstShowsOnScreen) {
  Engine& engine = GetEngine();
  AddCamera(engine, {0.0F, 0.0F, -5.0F}, {0.0F, 0.0F, 0.0F});
  auto& particles = engine.CreateObject("Sparks").AddComponent<ParticleSystem>();
  particles.main.startSpeed = {0.0F, 0.0F};
  particles.main.startSize = {0.6F, 0.6F};
  particles.main.startColor = {{1.0F, 1.0F, 1.0F, 1.0F}, {1.0F, 1.0F, 1.0F, 1.0F}};
  particles.emission.rateOverTime = 0.0F;
  particles.emission.bursts = {{0.0F, 40, 40, 1, 0.1F}};
  particles.shape.type = EmitShape::Sphere;
  particles.shape.radius = 1.0F;
  particles.look.blend = BlendMode::Additive;
  particles.Play();
  const FrameImage frame = window_.RenderFrame();
  int bright = 0;
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      bright += Luminance(frame.At(x, y)) > 150.0 ? 1 : 0;
    }
  }
  EXPECT_GT(bright, 50);
  EXPECT_EQ(window_.GetEngine().Rendering().Batcher().Stats().particles, 40U);
}

TEST_F(SceneRenderingTest, WorldTextDrawsGlyphsWhereItStands) {
  Engine& engine = GetEngine();
  Camera& camera = AddCamera(engine, {0.0F, 0.0F, -6.0F}, {0.0F, 0.0F, 0.0F});
  auto& text = engine.CreateObject("Sign").AddComponent<WorldText>();
  text.text = "HOP";
  text.height = 1.5F;
  text.color = {1.0F, 1.0F, 1.0F, 1.0F};
  const FrameImage frame = window_.RenderFrame();
  const glm::vec3 center = camera.WorldToScreen({0.0F, 0.0F, 0.0F});
  int inked = 0;
  for (int dx = -40; dx <= 40; ++dx) {
    inked += Luminance(PixelAt(frame, center.x + static_cast<float>(dx), center.y)) > 180.0 ? 1 : 0;
  }
  EXPECT_GT(inked, 4);
  EXPECT_GT(window_.GetEngine().Rendering().Batcher().Stats().glyphs, 2U);
}

// The scene draws its colours under a dim over the whole screen itself, sparing a pass over
// every pixel: what shows must be what the dim laid over the scene would show.
TEST_F(SceneRenderingTest, ADimOverTheWholeScreenShowsTheSceneAsIfLaidOverIt) {
  Engine& engine = GetEngine();
  LitBoxScene scene(engine);
  // Lit past white, as the game's coins are.
  AddMesh(engine, std::make_shared<const Mesh>(MeshBuilder::Box(glm::vec3(1.0F))),
          std::make_shared<Material>(Color{1.0F, 0.9F, 0.3F, 1.0F}), {-1.8F, 0.8F, -1.0F});
  const auto quad = std::make_shared<const Mesh>(MeshBuilder::Quad({1.5F, 1.5F}));
  AddMesh(engine, quad, FlatMaterial({0.0F, 0.0F, 1.0F, 0.5F}, BlendMode::Transparent),
          {1.0F, 0.5F, -2.0F});
  // Over the sky, where the light it adds stays short of white: one that clips at white clips
  // later under the veil, a shade brighter than under a dim laid over it.
  AddMesh(engine, quad, FlatMaterial({0.0F, 0.6F, 0.0F, 0.5F}, BlendMode::Additive),
          {-1.6F, 2.2F, -2.0F});
  const FrameImage bare = window_.RenderFrame();

  constexpr Color kDim{0.08F, 0.1F, 0.2F, 0.55F};
  GameObject& canvas = engine.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  auto& rect = engine.CreateObject("Dim", &canvas).AddComponent<RectTransform>();
  rect.SetAnchors({0.0F, 0.0F}, {1.0F, 1.0F});
  rect.SetSizeDelta({0.0F, 0.0F});
  rect.Owner().AddComponent<Image>().SetColor(kDim);
  const FrameImage dimmed = window_.RenderFrame();
  ASSERT_EQ(engine.Ui().BuildDrawList(bare.width, bare.height).veilQuads, 1U);

  const auto under = [&](std::uint8_t channel, float dim) {
    const float a = std::round(kDim.a * 255.0F) / 255.0F;
    const float c = std::round(dim * 255.0F) / 255.0F;
    return static_cast<std::uint8_t>(
        std::lround((c * a + static_cast<float>(channel) / 255.0F * (1.0F - a)) * 255.0F));
  };
  int differing = 0;
  for (int y = 0; y < bare.height; ++y) {
    for (int x = 0; x < bare.width; ++x) {
      const Color32 b = bare.At(x, y);
      const Color32 expected{under(b.r, kDim.r), under(b.g, kDim.g), under(b.b, kDim.b), 255};
      differing += Near(dimmed.At(x, y), expected, 2) ? 0 : 1;
    }
  }
  EXPECT_EQ(differing, 0) << "pixels not as the dim over the scene would show them";
}

// A driver may compile at the first draw of each state: the first frame draws with all of them,
// so a later sign or spark costs no frame, and nothing of that shows.
TEST_F(SceneRenderingTest, TheFirstFrameBuildsEveryProgramWithoutATrace) {
  Engine& engine = GetEngine();
  const FrameImage first = window_.RenderFrame();
  EXPECT_EQ(engine.Rendering().ProgramsBuilt(), 3);
  EXPECT_EQ(engine.Ui().ProgramsBuilt(), 2);
  const Color32 corner = first.At(0, 0);
  int differing = 0;
  for (int y = 0; y < first.height; ++y) {
    for (int x = 0; x < first.width; ++x) {
      differing += Near(first.At(x, y), corner, 0) ? 0 : 1;
    }
  }
  EXPECT_EQ(differing, 0) << "the first frame shows something besides its clear colour";

  LitBoxScene scene(engine);
  auto& text = engine.CreateObject("Sign").AddComponent<WorldText>();
  text.text = "HOP";
  (void)window_.RenderFrame();
  EXPECT_EQ(engine.Rendering().ProgramsBuilt(), 3);
  EXPECT_EQ(engine.Ui().ProgramsBuilt(), 2);
}

// With a worker thread the programs are built while the scene is made, before the first frame,
// which then builds none; what that frame shows is the same either way.
TEST(SceneRenderingWarmUpTest, ProgramsBuiltAheadDrawTheFirstFrameAsBuiltInIt) {
  std::vector<FrameImage> firstFrames;
  for (const bool workerThreads : {true, false}) {
    WindowedTestEngine window(180, 320, GraphicsApi::Desktop33, workerThreads);
    ASSERT_TRUE(window.Ok()) << window.Error();
    Engine& engine = window.GetEngine();
    LitBoxScene scene(engine);
    auto& text = engine.CreateObject("Sign").AddComponent<WorldText>();
    text.text = "HOP";
    firstFrames.push_back(window.RenderFrame());
    EXPECT_EQ(engine.WorkLog().Has(HeavyWork::ProgramBuild), !workerThreads)
        << "with worker threads: " << workerThreads;
    EXPECT_EQ(engine.Rendering().ProgramsBuilt(), 3);
    EXPECT_EQ(engine.Ui().ProgramsBuilt(), 2);
  }
  EXPECT_TRUE(firstFrames[0].rgba == firstFrames[1].rgba);
}

TEST(SceneRenderingEsTest, SceneDrawsTheSameOnAnOpenGlEsContext) {
  WindowedTestEngine window(180, 320, GraphicsApi::Es30);
  ASSERT_TRUE(window.Ok()) << window.Error();
  LitBoxScene scene(window.GetEngine());
  const FrameImage frame = window.RenderFrame();
  EXPECT_TRUE(Near(frame.At(0, 0), ToBytes(kSkyTop), kPixelTolerance)) << frame.At(0, 0);
  const Color32 front = PixelAtWorld(frame, *scene.camera, scene.boxCenter + scene.frontNormal);
  EXPECT_GT(front.r, front.b + 60) << front;
}

}  // namespace
}  // namespace skyhop
