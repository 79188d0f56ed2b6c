#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"

namespace skyhop {
namespace {

// Counts how many routine frames are alive: a frame freed early or never shows here.
struct FrameGuard {
  explicit FrameGuard(int& alive) : alive_(&alive) { ++*alive_; }
  FrameGuard(const FrameGuard&) = delete;
  FrameGuard& operator=(const FrameGuard&) = delete;
  ~FrameGuard() { --*alive_; }
  int* alive_;
};

class Host final : public Cloneable<Host> {
 public:
  std::vector<std::int64_t> marks;
  int aliveFrames = 0;

  std::int64_t Frame() const { return GetEngine().Clock().FrameCount(); }

  Routine WaitThenMark(double seconds) {
    FrameGuard guard(aliveFrames);
    marks.push_back(Frame());
    co_await WaitSeconds(seconds);
    marks.push_back(Frame());
  }
  Routine EveryFrame(int frames) {
    FrameGuard guard(aliveFrames);
    for (int i = 0; i < frames; ++i) {
      co_await NextFrame();
      marks.push_back(Frame());
    }
  }
  Routine DeactivateOwnerAfterAFrame() {
    FrameGuard guard(aliveFrames);
    co_await NextFrame();
    Owner().SetActive(false);
    marks.push_back(-1);
    co_await NextFrame();
    marks.push_back(-2);  // never reached: the routine ended with its owner
  }
  Routine Parent() {
    FrameGuard guard(aliveFrames);
    const RoutineHandle child = StartRoutine(EveryFrame(2));
    marks.push_back(100);
    co_await WaitFor(child);
    marks.push_back(Frame());
  }
};

class RoutineTest : public testing::Test {
 protected:
  Engine engine{EngineConfig{}};
  GameObject& object = engine.CreateObject("host");
  Host& host = object.AddComponent<Host>();

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
      engine.RunFrame();
    }
  }
};

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCall) {
  (void)host.StartRoutine(host.WaitThenMark(1.0));
  EXPECT_EQ(host.marks, (std::vector<std::int64_t>{0}));
}

struct WaitCase {
  double seconds;
  std::int64_t resumeFrame;  // started before frame 1
};

class RoutineWaitTest : public RoutineTest, public testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, ScaledWaitEndsInTheFirstFrameThatReachedIt) {
  (void)host.StartRoutine(host.WaitThenMark(GetParam().seconds));
  RunFrames(40);
  ASSERT_EQ(host.marks.size(), 2U);
  EXPECT_EQ(host.marks[1], GetParam().resumeFrame);
}

// Frames are 1/60 s: a wait of 0 still takes a frame; 0.25 s is the 15th frame.
INSTANTIATE_TEST_SUITE_P(Cases, RoutineWaitTest,
                         testing::Values(WaitCase{0.0, 1}, WaitCase{0.01, 1}, WaitCase{1.0 / 60, 1},
                                         WaitCase{0.02, 2}, WaitCase{0.25, 15}, WaitCase{0.5, 30}));

TEST_F(RoutineTest, AZeroWaitStartedDuringAFrameResumesInTheNextOne) {
  RunFrames(3);
  (void)host.StartRoutine(host.WaitThenMark(0.0));
  RunFrames(1);
  EXPECT_EQ(host.marks, (std::vector<std::int64_t>{3, 4}));
}

TEST_F(RoutineTest, RoutinesEndAndFreeTheirFramesWhenTheOwnerIsDeactivatedOrDestroyed) {
  (void)host.StartRoutine(host.EveryFrame(100));
  (void)host.StartRoutine(host.WaitThenMark(10));
  EXPECT_EQ(host.aliveFrames, 2);
  object.SetActive(false);
  EXPECT_EQ(host.aliveFrames, 0);
  EXPECT_EQ(engine.Routines().Count(), 0U);

  object.SetActive(true);
  (void)host.StartRoutine(host.EveryFrame(100));
  int* alive = &host.aliveFrames;
  engine.Destroy(object);
  EXPECT_EQ(*alive, 0);
  engine.RunFrame();
}

TEST_F(RoutineTest, ARoutineMayDeactivateItsOwnObject) {
  (void)host.StartRoutine(host.DeactivateOwnerAfterAFrame());
  RunFrames(3);
  EXPECT_EQ(host.marks, (std::vector<std::int64_t>{-1}));
  EXPECT_EQ(host.aliveFrames, 0);
}

