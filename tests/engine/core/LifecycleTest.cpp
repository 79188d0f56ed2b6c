#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/runtime/Engine.h"

namespace skyhop {
namespace {

using Log = std::vector<std::string>;

// Writes every lifecycle step it sees into a shared log, tagged with its object's name.
class Recorder final : public Cloneable<Recorder> {
 public:
  explicit Recorder(std::shared_ptr<Log> log) : log_(std::move(log)) {}
  std::function<void(Recorder&)> onUpdate;

 protected:
  void OnCreate() override { Write("create"); }
  void OnEnable() override { Write("enable"); }
  void Start() override { Write("start"); }
  void Update() override {
    Write("update");
    if (onUpdate) {
      onUpdate(*this);
    }
  }
  void OnDisable() override { Write("disable"); }
  void OnDestroy() override { Write("destroy"); }

 private:
  void Write(const char* step) { log_->push_back(Owner().Name() + ":" + step); }
  std::shared_ptr<Log> log_;
};

// A component with an event, and one that listens to it from the same object; each notes in the
// log when its memory goes.
class Speaker final : public Cloneable<Speaker> {
 public:
  explicit Speaker(std::shared_ptr<Log> log) : log_(std::move(log)) {}
  Speaker(const Speaker&) = default;
  ~Speaker() override { log_->push_back("speaker released"); }
  Event<> said;

 private:
  std::shared_ptr<Log> log_;
};

class Listener final : public Cloneable<Listener> {
 public:
  explicit Listener(std::shared_ptr<Log> log) : log_(std::move(log)) {}
  Listener(const Listener&) = default;
  ~Listener() override { log_->push_back("listener released"); }

 protected:
  void OnCreate() override {
    heard_ = Subscription<>(Owner().GetComponent<Speaker>()->said, [] {});
  }

 private:
  std::shared_ptr<Log> log_;
  Subscription<> heard_;  // unsubscribes as the listener goes: the speaker must still be there
};

// Counts the per-frame steps taken, by step, for the classes below: each overrides its own
// steps, directly, publicly, or through a family's intermediate class.
struct StepCounts {
  int update = 0;
  int late = 0;
  int fixed = 0;
};

class UpdatesOnly final : public Cloneable<UpdatesOnly> {
 public:
  std::shared_ptr<StepCounts> counts = std::make_shared<StepCounts>();

 protected:
  void Update() override { ++counts->update; }
};

class LateAndFixed final : public Cloneable<LateAndFixed> {
 public:
  std::shared_ptr<StepCounts> counts = std::make_shared<StepCounts>();

 protected:
  void LateUpdate() override { ++counts->late; }
  void FixedUpdate() override { ++counts->fixed; }
};

class PublicUpdate final : public Cloneable<PublicUpdate> {
 public:
  std::shared_ptr<StepCounts> counts = std::make_shared<StepCounts>();
  void Update() override { ++counts->update; }
};

class UpdatingFamily : public Component {
 public:
  std::shared_ptr<StepCounts> counts = std::make_shared<StepCounts>();

