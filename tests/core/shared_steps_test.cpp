// Timed steps that run no routine: same timing as a routine step, and starts made while the
// clock stands share one waiting entry.

#include <gtest/gtest.h>

#include "core/support/probes.h"
#include "platform/core/routine.h"

namespace coretest {
namespace {

using engine::CallStatus;
using engine::Engine;
using Frames = std::vector<std::uint64_t>;

// "beep" counts at once and acts after its wait; "tick" acts only after it; "hush"
// deactivates its own object when it acts; "chain" starts a "tick" when it acts.
class Stepper : public engine::Component {
 public:
  std::vector<std::uint64_t> acted;  // frame of each act, in order
  int begun = 0;
  int routineActs = 0;

  void beepBegins() { ++begun; }
  void beep() { acted.push_back(frameNow()); }
  void tick() { acted.push_back(frameNow()); }
  void hush() {
    acted.push_back(frameNow());
    gameObject().setActive(false);
  }
  void chain() { startStep("tick", 0.5f); }
  bool tickInUpdate = false;
  void update() override {
    if (tickInUpdate) startStep("tick", 0);
  }
  engine::Routine slow(float s) {
    co_await engine::WaitSeconds{s};
    ++routineActs;
    acted.push_back(frameNow());
  }
  static void describe(engine::TypeBuilder<Stepper>& t) {
    t.name("Stepper")
        .timedStep("beep", &Stepper::beep, &Stepper::beepBegins)
        .timedStep("tick", &Stepper::tick)
        .timedStep("hush", &Stepper::hush)
        .timedStep("chain", &Stepper::chain)
        .timedStep("slow", &Stepper::slow);
  }

