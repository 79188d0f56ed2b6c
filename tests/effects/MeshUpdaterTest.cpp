#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "effects/MeshUpdater.h"
#include "engine/render/MeshBuilder.h"
#include "engine/runtime/Engine.h"

namespace skyhop {
namespace {

// Which mesh of the book is showing, frame by frame, with the game time it first showed.
struct Shown {
  int index;
  double since;
};

TEST(MeshUpdaterTest, ShowsTheMeshesInOrderEveryFifthOfASecondAndRestartsOnActivation) {
  Engine engine{EngineConfig{}};
  engine.RunFrame();
  std::vector<std::shared_ptr<const Mesh>> book;
  for (const float size : {1.0F, 2.0F, 3.0F}) {
    book.push_back(std::make_shared<const Mesh>(MeshBuilder::Box(glm::vec3(size))));
  }
  MeshUpdater* updater = nullptr;
  GameObject* object = nullptr;
  {
    auto batch = engine.Objects().DeferActivation();
    object = &engine.CreateObject("flag");
    updater = &object->AddComponent<MeshUpdater>();
    updater->meshFilter = object->AddComponent<MeshFilter>();
    updater->meshes = book;
  }
  auto play = [&](double seconds) {
    std::vector<Shown> shown;
    const double start = engine.Clock().Time();
    while (engine.Clock().Time() - start < seconds) {
      engine.RunFrame();
      const auto& mesh = updater->meshFilter->SharedMesh();
      for (int i = 0; i < 3; ++i) {
        if (mesh == book[static_cast<std::size_t>(i)] &&
            (shown.empty() || shown.back().index != i)) {
          shown.push_back({i, engine.Clock().Time() - start});
        }
      }
    }
    return shown;
  };

  const std::vector<Shown> shown = play(1.1);
  ASSERT_EQ(shown.size(), 6U);
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_EQ(shown[i].index, static_cast<int>(i % 3));
    if (i > 0) {
      EXPECT_NEAR(shown[i].since - shown[i - 1].since, MeshUpdater::kFrameSeconds, 1.0 / 60.0);
    }
  }

  object->SetActive(false);
  updater->meshFilter->SetSharedMesh(nullptr);  // so the first mesh shown again is seen
  object->SetActive(true);
  const std::vector<Shown> again = play(0.3);
  ASSERT_GE(again.size(), 2U);
  EXPECT_EQ(again[0].index, 0) << "the book starts over";
  EXPECT_EQ(again[1].index, 1);
}

}  // namespace
}  // namespace skyhop
