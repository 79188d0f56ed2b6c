/*
 * Checks what cloning an object tree does with references, active state and placement. The fixture
 * builds an inactive template with one child, whose root component points both into the tree and
 * out of it; the tests clone it and compare the copy with the original. The component also counts
 * its creation steps and notes its position during them, which shows when in the cloning they ran.
 */
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"

namespace skyhop {
namespace {

// A component with references inward (to its own tree) and outward (to a shared object).
class Linked final : public Cloneable<Linked> {
 public:
  Ref<GameObject> part;
  Ref<Linked> partner;
  Ref<GameObject> outside;
  // Holds one target inside the tree and one outside, so repointing has to look at each element
  // and not treat the list as a whole.
  std::vector<Ref<GameObject>> listParts;
  int value = 0;
  glm::vec3 positionAtCreation{0.0F};
  int creations = 0;

 protected:
  void OnCreate() override {
    ++creations;
    positionAtCreation = GetTransform().Position();
  }
};

class CloneTest : public testing::Test {
 protected:
  CloneTest() {
    // Holds activation back until the constructor ends, so no creation step can run before the
    // template is switched off and its fields are set.
    auto batch = engine.Objects().DeferActivation();
    shared = &engine.CreateObject("shared");
    templ = &engine.CreateObject("template");
    templ->SetActive(false);
    wheel = &engine.CreateObject("wheel", templ);
    wheel->GetTransform().SetLocalPosition({1, 0, 0});
    rootLink = &templ->AddComponent<Linked>();
    wheelLink = &wheel->AddComponent<Linked>();
    rootLink->part = wheel;
    rootLink->partner = wheelLink;
    rootLink->outside = shared;
    rootLink->listParts = {wheel, shared};
    rootLink->value = 42;
  }

  Engine engine{EngineConfig{}};
  GameObject* shared = nullptr;
  GameObject* templ = nullptr;
  GameObject* wheel = nullptr;
  Linked* rootLink = nullptr;
  Linked* wheelLink = nullptr;
};

TEST_F(CloneTest, CopiesTheTreeAndRepointsReferencesThatLeadInside) {
  GameObject& copy = engine.Objects().Clone(*templ);
  copy.SetActive(true);
  auto* link = copy.GetComponent<Linked>();
  ASSERT_NE(link, nullptr);
  GameObject* copiedWheel = copy.Find("wheel");
  ASSERT_NE(copiedWheel, nullptr);
  EXPECT_NE(copiedWheel, wheel);
  EXPECT_EQ(link->part.Get(), copiedWheel);
  EXPECT_EQ(link->partner.Get(), copiedWheel->GetComponent<Linked>());
  EXPECT_EQ(link->outside.Get(), shared) << "references leaving the tree keep their target";
  ASSERT_EQ(link->listParts.size(), 2U);
  EXPECT_EQ(link->listParts[0].Get(), copiedWheel);
  EXPECT_EQ(link->listParts[1].Get(), shared);
  EXPECT_EQ(link->value, 42);
  EXPECT_EQ(rootLink->part.Get(), wheel) << "the template is untouched";
}

TEST_F(CloneTest, CloneOfAnInactiveTemplateStaysInactiveAndRunsNothing) {
  GameObject& copy = engine.Objects().Clone(*templ);
  EXPECT_FALSE(copy.ActiveSelf());
  // Fields are copied, so 0 also shows that the template's own creation step has not run.
  EXPECT_EQ(copy.GetComponent<Linked>()->creations, 0);
  copy.SetActive(true);
  EXPECT_EQ(copy.GetComponent<Linked>()->creations, 1);
}

TEST_F(CloneTest, CloneOfAnActiveTemplateIsActive) {
  // Runs the template's creation step, so its count is 1 before the clone copies it and the copy
  // ends at 2.
  templ->SetActive(true);
  GameObject& copy = engine.Objects().Clone(*templ);
  EXPECT_TRUE(copy.ActiveInScene());
  // Fields are copied as they are, so the count carries the template's own creation too.
  EXPECT_EQ(copy.GetComponent<Linked>()->creations, rootLink->creations + 1);
}

TEST_F(CloneTest, PlacesTheCopyBeforeItsCreationStepRuns) {
  templ->SetActive(true);
  GameObject& parent = engine.CreateObject("parent");
  // Away from the origin, so that the two readings of the position given to Clone differ: in world
  // space the copy stands at z 10, relative to its parent it would be at z 110.
  parent.GetTransform().SetPosition({0, 0, 100});
  const glm::quat turned = glm::angleAxis(glm::radians(90.0F), glm::vec3(0, 1, 0));
  GameObject& copy = engine.Objects().Clone(*templ, {5, 0, 10}, turned, &parent);
  EXPECT_EQ(copy.Parent(), &parent);
  EXPECT_NEAR(glm::distance(copy.GetTransform().Position(), glm::vec3(5, 0, 10)), 0.0F, 1e-5F);
  // This position was noted inside OnCreate, so it would differ if the copy were moved into place
  // only after activation.
  EXPECT_NEAR(glm::distance(copy.GetComponent<Linked>()->positionAtCreation, glm::vec3(5, 0, 10)),
              0.0F, 1e-5F);
  // The wheel sits one unit along the copy's right, which now points along -z.
  const glm::vec3 wheelAt = copy.Find("wheel")->GetTransform().Position();
  EXPECT_NEAR(glm::distance(wheelAt, glm::vec3(5, 0, 9)), 0.0F, 1e-5F);
}

}  // namespace
}  // namespace skyhop