 protected:
  void Update() override { ++counts->update; }
};

class FamilyMember final : public Cloneable<FamilyMember, UpdatingFamily> {};

class Passive final : public Cloneable<Passive> {};

class LifecycleTest : public testing::Test {
 protected:
  Engine engine{EngineConfig{}};
  std::shared_ptr<Log> log = std::make_shared<Log>();
};

TEST_F(LifecycleTest, CreationRunsAtOnceAndStartRunsOnceBeforeTheFirstUpdate) {
  GameObject& object = engine.CreateObject("a");
  object.AddComponent<Recorder>(log);
  EXPECT_EQ(*log, (Log{"a:create", "a:enable"}));
  engine.RunFrame();
  engine.RunFrame();
  EXPECT_EQ(*log, (Log{"a:create", "a:enable", "a:start", "a:update", "a:update"}));
}

TEST_F(LifecycleTest, ActivationAndDeactivationWalkTheHierarchyInOrder) {
  GameObject* root = nullptr;
  {
    auto batch = engine.Objects().DeferActivation();
    root = &engine.CreateObject("root");
    root->SetActive(false);
    GameObject& child = engine.CreateObject("child", root);
    GameObject& grandchild = engine.CreateObject("grandchild", &child);
    engine.CreateObject("sibling", root).AddComponent<Recorder>(log);
    root->AddComponent<Recorder>(log);
    child.AddComponent<Recorder>(log);
    grandchild.AddComponent<Recorder>(log);
  }
  EXPECT_TRUE(log->empty()) << "an inactive tree runs no steps";

  root->SetActive(true);
  EXPECT_EQ(*log,
            (Log{"root:create", "root:enable", "child:create", "child:enable", "grandchild:create",
                 "grandchild:enable", "sibling:create", "sibling:enable"}));
  log->clear();
  root->SetActive(false);
  EXPECT_EQ(*log, (Log{"root:disable", "child:disable", "grandchild:disable", "sibling:disable"}));
  EXPECT_TRUE(root->Child(0).ActiveSelf());
  EXPECT_FALSE(root->Child(0).ActiveInScene());
}

TEST_F(LifecycleTest, InactiveObjectsGetNoUpdates) {
  GameObject& object = engine.CreateObject("a");
  object.AddComponent<Recorder>(log);
  object.SetActive(false);
  log->clear();
  engine.RunFrame();
  EXPECT_TRUE(log->empty());
  object.SetActive(true);
  engine.RunFrame();
  EXPECT_EQ(*log, (Log{"a:enable", "a:start", "a:update"}));
}

TEST_F(LifecycleTest, ABatchDefersCreationUntilFieldsAreSet) {
  Recorder* recorder = nullptr;
  {
    auto batch = engine.Objects().DeferActivation();
    recorder = &engine.CreateObject("a").AddComponent<Recorder>(log);
    EXPECT_FALSE(recorder->Owner().ActiveInScene());
    EXPECT_TRUE(log->empty());
  }
  EXPECT_TRUE(recorder->Owner().ActiveInScene());
  EXPECT_EQ(*log, (Log{"a:create", "a:enable"}));
}

TEST_F(LifecycleTest, DestroyIsImmediateForTheObjectAndItsChildren) {
  GameObject& parent = engine.CreateObject("parent");
  GameObject& child = engine.CreateObject("child", &parent);
  Recorder& recorder = child.AddComponent<Recorder>(log);
  Ref<GameObject> parentRef(parent);
  Ref<Recorder> recorderRef(recorder);
  log->clear();

  engine.Destroy(parent);
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(recorderRef);
  EXPECT_EQ(*log, (Log{"child:disable", "child:destroy"}));
  engine.RunFrame();
  EXPECT_EQ(engine.Objects().RootCount(), 0U);
}

TEST_F(LifecycleTest, ComponentsAreReleasedLastAddedFirst) {
  GameObject& object = engine.CreateObject("object");
  object.AddComponent<Speaker>(log);
  object.AddComponent<Listener>(log);
  engine.Destroy(object);
  engine.RunFrame();
  EXPECT_EQ(*log, (Log{"listener released", "speaker released"}));
}

TEST_F(LifecycleTest, DestroyingOthersOrOneselfDuringUpdateIsSafe) {
  GameObject& victim = engine.CreateObject("victim");
  victim.AddComponent<Recorder>(log);
  GameObject& killer = engine.CreateObject("killer");
  Recorder& killerRecorder = killer.AddComponent<Recorder>(log);
  Ref<GameObject> victimRef(victim);
  killerRecorder.onUpdate = [victimRef](Recorder& self) {
    if (victimRef) {
      self.GetEngine().Destroy(*victimRef);
    }
    self.GetEngine().Destroy(self.Owner());
  };
  engine.RunFrame();
  engine.RunFrame();
  // The victim updated first this frame (it was created first), then both went away.
  EXPECT_EQ(*log, (Log{"victim:create", "victim:enable", "killer:create", "killer:enable",
                       "victim:start", "killer:start", "victim:update", "killer:update",
                       "victim:disable", "victim:destroy", "killer:disable", "killer:destroy"}));
  EXPECT_EQ(engine.Objects().RootCount(), 0U);
}

TEST_F(LifecycleTest, KeptObjectsSurviveSceneLoadsAndOthersAreDestroyed) {
  engine.Scenes().Register("First", [](Engine& e) { e.CreateObject("first-scene"); });
  engine.Scenes().Register("Second", [](Engine& e) { e.CreateObject("second-scene"); });
  ASSERT_EQ(engine.Scenes().LoadNow(engine, "First"), SceneLoadStatus::Scheduled);
  GameObject& kept = engine.CreateObject("services");
  engine.Objects().KeepAcrossLoads(kept);
  Ref<GameObject> firstScene(engine.Objects().FindObject("first-scene"));

  ASSERT_EQ(engine.Scenes().LoadScene("Second"), SceneLoadStatus::Scheduled);
  EXPECT_TRUE(firstScene) << "the switch waits for the end of the frame";
  engine.RunFrame();
  EXPECT_FALSE(firstScene);
  EXPECT_NE(engine.Objects().FindObject("services"), nullptr);
  EXPECT_NE(engine.Objects().FindObject("second-scene"), nullptr);
  EXPECT_EQ(engine.Scenes().ActiveSceneName(), "Second");
}

TEST_F(LifecycleTest, UnknownScenesAreAnErrorValue) {
  engine.Scenes().Register("Only", [](Engine&) {});
  EXPECT_EQ(engine.Scenes().LoadScene("Missing"), SceneLoadStatus::UnknownScene);
  EXPECT_EQ(engine.Scenes().LoadScene(std::size_t{7}), SceneLoadStatus::UnknownScene);
  EXPECT_EQ(engine.Scenes().LoadSceneAsync("Missing"), nullptr);
  EXPECT_FALSE(engine.Scenes().HasPendingLoad());
}

TEST_F(LifecycleTest, BackgroundLoadReportsDoneOnceTheSceneReplacedTheOldOne) {
  engine.Scenes().Register("A", [](Engine&) {});
  engine.Scenes().Register("B", [](Engine& e) { e.CreateObject("b"); });
  auto load = engine.Scenes().LoadSceneAsync("B");
  ASSERT_NE(load, nullptr);
  EXPECT_FALSE(load->IsDone());
  engine.RunFrame();
  EXPECT_TRUE(load->IsDone());
  EXPECT_NE(engine.Objects().FindObject("b"), nullptr);
}

TEST_F(LifecycleTest, FindsTheComponentOfATypeOnActiveObjectsOnly) {
  GameObject& hidden = engine.CreateObject("hidden");
  hidden.AddComponent<Recorder>(log);
  hidden.SetActive(false);
  EXPECT_EQ(engine.FindComponent<Recorder>(), nullptr);
  GameObject& shown = engine.CreateObject("shown");
  Recorder& wanted = shown.AddComponent<Recorder>(log);
  EXPECT_EQ(engine.FindComponent<Recorder>(), &wanted);
}

TEST_F(LifecycleTest, EachClassTakesTheStepsItOverridesClonedOrNotAndAfterTheSceneCompacts) {
  GameObject& object = engine.CreateObject("stepper");
  const std::shared_ptr<StepCounts> updates = object.AddComponent<UpdatesOnly>().counts;
  const std::shared_ptr<StepCounts> lateAndFixed = object.AddComponent<LateAndFixed>().counts;
  const std::shared_ptr<StepCounts> publicUpdate = object.AddComponent<PublicUpdate>().counts;
  const std::shared_ptr<StepCounts> family = object.AddComponent<FamilyMember>().counts;
  (void)object.AddComponent<Passive>();
  GameObject& clone =
      engine.Objects().Clone(object, glm::vec3(0.0F), glm::quat(1.0F, 0.0F, 0.0F, 0.0F), nullptr);
  // Enough short-lived objects that the scene compacts its list of components.
  for (int i = 0; i < 200; ++i) {
    engine.Objects().Destroy(engine.CreateObject("brief").AddComponent<Passive>().Owner());
  }
  for (int i = 0; i < 6; ++i) {  // 0.1 s: five fixed steps of 0.02 s
    engine.RunFrame();
  }
  for (const auto& counts : {updates, publicUpdate, family}) {
    EXPECT_EQ(counts->update, 12);  // the original's and the clone's (shared counts)
  }
  EXPECT_EQ(lateAndFixed->late, 12);
  EXPECT_EQ(lateAndFixed->fixed, 10);
  clone.SetActive(false);
  engine.RunFrame();
  EXPECT_EQ(updates->update, 13);
  EXPECT_EQ(lateAndFixed->late, 13);
}

}  // namespace
}  // namespace skyhop
