// Reading requests: keys in any case, numbers as floats, defaults, and refused bad input.

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "tween/support/tween_fixture.h"

namespace tweentest {
namespace {

using engine::EaseType;
using engine::LoopType;
using engine::TweenArgs;
using engine::TweenStatus;
using engine::Vec3;
namespace tween = engine::tween;

class RequestTest : public TweenFixture {};

// One refused request: a trace label, the arguments, and the key at fault, spelled as the caller
// wrote it.
struct BadCase {
  const char* what;
  TweenArgs args;
  const char* key;  // the key the warning must name
};

// Most cases also carry a valid x, so the checks at the end show that one bad key discards the
// whole request instead of applying the rest.
TEST_F(RequestTest, BadRequestsAreIgnoredWholeAndNameTheirKey) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const BadCase cases[] = {
      {"unknown key", TweenArgs().set("x", 5).set("colour", 1), "colour"},
      {"text for a number", TweenArgs().set("x", 5).set("time", "2"), "time"},
      {"flag for a coordinate", TweenArgs().set("X", true), "X"},
      {"negative time", TweenArgs().set("x", 5).set("time", -1), "time"},
      {"zero speed", TweenArgs().set("x", 5).set("speed", 0), "speed"},
      {"negative speed", TweenArgs().set("x", 5).set("Speed", -3.5), "Speed"},
      {"negative delay", TweenArgs().set("x", 5).set("delay", -0.5f), "delay"},
      {"not-a-number coordinate", TweenArgs().set("y", nan), "y"},
      {"infinite time", TweenArgs().set("x", 5).set("time", inf), "time"},
      {"number for isLocal", TweenArgs().set("x", 5).set("isLocal", 1), "isLocal"},
      {"number for easetype", TweenArgs().set("x", 5).set("easetype", 3), "easetype"},
      {"unknown loop type", TweenArgs().set("x", 5).set("looptype", "bounce"), "looptype"},
      {"number for a method", TweenArgs().set("x", 5).set("oncomplete", 7), "oncomplete"},
      {"text for a target", TweenArgs().set("x", 5).set("onstarttarget", "me"), "onstarttarget"},
  };
  engine::GameObject& obj = make("crate");
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case, so the counts of 1 below belong to this request alone.
    engine.log().clear();
    EXPECT_EQ(tween::moveTo(obj, c.args), TweenStatus::Refused);
    // The quotes keep a short key such as "y" from matching inside other words, and "Speed" must
    // be reported in the caller's capitals.
    EXPECT_EQ(rig_.problems(std::string("\"") + c.key + "\""), 1);
    // The warning must also say which object was addressed.
    EXPECT_EQ(rig_.problems("/crate"), 1);
  }
  EXPECT_EQ(tweens().size(), 0u);
  run(1);
  EXPECT_EQ(obj.transform().position(), Vec3(0, 0, 0));
}

// Covers key names and text values in mixed case, and whole numbers for both a coordinate and a
// time. Halfway from 0 to 2 is 1.
TEST_F(RequestTest, KeysMatchInAnyCaseAndIntsAreFloats) {
  engine::GameObject& obj = make("crate");
  EXPECT_EQ(tween::moveTo(obj, TweenArgs()
                                   .set("X", 2)
                                   .set("TIME", 1)
                                   .set("EaseType", "LINEAR")
                                   .set("IsLocal", false)
                                   .set("LoopType", "None")),
            TweenStatus::Queued);
  run(0.5f);
  EXPECT_NEAR(obj.transform().position().x, 1.0f, 1e-4);
  EXPECT_EQ(rig_.problems(), 0);
}

// Setting "X" after "x" overwrites the first entry in place: it keeps its position and its first
// spelling, and the double 3.5 is stored as a float.
TEST_F(RequestTest, ASetKeyKeepsItsPlaceAndTakesTheNewValue) {
  TweenArgs args;
  args.set("x", 1).set("time", 2).set("X", 3.5);
  // An assertion that stops the test, since the indexing below needs both entries.
  ASSERT_EQ(args.entries().size(), 2u);
  EXPECT_EQ(args.entries()[0].key, "x");
  EXPECT_EQ(std::get<float>(args.entries()[0].value), 3.5f);
  EXPECT_EQ(args.entries()[1].key, "time");
  ASSERT_NE(args.find("TIME"), nullptr);
  EXPECT_EQ(std::get<float>(*args.find("TIME")), 2.0f);
}

