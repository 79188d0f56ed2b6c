#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"

namespace skyhop {
namespace {

class RenderSystemTest : public testing::Test {
 protected:
  MeshRenderer& AddRenderer(const char* name) {
    GameObject& object = engine_.CreateObject(name);
    object.AddComponent<MeshFilter>();
    return object.AddComponent<MeshRenderer>();
  }
  [[nodiscard]] const std::vector<MeshRenderer*>& Registered() {
    return engine_.Rendering().Renderers();
  }
  Engine engine_{EngineConfig{}};
};

// Pools switch objects off and on all the time; the draw order must stay the creation order a
// scan of the scene would give, or blended things of equal depth would swap from frame to frame.
TEST_F(RenderSystemTest, KeepsCreationOrderWhateverOrderThingsAreSwitchedOnIn) {
  MeshRenderer& first = AddRenderer("First");
  MeshRenderer& second = AddRenderer("Second");
  MeshRenderer& third = AddRenderer("Third");
  first.Owner().SetActive(false);
  third.SetEnabled(false);
  EXPECT_EQ(Registered(), (std::vector<MeshRenderer*>{&second}));
  third.SetEnabled(true);
  first.Owner().SetActive(true);
  EXPECT_EQ(Registered(), (std::vector<MeshRenderer*>{&first, &second, &third}));
}

TEST_F(RenderSystemTest, ForgetsWhatIsDestroyedAndCountsClonesAsNew) {
  MeshRenderer& kept = AddRenderer("Kept");
  MeshRenderer& doomed = AddRenderer("Doomed");
  GameObject& template_ = engine_.CreateObject("Template");
  template_.SetActive(false);
  template_.AddComponent<MeshFilter>();
  template_.AddComponent<MeshRenderer>();
  EXPECT_EQ(Registered().size(), 2U) << "an inactive template draws nothing";
  engine_.Destroy(doomed.Owner());
  GameObject& clone = engine_.Objects().Clone(template_);
  clone.SetActive(true);
  engine_.RunFrame();  // memory of the destroyed object goes here
  EXPECT_EQ(Registered(), (std::vector<MeshRenderer*>{&kept, clone.GetComponent<MeshRenderer>()}));
}

TEST_F(RenderSystemTest, MainCameraIsTheFirstCreatedMarkedMainEvenAfterASwitchOffAndOn) {
  GameObject& a = engine_.CreateObject("A");
  Camera& early = a.AddComponent<Camera>();
  GameObject& b = engine_.CreateObject("B");
  b.AddComponent<Camera>();
  early.SetEnabled(false);
  early.SetEnabled(true);
  EXPECT_EQ(engine_.Rendering().MainCamera(), &early);
}

}  // namespace
}  // namespace skyhop
