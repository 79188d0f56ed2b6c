/*
 * Builds the scenery of the character screen as four separate meshes: the podium, the gold disc on
 * it, the hills and the clouds. Each function places coloured primitives in one builder and
 * returns the merged result, and they share no state. They do share coordinates: the podium's top
 * is at y = 0, the stage runs along z, and the hills lie towards negative x.
 */
#include "content/art/CharacterStage.h"

#include <array>

#include "content/art/Palette.h"
#include "engine/render/MeshBuilder.h"

namespace skyhop::character_stage {

namespace {
using MB = MeshBuilder;
constexpr float kStageLength = 400.0F;
}  // namespace

std::shared_ptr<const Mesh> Podium() {
  MB builder;
  // 0.8 high and centred at -0.4, so the upper face lies at exactly y = 0, where the spotlight's
  // disc rests.
  builder.Add(MB::RoundedBox({16.0F, 0.8F, kStageLength}, 0.3F, 2), MB::Placement({0, -0.4F, 0}),
              palette::kStageTop);
  // Reaches from -3.7 up to -0.7, which is 0.1 into the slab above, so no gap shows. Being 15 wide
  // under 16, it leaves an overhang of 0.5 on each side.
  builder.Add(MB::RoundedBox({15.0F, 3.0F, kStageLength}, 0.4F, 1), MB::Placement({0, -2.2F, 0}),
              palette::kStageSide);
  // A step on the camera's side so the stage reads as a stage, not a shelf.
  builder.Add(MB::RoundedBox({3.0F, 1.4F, kStageLength}, 0.3F, 1), MB::Placement({9.0F, -3.1F, 0}),
              palette::kStageTop);
  return builder.BuildShared();
}

std::shared_ptr<const Mesh> Spotlight() {
  MB builder;
  // Centred at half its height, so its underside sits on the podium at y = 0.
  builder.Add(MB::Cylinder(6.4F, 0.12F, 32), MB::Placement({0, 0.06F, 0}), palette::kStageGold);
  builder.Add(MB::Torus(6.4F, 0.22F, 40, 6), MB::Placement({0, 0.1F, 0}), palette::kStageGoldRim);
  return builder.BuildShared();
}

std::shared_ptr<const Mesh> Hills() {
  MB builder;
  struct Blob {
    glm::vec3 position;
    // The sphere has a diameter of 1, so these are full sizes: the first hill is 44 high around y
    // = -22 and peaks at 0.
    glm::vec3 scale;
  };
  // Hills along the horizon behind the stage.
  constexpr std::array<Blob, 8> kHills{{{{-110, -22, -120}, {70, 44, 80}},
                                        {{-120, -24, -40}, {80, 48, 70}},
                                        {{-115, -26, 30}, {70, 50, 80}},
                                        {{-110, -20, 100}, {60, 40, 70}},
                                        {{-130, -18, 170}, {80, 44, 70}},
                                        {{-130, -18, -190}, {80, 44, 70}},
                                        {{-140, -14, -10}, {90, 50, 60}},
                                        {{-140, -16, 60}, {80, 46, 60}}}};
  // Colours alternate by index, so inserting or reordering hills recolours those after the change.
  for (std::size_t i = 0; i < kHills.size(); ++i) {
    builder.Add(MB::Sphere(0.5F, 10, 18), MB::Placement(kHills[i].position, {}, kHills[i].scale),
                i % 2 == 0 ? palette::kHillNear : palette::kHillFar);
  }
  return builder.BuildShared();
}

std::shared_ptr<const Mesh> Clouds() {
  MB builder;
  // A sea of cloud the stage floats over, like the platforms of a level.
  builder.Add(MB::Plane({1600.0F, 1600.0F}), MB::Placement({-300.0F, -14.0F, 0.0F}),
              palette::kCloudSea);
  // Puffs drifting on the sea in front of and below the stage.
  constexpr std::array<glm::vec4, 9> kSeaPuffs{{{40, -14, -60, 9},
                                                {30, -14, -25, 7},
                                                {50, -14, 10, 10},
                                                {25, -14, 45, 8},
                                                {45, -14, 80, 9},
                                                {-10, -14, -95, 11},
                                                {-5, -14, 110, 10},
                                                {60, -14, -110, 8},
                                                {65, -14, 130, 9}}};
  for (const glm::vec4& puff : kSeaPuffs) {
    // Offsets in units of the puff's radius. The first puff, radius 9 at z = -60, gets smaller
    // spheres of radius 6.3 at z = -68.1 and -52.8.
    for (const float dz : {-0.9F, 0.0F, 0.8F}) {
      const float radius = puff.w * (dz == 0.0F ? 1.0F : 0.7F);
      builder.Add(MB::Sphere(radius, 6, 10),
                  MB::Placement(glm::vec3(puff) + glm::vec3(0.0F, 0.0F, dz * puff.w), {},
                                {1.0F, 0.55F, 1.0F}),
                  palette::kCloud);
    }
  }
  // A few puffs each.
  constexpr std::array<glm::vec3, 5> kClouds{
      {{-120, 40, -75}, {-120, 52, 15}, {-120, 36, 80}, {-120, 56, -150}, {-120, 46, 150}}};
  // Offset from the cloud's centre, then the radius. Only the spheres are stretched below, not
  // these offsets.
  constexpr std::array<glm::vec4, 4> kPuffs{
      {{0, 0, 0, 7}, {0, 1.5F, 6, 5.5F}, {0, -0.5F, -6.5F, 5}, {0, 3, 1.5F, 5}}};
  for (const glm::vec3& cloud : kClouds) {
    for (const glm::vec4& puff : kPuffs) {
      builder.Add(MB::Sphere(puff.w, 6, 10),
                  MB::Placement(cloud + glm::vec3(puff), {}, {0.6F, 0.8F, 1.3F}), palette::kCloud);
    }
  }
  return builder.BuildShared();
}

}  // namespace skyhop::character_stage