// The first object gets the default 1 s and is at 2.5 after a quarter of it. The second covers 10
// units at 20 per second, so it takes 0.5 s and its time of 100 is ignored.
TEST_F(RequestTest, TimeDefaultsToOneSecondAndSpeedOverridesIt) {
  engine::GameObject& a = make("a");
  engine::GameObject& b = make("b");
  tween::moveTo(a, TweenArgs().set("x", 10).set("easetype", EaseType::Linear));
  tween::moveTo(
      b,
      TweenArgs().set("x", 10).set("time", 100).set("speed", 20).set("easetype", EaseType::Linear));
  run(0.25f, 0.25f);
  EXPECT_NEAR(a.transform().position().x, 2.5f, 1e-4);
  EXPECT_NEAR(b.transform().position().x, 5.0f, 1e-4);
  run(0.25f, 0.25f);
  // Compared exactly: a finished tween lands on its target, not merely near it.
  EXPECT_EQ(b.transform().position().x, 10.0f);
  EXPECT_EQ(tweens().countOf(b), 0u);
  EXPECT_EQ(tweens().countOf(a), 1u);
}

// A distance of 0 at any speed takes 0 s. A looping tween of that length could restart without
// end, so it too must finish after one pass.
TEST_F(RequestTest, NothingToCoverEndsAtOnceAndCallsBackOnce) {
  struct Case {
    const char* what;
    TweenArgs args;
  };
  const Case cases[] = {
      {"speed over no distance", TweenArgs().set("x", 0).set("speed", 3)},
      {"time 0", TweenArgs().set("x", 4).set("time", 0)},
      {"looping with time 0", TweenArgs().set("x", 4).set("time", 0).set("looptype", "loop")},
      {"ping-pong over no distance",
       TweenArgs().set("y", 0).set("speed", 1).set("looptype", LoopType::PingPong)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject& obj = make(c.what);
    CallCounter& counter = obj.addComponent<CallCounter>();
    // The table is const, so the callbacks are added to a copy.
    TweenArgs args = c.args;
    args.set("onstart", "reset").set("oncomplete", "ping");
    ASSERT_EQ(tween::moveTo(obj, args), TweenStatus::Queued);
    // Spans several frames, which would show a second callback if the tween were still alive.
    run(0.1f);
    EXPECT_EQ(counter.resets, 1);
    EXPECT_EQ(counter.pings, 1);
    EXPECT_EQ(tweens().countOf(obj), 0u);
    // Dividing elapsed time by a duration of 0 would put NaN or infinity into the position.
    EXPECT_TRUE(engine::isFinite(obj.transform().position()));
  }
  EXPECT_EQ(rig_.problems(), 0);
}

class Thrower : public engine::Component {
 public:
  int calls = 0;
  // Counts before throwing, so the call is recorded even though it never returns normally.
  void boom() {
    ++calls;
    throw std::runtime_error("boom");
  }
  static void describe(engine::TypeBuilder<Thrower>& t) {
    t.name("Thrower").method("boom", &Thrower::boom);
  }
};

// One callback throws at the start of a move and one at the end of a scale. Both tweens must still
// reach their targets, and so must the other object's longer one.
TEST_F(RequestTest, ACallbackThatThrowsStopsThereAndTheOtherTweensGoOn) {
  engine::GameObject& obj = make("crate");
  Thrower& thrower = obj.addComponent<Thrower>();
  engine::GameObject& other = make("other");
  tween::moveTo(obj, TweenArgs().set("x", 1).set("time", 0.1f).set("onstart", "boom"));
  tween::scaleTo(obj, TweenArgs().set("x", 2).set("time", 0.1f).set("oncomplete", "boom"));
  tween::moveTo(other, TweenArgs().set("y", 3).set("time", 0.3f));
  EXPECT_NO_THROW(run(0.5f));
  EXPECT_EQ(thrower.calls, 2);
  EXPECT_EQ(obj.transform().position().x, 1.0f);
  EXPECT_EQ(obj.transform().localScale().x, 2.0f);
  EXPECT_EQ(other.transform().position().y, 3.0f);
  EXPECT_EQ(tweens().size(), 0u);
  // Each exception is reported once and goes no further than the module.
  EXPECT_EQ(rig_.problems("boom"), 2);
}

// Uses a bare engine instead of the fixture, because the fixture installs the tweening package.
TEST(RequestWithoutPackageTest, IsRefusedAndLogged) {
  engine::Engine bare;
  engine::GameObject& obj = bare.world().createObject("crate");
  EXPECT_EQ(tween::moveTo(obj, TweenArgs().set("x", 1)), TweenStatus::Refused);
  EXPECT_TRUE(bare.log().contains("not installed"));
  // Has no result to check; it must simply return when there is no tween module.
  tween::stop(obj);
}

}  // namespace
}  // namespace tweentest