TEST_F(RoutineTest, StopAllEndsEveryRoutineOfTheComponent) {
  (void)host.StartRoutine(host.EveryFrame(5));
  (void)host.StartRoutine(host.EveryFrame(5));
  host.StopAllRoutines();
  RunFrames(2);
  EXPECT_TRUE(host.marks.empty());
  EXPECT_EQ(host.aliveFrames, 0);
}

TEST_F(RoutineTest, RoutinesStartRoutinesAndWaitForThem) {
  (void)host.StartRoutine(host.Parent());
  EXPECT_EQ(host.marks, (std::vector<std::int64_t>{100}));
  RunFrames(4);
  // The child marks frames 1 and 2; the parent resumes in the frame after the child ended.
  EXPECT_EQ(host.marks, (std::vector<std::int64_t>{100, 1, 2, 3}));
}

TEST_F(RoutineTest, LambdaRoutinesKeepTheirCapturesAlive) {
  auto counter = std::make_shared<int>(0);
  (void)host.StartRoutine([counter]() -> Routine {
    for (int i = 0; i < 3; ++i) {
      co_await NextFrame();
      ++*counter;
    }
  });
  RunFrames(5);
  EXPECT_EQ(*counter, 3);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsRefused) {
  object.SetActive(false);
  const LogSink log;
  const RoutineHandle handle = host.StartRoutine(host.EveryFrame(1));
  EXPECT_EQ(log.Lines().size(), 1U) << log.Text();
  EXPECT_FALSE(handle.IsValid());
  EXPECT_EQ(host.aliveFrames, 0);
}

TEST_F(RoutineTest, DelayedCallsRunOnceAfterTheirDelayAndSurviveDeactivation) {
  int calls = 0;
  host.Invoke([&] { ++calls; }, 0.15);
  object.SetActive(false);
  RunFrames(8);
  EXPECT_EQ(calls, 0);
  RunFrames(1);  // 9 frames = 0.15 s
  EXPECT_EQ(calls, 1);
  RunFrames(20);
  EXPECT_EQ(calls, 1);
}

TEST_F(RoutineTest, DelayedCallsDieWithTheirComponent) {
  int calls = 0;
  host.Invoke([&] { ++calls; }, 0.05);
  engine.Destroy(object);
  RunFrames(10);
  EXPECT_EQ(calls, 0);
}

// Steps of one frame in the engine's documented order.
class OrderProbe final : public Cloneable<OrderProbe> {
 public:
  std::vector<std::string>* log = nullptr;
  bool started = false;

 protected:
  void FixedUpdate() override { log->push_back("fixed"); }
  void Update() override {
    log->push_back("update");
    if (!started) {
      started = true;
      (void)StartRoutine(Tick());
    }
  }
  void LateUpdate() override { log->push_back("late"); }

 private:
  Routine Tick() {
    for (;;) {
      co_await NextFrame();
      log->push_back("routine");
    }
  }
};

TEST(FrameOrderTest, FixedStepsThenUpdateThenRoutinesThenLateUpdate) {
  Engine engine{EngineConfig{}};
  std::vector<std::string> log;
  GameObject& object = engine.CreateObject("probe");
  object.SetActive(false);
  object.AddComponent<OrderProbe>().log = &log;
  object.SetActive(true);
  engine.RunFrame();  // 1/60 s: no fixed step due yet
  engine.RunFrame();  // 2/60 s: one 0.02 s step due
  EXPECT_EQ(log,
            (std::vector<std::string>{"update", "late", "fixed", "update", "routine", "late"}));
}

TEST(FrameClockTest, HeadlessFramesLastExactlyOneSixtiethAndFixedStepsKeepUp) {
  Engine engine{EngineConfig{}};
  int fixedSteps = 0;
  class Counter final : public Cloneable<Counter> {
   public:
    int* steps = nullptr;

   protected:
    void FixedUpdate() override { ++*steps; }
  };
  GameObject& object = engine.CreateObject("c");
  object.SetActive(false);
  object.AddComponent<Counter>().steps = &fixedSteps;
  object.SetActive(true);
  for (int i = 0; i < 60; ++i) {
    engine.RunFrame();
    EXPECT_FLOAT_EQ(engine.Clock().DeltaTime(), 1.0F / 60.0F);
  }
  EXPECT_NEAR(engine.Clock().Time(), 1.0, 1e-9);
  EXPECT_EQ(fixedSteps, 50);  // one per 0.02 s
}

}  // namespace
}  // namespace skyhop