 private:
  static std::uint64_t frameNow() { return Engine::current().time().frameCount(); }
};

class SharedSteps : public ::testing::Test {
 protected:
  Stepper& stepper(const std::string& name = "S") {
    return e_->world().createObject(name).addComponent<Stepper>();
  }
  testcommon::TestEngine rig_{probeSetup(testcommon::fixture("core"))};
  Engine* const e_ = &rig_.engine();
};

// A step without a routine ends in the same frame as a routine step of the same wait.
struct Timing {
  const char* name;
  float seconds;
  float dt;
};

class SharedStepTiming : public SharedSteps, public ::testing::WithParamInterface<Timing> {};

TEST_P(SharedStepTiming, EndsInTheFrameARoutineStepWould) {
  Stepper& s = stepper();
  Stepper& r = stepper("R");
  e_->frame(GetParam().dt);
  ASSERT_EQ(s.startStep("tick", GetParam().seconds), CallStatus::Ok);
  ASSERT_EQ(r.startStep("slow", GetParam().seconds), CallStatus::Ok);
  rig_.frames(40, GetParam().dt);
  ASSERT_EQ(r.acted.size(), 1u);
  EXPECT_EQ(s.acted, r.acted);
}

INSTANTIATE_TEST_SUITE_P(Waits, SharedStepTiming,
                         ::testing::Values(Timing{"Zero", 0, 1.0f / 60},
                                           Timing{"Tiny", 0.0001f, 1.0f / 60},
                                           Timing{"OneFrame", 1.0f / 60, 1.0f / 60},
                                           Timing{"HalfSecond", 0.5f, 1.0f / 60},
                                           Timing{"Uneven", 0.35f, 0.1f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SharedSteps, TheStartPartActsAtOnceAndTheRestAfterTheWait) {
  Stepper& s = stepper();
  e_->frame(0.1f);
  s.startStep("beep", 0.2f);
  EXPECT_EQ(s.begun, 1);
  EXPECT_TRUE(s.acted.empty());
  rig_.frames(2, 0.1f);
  EXPECT_EQ(s.acted, (Frames{3}));
}

TEST_F(SharedSteps, StartsWhileTheClockStandsShareOneEntryAndAllActInOrder) {
  Stepper& s = stepper();
  e_->frame(0.1f);
  s.startStep("tick", 0.25f);  // frame 1, before the freeze
  e_->frame(0.1f);
  s.startStep("tick", 0.25f);  // after frame 2: the clock stands from here on
  e_->time().setTimeScale(0);
  e_->frame(0.1f);
  for (int i = 0; i < 1000; ++i) {
    s.startStep("tick", 0.25f);
    s.startStep("beep", 0.25f);
    e_->frame(0.1f);
  }
  EXPECT_EQ(s.begun, 1000);
  // The first tick; every later tick, all started at 0.2 s; every beep.
  EXPECT_EQ(e_->scheduler().waitingCount(), 3u);
  EXPECT_EQ(e_->scheduler().waitingStarts(), 2002u);
  EXPECT_TRUE(s.acted.empty());
  e_->time().setTimeScale(1);
  rig_.frames(5, 0.1f);
  // 1003 frames have run; the first tick ends first, then all the others at once.
  ASSERT_EQ(s.acted.size(), 2002u);
  EXPECT_EQ(s.acted[0], 1005u);
  EXPECT_EQ(s.acted[1], 1006u);
  EXPECT_EQ(s.acted[2], 1006u);
  EXPECT_EQ(s.acted.back(), 1006u);
  EXPECT_EQ(e_->scheduler().waitingCount(), 0u);
}

TEST_F(SharedSteps, ZeroSecondStartsOfDifferentFramesDoNotShare) {
  Stepper& s = stepper();
  e_->time().setTimeScale(0);
  e_->frame(0.1f);
  s.startStep("tick", 0);
  s.startStep("tick", 0);  // the same frame: they share, and both act in the next
  s.tickInUpdate = true;
  e_->frame(0.1f);  // frame 2 starts one in its update, before the two of frame 1 act
  s.tickInUpdate = false;
  e_->frame(0.1f);
  EXPECT_EQ(s.acted, (Frames{2, 2, 3}));
}

TEST_F(SharedSteps, StepsStartedByActingStepsShareToo) {
  Stepper& s = stepper();
  e_->time().setTimeScale(0);
  for (int i = 0; i < 50; ++i) {
    s.startStep("chain", 0.1f);
    e_->frame(0.1f);
  }
  e_->time().setTimeScale(1);
  e_->frame(0.1f);  // the 50 chains act and start 50 ticks in one frame
  EXPECT_EQ(e_->scheduler().waitingCount(), 1u);
  EXPECT_EQ(e_->scheduler().waitingStarts(), 50u);
  rig_.frames(6, 0.1f);
  EXPECT_EQ(s.acted.size(), 50u);
}

TEST_F(SharedSteps, AStartThatEndsItsOwnerEndsTheRestOfItsEntry) {
  Stepper& s = stepper();
  e_->time().setTimeScale(0);
  for (int i = 0; i < 10; ++i) {
    s.startStep("hush", 0.1f);
    e_->frame(0.1f);
  }
  e_->time().setTimeScale(1);
  rig_.frames(3, 0.1f);
  EXPECT_EQ(s.acted.size(), 1u);
  EXPECT_EQ(e_->scheduler().waitingCount(), 0u);
  s.gameObject().setActive(true);
  rig_.frames(3, 0.1f);
  EXPECT_EQ(s.acted.size(), 1u);
}

// Every way of losing the owner drops a shared entry without acting.
struct Loss {
  const char* name;
  void (*lose)(Engine&, Stepper&);
};

class SharedStepLoss : public SharedSteps, public ::testing::WithParamInterface<Loss> {};

TEST_P(SharedStepLoss, DropsEveryStart) {
  Stepper& s = stepper();
  const engine::ObjectRef obj(&s.gameObject());
  e_->time().setTimeScale(0);
  for (int i = 0; i < 5; ++i) {
    s.startStep("tick", 0.1f);
    e_->frame(0.1f);
  }
  GetParam().lose(*e_, s);
  e_->time().setTimeScale(1);
  rig_.frames(5, 0.1f);
  if (obj) {
    obj->setActive(true);
    rig_.frames(5, 0.1f);
    EXPECT_TRUE(obj->getComponent<Stepper>()->acted.empty());
  }
  EXPECT_EQ(e_->scheduler().waitingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, SharedStepLoss,
    ::testing::Values(
        Loss{"Deactivated", [](Engine&, Stepper& s) { s.gameObject().setActive(false); }},
        Loss{"Stopped", [](Engine&, Stepper& s) { s.stopAllRoutines(); }},
        Loss{"Destroyed", [](Engine& e, Stepper& s) { e.world().destroy(s.gameObject()); }},
        Loss{"SceneReplaced", [](Engine& e, Stepper&) { e.scenes().load("alpha"); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SharedSteps, AStepOnAnInactiveObjectDoesNotStart) {
  Stepper& s = stepper();
  s.gameObject().setActive(false);
  EXPECT_EQ(s.startStep("beep", 0.1f), CallStatus::Failed);
  EXPECT_EQ(s.begun, 0);
  EXPECT_EQ(e_->scheduler().waitingCount(), 0u);
}

}  // namespace
}  // namespace coretest
