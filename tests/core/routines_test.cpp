// How routines, timed steps and delayed calls end with their owners.

#include <gtest/gtest.h>

#include "core/support/probes.h"

namespace coretest {
namespace {

using engine::CallStatus;
using engine::Engine;
using engine::GameObject;
using Frames = std::vector<std::uint64_t>;

// Fixture for the tests below: each test gets its own engine built on the "core" fixture, plus a
// helper that puts a Waiter on a new object.
class Routines : public ::testing::Test {
 protected:
  // The count of live routine frames is static, so it outlives a single test. Without this reset,
  // a test that left frames behind would upset the exact counts checked in the next one.
  void SetUp() override { Waiter::live = 0; }
  Waiter& waiter(const std::string& name = "W") {
    return e_->world().createObject(name).addComponent<Waiter>();
  }
  // Must stay declared before e_. Members are initialised in declaration order, and e_ takes its
  // pointer from this rig.
  testcommon::TestEngine rig_{probeSetup(testcommon::fixture("core"))};
  Engine* const e_ = &rig_.engine();
};

// Each way of losing the owner, applied after every kind of routine has begun waiting.
struct Ending {
  const char* name;
  void (*end)(Engine&, GameObject&);
  bool reactivate;  // bring the object back: the routines must stay ended
};

// Combines the Waiter fixture with the Ending table, so the same body runs once for each way of
// losing the owner.
class RoutineEnding : public Routines, public ::testing::WithParamInterface<Ending> {};

TEST_P(RoutineEnding, EndsWithoutResuming) {
  Waiter& w = waiter();
  // A handle that can be tested later. In the destroying cases the reference w must not be used
  // once the ending has taken effect.
  const engine::ObjectRef obj(&w.gameObject());
  w.startStep("wait", 0.1f);
  w.startStep("waitReal", 0.1f);
  w.nextFrame();
  w.fixedStep();
  w.untilFlag();
  // Two named timed steps plus three routines started by direct calls make five. The test is only
  // meaningful if all of them are waiting before the ending is applied.
  ASSERT_EQ(Waiter::live, 5);
  GetParam().end(*e_, w.gameObject());
  if (GetParam().reactivate && obj) obj->setActive(true);
  // Makes the untilFlag condition true, so that routine would resume if it had survived. Without
  // this it would stay silent for the wrong reason.
  if (Waiter* still = obj ? obj->getComponent<Waiter>() : nullptr) still->flag = true;
  // 30 frames of 0.02 s make 0.6 s, well past the 0.1 s waits.
  rig_.frames(30, 0.02f);
  EXPECT_EQ(Waiter::live, 0) << "every routine frame is freed";
  // Looked up afresh because the object may be gone by now. In the SceneReplaced case the load is
  // only requested by the ending and applies at the end of the first frame run, so routines may
  // still resume in that frame; the frame count above and the waiting count below are what test
  // it.
  if (Waiter* still = obj ? obj->getComponent<Waiter>() : nullptr) {
    EXPECT_TRUE(still->resumed.empty());
  }
  // Freed frames are not enough: the scheduler must not keep entries for them either.
  EXPECT_EQ(e_->scheduler().waitingCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RoutineEnding,
    ::testing::Values(
        Ending{"Deactivated", [](Engine&, GameObject& o) { o.setActive(false); }, true},
        Ending{"ParentDeactivated",
               [](Engine& e, GameObject& o) {
                 // The object's own active flag is left alone here. It becomes inactive only
                 // through its new parent, which must end its routines just the same.
                 GameObject& parent = e.world().createObject("parent");
                 o.transform().setParent(&parent);
                 parent.setActive(false);
               },
               false},
        Ending{"Destroyed", [](Engine& e, GameObject& o) { e.world().destroy(o); }, false},
        Ending{"DestroyedNow", [](Engine& e, GameObject& o) { e.world().destroyImmediate(o); },
               false},
        Ending{"SceneReplaced", [](Engine& e, GameObject&) { e.scenes().load("alpha"); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Routines, KeptObjectKeepsItsRoutinesAcrossALoad) {
  Waiter& w = waiter("kept");
  w.gameObject().keepAcrossLoads();
  w.startStep("wait", 0.1f);
  w.invoke("ping", 0.1f);
  // The load applies at the end of the first frame below, at 0.02 s, while the step and the call,
  // both due at 0.1 s, are still waiting. They therefore have to cross the load before they run.
  e_->scenes().load("alpha");
  rig_.frames(10, 0.02f);
  // Guards against a false pass: had the load not happened, the counts below would hold without
  // showing anything.
  ASSERT_EQ(e_->scenes().current(), "alpha");
  EXPECT_EQ(w.resumed.size(), 1u);
  EXPECT_EQ(w.calls, 1);
}

TEST_F(Routines, SeveralStepsOfOneNameRunTogether) {
  Waiter& w = waiter();
  e_->frame(0.1f);
  // All three start at 0.1 s, after frame 1. The 0.1 s waits end at 0.2 s in frame 2 and the 0.3 s
  // wait ends at 0.4 s in frame 4, which gives 2, 2, 4. The order follows the end of the wait, not
  // the order of the starts.
  EXPECT_EQ(w.startStep("wait", 0.3f), CallStatus::Ok);
  EXPECT_EQ(w.startStep("wait", 0.1f), CallStatus::Ok);
  EXPECT_EQ(w.startStep("wait", 0.1f), CallStatus::Ok);
  rig_.frames(3, 0.1f);
  EXPECT_EQ(w.resumed, (Frames{2, 2, 4}));
}

TEST_F(Routines, StopAllRoutinesEndsThemAndFreesThem) {
  Waiter& w = waiter();
  w.startStep("wait", 0.1f);
  w.nextFrame();
  // Has to reach both kinds: the step started by name and the routine started by a direct call.
  w.stopAllRoutines();
  rig_.frames(10, 0.1f);
  EXPECT_TRUE(w.resumed.empty());
  EXPECT_EQ(Waiter::live, 0);
}

TEST_F(Routines, UnknownNamesAreReportedAndLogged) {
  Waiter& w = waiter();
  const std::size_t before = e_->log().written();
  // Both start as Ok so that only a value really returned by the call can satisfy the checks for
  // NoSuchMethod.
  CallStatus step = CallStatus::Ok;
  CallStatus call = CallStatus::Ok;
  EXPECT_NO_THROW(step = w.startStep("noSuchStep", 1));
  EXPECT_NO_THROW(call = w.invoke("noSuchCall", 1));
  EXPECT_EQ(step, CallStatus::NoSuchMethod);
  EXPECT_EQ(call, CallStatus::NoSuchMethod);
  // Exactly one log record for each failed call. This is read before the third failing call at the
  // end, which could add to the count.
  EXPECT_EQ(e_->log().written(), before + 2);
  EXPECT_TRUE(e_->log().contains("noSuchStep"));
  EXPECT_TRUE(e_->log().contains("noSuchCall"));
  // A plain method is not a timed step.
  EXPECT_EQ(w.startStep("ping", 1), CallStatus::NoSuchMethod);
}

// Timed steps and delayed calls started through their members, not their names.
struct Steps : engine::Component {
  // Names in the order in which the bodies acted, so a single comparison checks both which members
  // ran and when.
  std::vector<std::string> ran;
  engine::Routine first(float s) {
    co_await engine::WaitSeconds{s};
    ran.push_back("first");
  }
  engine::Routine second(float s) {
    co_await engine::WaitSeconds{s};
    ran.push_back("second");
  }
  engine::Routine unlisted(float s) {
    co_await engine::WaitSeconds{s};
    ran.push_back("unlisted");
  }
  void ping() { ran.push_back("ping"); }
  void pong() { ran.push_back("pong"); }
  void unlistedCall() { ran.push_back("unlistedCall"); }
  // Only members listed here can be started through their pointers. The two whose names begin with
  // "unlisted" are left out, and the test of unregistered members relies on that.
  static void describe(engine::TypeBuilder<Steps>& t) {
    t.name("Steps")
        .timedStep("first", &Steps::first)
        .timedStep("second", &Steps::second)
        .delayedCall("ping", &Steps::ping)
        .method("pong", &Steps::pong);
  }
};

// Registers nothing of its own, so a lookup on this type can succeed only by going on to its base.
struct MoreSteps : Steps {
  static void describe(engine::TypeBuilder<MoreSteps>& t) { t.name("MoreSteps").base<Steps>(); }
};

TEST_F(Routines, TypedStepsAndCallsRunTheRegisteredMember) {
  Steps& s = e_->world().createObject("S").addComponent<Steps>();
  // The four waits are 0.1 s apart and alternate between steps and calls, so the expected order
  // shows that both kinds run by due time. "second" goes first although it is registered after
  // "first", so picking the wrong member would show.
  EXPECT_EQ(s.startStep(&Steps::second, 0.1f), CallStatus::Ok);
  EXPECT_EQ(s.invoke(&Steps::ping, 0.2f), CallStatus::Ok);
  // pong is registered with method rather than delayedCall, and invoke accepts it as well.
  EXPECT_EQ(s.invoke(&Steps::pong, 0.3f), CallStatus::Ok);
  EXPECT_EQ(s.startStep(&Steps::first, 0.4f), CallStatus::Ok);
  rig_.frames(10, 0.1f);
  EXPECT_EQ(s.ran, (std::vector<std::string>{"second", "ping", "pong", "first"}));
}

TEST_F(Routines, TypedStepsFindMembersRegisteredByABaseType) {
  MoreSteps& s = e_->world().createObject("S").addComponent<MoreSteps>();
  // The pointer belongs to Steps while the component is a MoreSteps.
  EXPECT_EQ(s.startStep(&Steps::first, 0), CallStatus::Ok);
  EXPECT_EQ(s.invoke(&Steps::ping, 0), CallStatus::Ok);
  rig_.frames(2, 0.1f);
  EXPECT_EQ(s.ran, (std::vector<std::string>{"first", "ping"}));
}

TEST_F(Routines, UnregisteredMembersAreReportedAndLoggedWithTheCallingLine) {
  Steps& s = e_->world().createObject("S").addComponent<Steps>();
  const std::size_t before = e_->log().written();
  CallStatus step = CallStatus::Ok;
  CallStatus call = CallStatus::Ok;
  EXPECT_NO_THROW(step = s.startStep(&Steps::unlisted, 0));
  EXPECT_NO_THROW(call = s.invoke(&Steps::unlistedCall, 0));
  EXPECT_EQ(step, CallStatus::NoSuchMethod);
  EXPECT_EQ(call, CallStatus::NoSuchMethod);
  EXPECT_EQ(e_->log().written(), before + 2);
  // The text names the component type, the object's path and the calling file. It stops at the
  // colon before the line number, so moving this test within the file does not break it.
  EXPECT_TRUE(e_->log().contains("Steps on /S: the timed step started at routines_test.cpp:"));
  EXPECT_TRUE(
      e_->log().contains("Steps on /S: the method called with a delay at routines_test.cpp:"));
  rig_.frames(2, 0.1f);
  // With a wait of zero, anything that had been queued in spite of the error would have run within
  // these two frames.
  EXPECT_TRUE(s.ran.empty());
}

TEST_F(Routines, DelayedCallRunsOnceWhenDue) {
  Waiter& w = waiter();
  e_->frame(0.1f);
  // Asked for at 0.1 s, so it is due at 0.4 s. Frames 2 and 3 reach only 0.3 s, and the call runs
  // in frame 4, the number recorded in the trace.
  EXPECT_EQ(w.invoke("ping", 0.3f), CallStatus::Ok);
  rig_.frames(2, 0.1f);
  EXPECT_EQ(w.calls, 0);
  e_->frame(0.1f);
  EXPECT_EQ(w.calls, 1);
  EXPECT_EQ(traceOf("W"), (std::vector<std::string>{"W.ping@4"}));
  rig_.frames(10, 0.1f);
  EXPECT_EQ(w.calls, 1);
}

TEST_F(Routines, DelayedCallSurvivesDeactivation) {
  Waiter& w = waiter();
  w.invoke("ping", 0.2f);
  e_->frame(0.1f);
  // Unlike a routine, a delayed call is not ended by this. The object is inactive at 0.15 s and
  // active again before the call falls due at 0.2 s.
  w.gameObject().setActive(false);
  e_->frame(0.05f);
  w.gameObject().setActive(true);
  rig_.frames(2, 0.05f);
  EXPECT_EQ(w.calls, 1);
}

TEST_F(Routines, DelayedCallIsDroppedWithItsObject) {
  Waiter& w = waiter();
  // Copied before the destroy, since w is not valid after it.
  const engine::ComponentId old = w.id();
  w.invoke("ping", 0.2f);
  e_->world().destroyImmediate(w.gameObject());
  // A new component in the freed slot must not receive the old call.
  Waiter& next = waiter("next");
  // The point of the test: the new component must really sit in the reused slot. With another
  // index, the check that it gets no call would prove nothing.
  ASSERT_EQ(next.id().index, old.index);
  rig_.frames(10, 0.1f);
  EXPECT_EQ(next.calls, 0);
  EXPECT_TRUE(trace().empty());
}

TEST_F(Routines, ExceptionInARoutineIsLoggedAndEndsIt) {
  struct Thrower : engine::Component {
    bool after = false;
    engine::Routine boom(float s) {
      // The wait comes before the throw, so the exception arises when a frame resumes the routine,
      // not inside startStep.
      co_await engine::WaitSeconds{s};
      engine::ObjectRef nothing;
      nothing->setActive(false);  // null handle: throws inside the routine
      after = true;
    }
    static void describe(engine::TypeBuilder<Thrower>& t) {
      t.name("Thrower").timedStep("boom", &Thrower::boom);
    }
  };
  Thrower& t = e_->world().createObject("T").addComponent<Thrower>();
  t.startStep("boom", 0);
  EXPECT_NO_THROW(rig_.frames(2));
  // Shows that the throw cut the body short at the null handle.
  EXPECT_FALSE(t.after);
  EXPECT_TRUE(e_->log().contains("object reference is not set"));
  EXPECT_EQ(e_->scheduler().waitingCount(), 0u);
}

}  // namespace
}  // namespace coretest
