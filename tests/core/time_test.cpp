// Frame time, the time scale, physics steps and the waits routines use.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/support/probes.h"

namespace coretest {
namespace {

using engine::Engine;

class TimeTest : public ::testing::Test {
 protected:
  // The counter is static and outlives a test, so a count left by an earlier one must not leak in.
  void SetUp() override { Waiter::live = 0; }
  Waiter& waiter(const std::string& name = "W") {
    return e_.world().createObject(name).addComponent<Waiter>();
  }
  // Must stay declared before e_, which is bound to this rig's engine during member
  // initialisation.
  testcommon::TestEngine rig_{probeSetup()};
  Engine& e_ = rig_.engine();
};

struct ScaledWait {
  float seconds;
  float dt;
  float scale;
  std::uint64_t framesAfter;  // resumes in frame N + framesAfter
};

class ScaledWaitTest : public TimeTest, public ::testing::WithParamInterface<ScaledWait> {};

// Begun inside frame N's update: resumes in the first frame whose scaled deltas since N
// add up to the wait, never in N itself.
TEST_P(ScaledWaitTest, ResumesInTheFirstFrameThatCoversTheWait) {
  const ScaledWait& p = GetParam();
  e_.time().setTimeScale(p.scale);
  Waiter& w = waiter();
  Probe& starter = w.gameObject().addComponent<Probe>();
  std::uint64_t begun = 0;
  starter.onUpdate = [&](Probe& self) {
    if (e_.time().frameCount() != 2) return;
    // Clears the hook from inside its own call. That works because the probe runs a copy of the
    // hook, so this closure and its captures stay alive for the lines below.
    self.onUpdate = nullptr;
    begun = e_.time().frameCount();
    EXPECT_EQ(w.startStep("wait", p.seconds), engine::CallStatus::Ok);
  };
  e_.frame(p.dt);
  e_.frame(p.dt);  // begun in frame 2, after a first frame
  ASSERT_EQ(begun, 2u);
  rig_.waitUntil([&] { return !w.resumed.empty(); }, 1000, p.dt);
  ASSERT_EQ(w.resumed.size(), 1u);
  EXPECT_EQ(w.resumed[0], begun + p.framesAfter);
  // The finished routine must have given its frame back, not stay parked at its end.
  EXPECT_EQ(Waiter::live, 0);
}

// With dt 0.02 the scaled sums are 0.02, 0.04 and 0.06, so a wait of 0.05 ends in the third frame.
// At scale 0.5 a frame of 0.1 counts 0.05, so one second takes 20 frames; at scale 2 a frame of
// 0.05 counts 0.1, so 0.3 takes 3. A wait of 0 still takes one frame.
INSTANTIATE_TEST_SUITE_P(
    Table, ScaledWaitTest,
    ::testing::Values(ScaledWait{0, 1.0f / 60, 1, 1}, ScaledWait{0.1f, 0.1f, 1, 1},
                      ScaledWait{0.3f, 0.1f, 1, 3}, ScaledWait{0.6f, 0.2f, 1, 3},
                      ScaledWait{0.05f, 0.02f, 1, 3}, ScaledWait{1, 1.0f / 60, 1, 60},
                      ScaledWait{0.5f, 1.0f / 30, 1, 15}, ScaledWait{1, 0.1f, 0.5f, 20},
                      ScaledWait{0.3f, 0.05f, 2, 3}),
    [](const auto& info) {
      const ScaledWait& p = info.param;
      // Test names may hold only letters, digits and underscores, so the decimal points have to be
      // replaced.
      return safeName(fmt::format("wait{:g}_dt{:.4g}_scale{:g}", p.seconds, p.dt, p.scale));
    });

TEST_F(TimeTest, ScaledWaitStandsStillAtTimeScaleZero) {
  Waiter& w = waiter();
  // Begun before frame 1, so that frame's 0.1 already counts towards the wait.
  w.startStep("wait", 0.5f);
  e_.frame(0.1f);
  e_.time().setTimeScale(0);
  const double frozenAt = e_.time().time();
  // These are frames 2 to 121. They add nothing to the scaled time, however large their real delta
  // is.
  rig_.frames(120, 0.1f);
  EXPECT_TRUE(w.resumed.empty());
  EXPECT_DOUBLE_EQ(e_.time().time(), frozenAt);
  e_.time().setTimeScale(1);
  rig_.frames(3, 0.1f);
  EXPECT_TRUE(w.resumed.empty());  // 0.1 before the pause and 0.3 after
  e_.frame(0.1f);
  // Frame 1, the 120 frozen frames and three more make 124 frames with 0.4 covered; frame 125
  // brings the sum to 0.5.
  EXPECT_EQ(w.resumed, (std::vector<std::uint64_t>{125}));
}

TEST_F(TimeTest, RealtimeWaitRunsAtTimeScaleZero) {
  e_.time().setTimeScale(0);
  e_.frame(0.1f);
  Waiter& w = waiter();
  w.startStep("waitReal", 0.3f);
  // The control: it is shorter than the real-time wait, yet must still be pending when that one
  // ends, because its scaled deltas are zero.
  w.startStep("wait", 0.1f);
  e_.frame(0.1f);
  e_.frame(0.1f);
  EXPECT_TRUE(w.resumed.empty());
  e_.frame(0.1f);
  ASSERT_EQ(w.resumed.size(), 1u);  // the real-time one only
  // Frame 1 ran before the routines were started, so frames 2, 3 and 4 supply the 0.3 seconds.
  EXPECT_EQ(w.resumed[0], 4u);
}

TEST_F(TimeTest, TimeScaleChangeShowsInTheNextFramesDelta) {
  Probe& p = e_.world().createObject("P").addComponent<Probe>();
  std::vector<float> seen;
  p.onUpdate = [&](Probe&) {
    if (e_.time().frameCount() == 2) e_.time().setTimeScale(0.5f);
  };
  // Sampled in the late update, after the scale was changed in frame 2's update. That frame must
  // still show 0.1; frame 3 is the first to show 0.05.
  p.onLate = [&](Probe&) { seen.push_back(e_.time().deltaTime()); };
  rig_.frames(3, 0.1f);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_FLOAT_EQ(seen[0], 0.1f);
  EXPECT_FLOAT_EQ(seen[1], 0.1f);
  EXPECT_FLOAT_EQ(seen[2], 0.05f);
  EXPECT_FLOAT_EQ(e_.time().unscaledDeltaTime(), 0.1f);
  // Scaled time is 0.1 + 0.1 + 0.05, while real time counts all three frames in full.
  EXPECT_NEAR(e_.time().time(), 0.25, 1e-6);
  EXPECT_NEAR(e_.time().realtimeSinceStartup(), 0.3, 1e-6);
  EXPECT_EQ(e_.time().frameCount(), 3u);
}

struct Steps {
  float dt;
  float scale;
  int frames;
  int expected;
};

class PhysicsStepTest : public TimeTest, public ::testing::WithParamInterface<Steps> {};

// Each physics step covers 0.02 s of scaled time and sees that as its delta.
TEST_P(PhysicsStepTest, StepsCoverTheScaledTime) {
  const Steps& p = GetParam();
  Probe& probe = e_.world().createObject("P").addComponent<Probe>();
  int steps = 0;
  probe.onFixed = [&](Probe&) {
    ++steps;
    EXPECT_FLOAT_EQ(e_.time().deltaTime(), 0.02f);
  };
  e_.time().setTimeScale(p.scale);
  rig_.frames(p.frames, p.dt);
  EXPECT_EQ(steps, p.expected);
}

// The expected count is frames x dt x scale / 0.02, with the remainder carried between frames. Ten
// frames of 0.1 at scale 0.5 cover 0.5 s, which is 25 steps. Seven frames of 0.01 cover 0.07 s,
// which is 3 steps with 0.01 left over.
INSTANTIATE_TEST_SUITE_P(Table, PhysicsStepTest,
                         ::testing::Values(Steps{0.1f, 1, 1, 5}, Steps{1.0f / 60, 1, 60, 50},
                                           Steps{0.1f, 0.5f, 10, 25}, Steps{0.01f, 1, 7, 3},
                                           Steps{0.1f, 0, 50, 0}, Steps{0.02f, 2, 10, 20},
                                           Steps{0.06f, 1, 10, 30}, Steps{0.03f, 1, 10, 15}),
                         [](const auto& info) {
                           const Steps& p = info.param;
                           return safeName(
                               fmt::format("dt{:.4g}_scale{:g}_frames{}", p.dt, p.scale, p.frames));
                         });

TEST_F(TimeTest, PhysicsCatchUpIsCappedAndTheBacklogDropped) {
  Probe& probe = e_.world().createObject("P").addComponent<Probe>();
  int steps = 0;
  probe.onFixed = [&](Probe&) { ++steps; };
  // One second would need 50 steps of 0.02, so the configured limit decides how many run.
  e_.frame(1.0f);
  EXPECT_EQ(steps, e_.config().maxPhysicsStepsPerFrame);
  steps = 0;
  // A frame worth one step must run exactly one. If the steps cut off above were still owed, more
  // would run here.
  e_.frame(0.02f);
  EXPECT_EQ(steps, 1);
}

TEST_F(TimeTest, WaitUntilChecksFromTheNextFrame) {
  Waiter& w = waiter();
  w.flag = true;
  // The condition already holds, yet the call itself must not resume the routine; the first check
  // belongs to the next frame.
  w.untilFlag();
  EXPECT_TRUE(w.resumed.empty());
  e_.frame(0.1f);
  EXPECT_EQ(w.resumed, (std::vector<std::uint64_t>{1}));
  w.flag = false;
  w.untilFlag();
  rig_.frames(3, 0.1f);
  EXPECT_EQ(w.resumed.size(), 1u);
  w.flag = true;
  e_.frame(0.1f);
  // Frames 2 to 4 find the flag down, and frame 5 is the first after it is raised.
  EXPECT_EQ(w.resumed, (std::vector<std::uint64_t>{1, 5}));
}

TEST_F(TimeTest, FixedStepWaitNeedsAPhysicsStep) {
  Waiter& w = waiter();
  w.fixedStep();
  e_.frame(0.01f);  // no step yet
  EXPECT_TRUE(w.resumed.empty());
  // Two frames of 0.01 add up to one step of 0.02, so the wait ends in frame 2.
  e_.frame(0.01f);
  EXPECT_EQ(w.resumed, (std::vector<std::uint64_t>{2}));
}

}  // namespace
}  // namespace coretest
