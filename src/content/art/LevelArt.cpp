/*
 * Builds the level's pieces as vertex-coloured meshes from simple solids. Each mesh function
 * places coloured primitives in a local MeshBuilder and returns a newly built mesh, so a caller
 * that wants to share one must keep it. Obstacles take `extent` as the full size of their box;
 * apart from the spinner's blade they stand on y = 0, centred in x and z. The blade, the pick-ups
 * and the player's body are built around the origin, so whoever places them supplies the height.
 */
#include "content/art/LevelArt.h"

#include <algorithm>
#include <array>

#include "content/art/Palette.h"
#include "engine/render/MeshBuilder.h"

namespace skyhop::level_art {

namespace {
using MB = MeshBuilder;

glm::mat4 At(const glm::vec3& position, const glm::vec3& degrees = {},
             const glm::vec3& scale = glm::vec3(1.0F)) {
  return MB::Placement(position, degrees, scale);
}
}  // namespace

// The top surface is at y = 0 and the slab hangs below it: the cap fills 0 to -0.22 and the side
// body goes on from there down to -kPlatformThickness.
std::shared_ptr<const Mesh> PlatformSlab(PlatformType look, float length) {
  const palette::PlatformLook colours = palette::ForPlatform(look);
  constexpr float kCap = 0.22F;
  MB builder;
  builder.Add(MB::RoundedBox({kPlatformWidth, kPlatformThickness - kCap, length}, 0.18F, 1),
              At({0.0F, -kCap - (kPlatformThickness - kCap) * 0.5F, 0.0F}), colours.side);
  builder.Add(MB::RoundedBox({kPlatformWidth, kCap, length}, 0.08F, 1),
              At({0.0F, -kCap * 0.5F, 0.0F}), colours.top);
  return builder.BuildShared();
}

std::shared_ptr<const Mesh> SpikeRow(const glm::vec3& extent) {
  MB builder;
  builder.Add(MB::Box({extent.x, 0.12F, extent.z * 0.9F}), At({0.0F, 0.06F, 0.0F}),
              palette::kSpikeSteel);
  // The division rounds down, so spikes never stand closer than 0.62 unless there is just one: a
  // width of 3 gives 4 spikes at a spacing of 0.75. The minimum of one keeps a narrow row from
  // dividing by zero below.
  const int count = std::max(1, static_cast<int>(extent.x / 0.62F));
  const float spacing = extent.x / static_cast<float>(count);
  const float radius = std::min(spacing, extent.z) * 0.46F;
  for (int i = 0; i < count; ++i) {
    const float x = -extent.x * 0.5F + spacing * (static_cast<float>(i) + 0.5F);
    // What remains above the 0.12 base plate, so the points end exactly at extent.y, which must be
    // more than 0.12.
    const float body = extent.y - 0.12F;
    builder.Add(MB::Cone(radius, body, 6), At({x, 0.12F + body * 0.5F, 0.0F}),
                palette::kSpikeSteel);
    builder.Add(MB::Cone(radius * 0.34F, body * 0.34F, 6),
                At({x, 0.12F + body * (1.0F - 0.17F), 0.0F}), palette::kSpikeTip);
  }
  return builder.BuildShared();
}

// The post ends at SpinnerBladeHeight, where the separately built blade belongs.
std::shared_ptr<const Mesh> SpinnerHub(const glm::vec3& extent) {
  MB builder;
  const float base = std::min(extent.x, extent.z) * 0.45F;
  builder.Add(MB::Cylinder(base, 0.14F, 12), At({0.0F, 0.07F, 0.0F}), palette::kSpinnerHub);
  const float post = SpinnerBladeHeight(extent);
  builder.Add(MB::Cylinder(base * 0.35F, post, 10), At({0.0F, post * 0.5F, 0.0F}),
              palette::kSpinnerHub);
  return builder.BuildShared();
}

// The one source for the blade's height: the hub's post uses it, and code that places the blade
// must use it too, or the two come apart. A box 1 high gives 0.62.
float SpinnerBladeHeight(const glm::vec3& extent) {
  return extent.y * 0.62F;
}

std::shared_ptr<const Mesh> SpinnerBlade(const glm::vec3& extent) {
  // The blade turns about y, so its span must fit the smaller of the box's width and depth.
  const float span = std::min(extent.x, extent.z);
  const float thickness = std::min(0.3F, extent.y * 0.25F);
  MB builder;
  // The bar ends at the centres of the end balls, whose radius is `thickness`, so the whole
  // reaches exactly half the span each way. A box of 3 x 1 x 2 gives span 2 and thickness 0.25: a
  // bar 1.5 long, balls centred at 0.75 and tips at 1.
  builder.Add(MB::RoundedBox({span - 2.0F * thickness, thickness, thickness}, thickness * 0.4F, 1),
              At({}), palette::kSpinnerBlade);
  for (const float x : {-1.0F, 1.0F}) {
    builder.Add(MB::Sphere(thickness, 5, 8), At({x * (span * 0.5F - thickness), 0.0F, 0.0F}),
                palette::kSpikeTip);
  }
  builder.Add(MB::Cylinder(thickness * 1.2F, thickness * 1.3F, 10), At({}), palette::kSpinnerHub);
  return builder.BuildShared();
}

std::shared_ptr<const Mesh> FireBowl(const glm::vec3& extent) {
  MB builder;
  builder.Add(MB::RoundedBox({extent.x, 0.22F, extent.z * 0.9F}, 0.08F, 1), At({0.0F, 0.11F, 0.0F}),
              palette::kSpinnerHub);
  // Fractions of the height above the bowl, uneven so the flames look ragged. The fourth is 1.0
  // and so touches extent.y; the number of entries also sets the spacing.
  constexpr std::array<float, 5> kHeights{0.65F, 0.9F, 0.75F, 1.0F, 0.6F};
  const float spacing = extent.x / static_cast<float>(kHeights.size());
  for (std::size_t i = 0; i < kHeights.size(); ++i) {
    const float x = -extent.x * 0.5F + spacing * (static_cast<float>(i) + 0.5F);
    const float h = (extent.y - 0.22F) * kHeights[i];
    // The radius is a little over half the spacing, so neighbouring flames overlap at the base and
    // leave no gap.
    builder.Add(MB::Cone(spacing * 0.55F, h, 7), At({x, 0.22F + h * 0.5F, 0.0F}),
                palette::kFireOuter);
    builder.Add(MB::Cone(spacing * 0.3F, h * 0.6F, 7), At({x, 0.22F + h * 0.3F, -0.1F}),
                palette::kFireInner);
  }
  return builder.BuildShared();
}

std::shared_ptr<const Mesh> IceBlock(const glm::vec3& extent) {
  MB builder;
  const float third = extent.x / 3.0F;
  const std::array<glm::vec3, 3> sizes{glm::vec3(third * 0.95F, extent.y, extent.z * 0.8F),
                                       glm::vec3(third * 0.9F, extent.y * 0.75F, extent.z * 0.75F),
                                       glm::vec3(third * 0.92F, extent.y * 0.88F, extent.z * 0.8F)};
  // Turns about y in degrees, matched to `sizes` by index, so the two arrays must stay the same
  // length.
  const std::array<float, 3> turns{12.0F, -18.0F, 30.0F};
  for (std::size_t i = 0; i < sizes.size(); ++i) {
    const float x = -extent.x * 0.5F + third * (static_cast<float>(i) + 0.5F);
    builder.Add(MB::Faceted(MB::RoundedBox(sizes[i], 0.1F, 1)),
                At({x, sizes[i].y * 0.5F, 0.0F}, {0.0F, turns[i], 0.0F}),
                i == 1 ? palette::kIceEdge : palette::kIceBody);
  }
  return builder.BuildShared();
}

// The cylinders are turned 90 degrees about x so the coin's faces look along z. The gold disc is
// thicker than the rim, 0.14 against 0.1, and so stands out 0.02 on both faces instead of being
// buried.
std::shared_ptr<const Mesh> Coin() {
  MB builder;
  builder.Add(MB::Cylinder(0.42F, 0.1F, 16), At({}, {90.0F, 0.0F, 0.0F}), palette::kCoinRim);
  builder.Add(MB::Cylinder(0.3F, 0.14F, 16), At({}, {90.0F, 0.0F, 0.0F}), palette::kCoinGold);
  return builder.BuildShared();
}

// A U that opens upward. The arms start at y = -0.23, inside the base that ends at -0.18, so no
// seam shows; the tips begin where the arms end, at 0.27.
std::shared_ptr<const Mesh> Magnet() {
  MB builder;
  builder.Add(MB::RoundedBox({0.9F, 0.24F, 0.26F}, 0.08F, 1), At({0.0F, -0.3F, 0.0F}),
              palette::kMagnetRed);
  for (const float x : {-0.33F, 0.33F}) {
    builder.Add(MB::RoundedBox({0.24F, 0.5F, 0.26F}, 0.06F, 1), At({x, 0.02F, 0.0F}),
                palette::kMagnetRed);
    builder.Add(MB::Box({0.25F, 0.18F, 0.27F}), At({x, 0.36F, 0.0F}), palette::kMagnetTip);
  }
  return builder.BuildShared();
}

std::shared_ptr<const Mesh> Shield() {
  MB builder;
  builder.Add(MB::Sphere(0.34F, 6, 10), At({}), palette::kShieldBlue);
  builder.Add(MB::Torus(0.44F, 0.07F, 16, 6), At({}, {90.0F, 0.0F, 0.0F}), palette::kShieldRim);
  return builder.BuildShared();
}

// Centred on the origin, not standing on it: the body spans -0.475 to 0.475 in y. The face looks
// along +z, and its eyes stand 0.025 out of the front at z = 0.45.
std::shared_ptr<const Mesh> PlayerBody() {
  MB builder;
  builder.Add(MB::RoundedBox({0.9F, 0.95F, 0.9F}, 0.3F, 2), At({0.0F, 0.0F, 0.0F}),
              palette::kPlayerBody);
  for (const float x : {-0.2F, 0.2F}) {
    builder.Add(MB::Box({0.12F, 0.2F, 0.05F}), At({x, 0.12F, 0.45F}), palette::kPlayerFace);
  }
  return builder.BuildShared();
}

std::shared_ptr<const Mesh> FinishArch() {
  MB builder;
  constexpr float kHalfSpan = 4.2F;
  constexpr float kPostHeight = 4.2F;
  for (const float x : {-kHalfSpan, kHalfSpan}) {
    builder.Add(MB::RoundedBox({0.5F, kPostHeight, 0.5F}, 0.12F, 1),
                At({x, kPostHeight * 0.5F, 0.0F}), palette::kFinishStripeLight);
  }
  // A checkered banner across the top.
  constexpr int kSquares = 12;
  // 8.4 / 12 = 0.7 per square, so the two rows hang from 4.2 down to 2.8, which is the headroom
  // under the banner.
  const float square = 2.0F * kHalfSpan / static_cast<float>(kSquares);
  for (int row = 0; row < 2; ++row) {
    for (int i = 0; i < kSquares; ++i) {
      const bool dark = (i + row) % 2 == 0;
      builder.Add(MB::Box({square, square, 0.2F}),
                  At({-kHalfSpan + square * (static_cast<float>(i) + 0.5F),
                      kPostHeight - square * (static_cast<float>(row) + 0.5F), 0.0F}),
                  dark ? palette::kFinishStripeDark : palette::kFinishStripeLight);
    }
  }
  return builder.BuildShared();
}

// White, so the material alone decides the tint. At the same scale the radius of 0.95 clears
// PlayerBody, whose box corners lie about 0.79 from the centre.
std::shared_ptr<const Mesh> ShieldBubble() {
  MB builder;
  builder.Add(MB::Sphere(0.95F, 8, 14), At({}), Color{});
  return builder.BuildShared();
}

}  // namespace skyhop::level_art
