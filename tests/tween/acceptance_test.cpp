// The requests that the game's components send, with the results they rely on.

#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tween/support/tween_fixture.h"

namespace tweentest {
namespace {

using engine::EaseType;
using engine::TweenArgs;
using engine::TweenStatus;
using engine::Vec3;
namespace tween = engine::tween;

class AcceptanceTest : public TweenFixture {};

// Local z angle in (-180, 180].
float signedZ(const engine::GameObject& obj) {
  // For example, 270 becomes -90, while 180 stays 180.
  const float z = obj.transform().localEulerAngles().z;
  return z > 180 ? z - 360 : z;
}

// The display car's corners: each drop calls "reset" on the car, which sends all four home.
class DanceCar : public engine::Component {
 public:
  engine::ObjectRef FL, FR, BL, BR;
  int resets = 0;
  // Only the front corners drop, but each drop's completion calls reset(), which addresses all
  // four.
  void danceF() {
    drop(FL, -0.3f);
    drop(FR, -0.3f);
  }
  // The homeward moves carry no completion call, so the chain ends here instead of starting
  // another reset.
  void reset() {
    ++resets;
    home(FL, 0.49f);
    home(FR, 0.49f);
    home(BL, 0.507f);
    home(BR, 0.507f);
  }
  static void describe(engine::TypeBuilder<DanceCar>& t) {
    // The completion callback finds its method by name, so "reset" has to be registered here.
    t.name("DanceCar").method("reset", &DanceCar::reset);
  }

 private:
  // Both a time and a speed are given, and the test relies on the speed winning: 0.49 to -0.3 is
  // 0.79 units, which at speed 4 takes 0.1975 s and not 1 s.
  static TweenArgs move(float y) {
    return TweenArgs()
        .set("y", y)
        .set("time", 1)
        .set("delay", 0)
        .set("speed", 4)
        .set("isLocal", true)
        .set("easetype", EaseType::Linear);
  }
  void drop(engine::ObjectRef corner, float y) {
    tween::moveTo(*corner,
                  move(y).set("oncomplete", "reset").set("oncompletetarget", gameObject()));
  }
  void home(engine::ObjectRef corner, float y) { tween::moveTo(*corner, move(y)); }
};

TEST_F(AcceptanceTest, DanceDropAtSpeedFourLastsItsDistanceOverFour) {
  engine::GameObject& car = make("car");
  DanceCar& dance = car.addComponent<DanceCar>();
  const std::pair<engine::ObjectRef*, float> corners[] = {
      {&dance.FL, 0.49f}, {&dance.FR, 0.49f}, {&dance.BL, 0.507f}, {&dance.BR, 0.507f}};
  for (auto [ref, y] : corners) {
    engine::GameObject& c = make("corner", &car);
    c.transform().setLocalPosition(Vec3(0, y, 0));
    *ref = &c;
  }
  engine.frame(0.02f);
  dance.danceF();
  engine.frame(0.1f);
  // The move has no delay, so the first frame already counts in full: 0.4 units down, to 0.09.
  EXPECT_NEAR(dance.FL->transform().localPosition().y, 0.49f - 4 * 0.1f, 1e-5);
  // Brings the total to 0.1974 s, just short of the end, so neither the position nor the callback
  // may be final yet.
  engine.frame(0.0974f);
  EXPECT_GT(dance.FL->transform().localPosition().y, -0.3f);
  EXPECT_EQ(dance.resets, 0);
  engine.frame(0.0001f);  // 0.1975 s after the press
  // Compared exactly: a finished move must land on its target value, without rounding left over
  // from the steps.
  EXPECT_EQ(dance.FL->transform().localPosition().y, -0.3f);
  EXPECT_EQ(dance.FR->transform().localPosition().y, -0.3f);
  // Both drops end in this frame and both call back; the second call's requests repeat the
  // first's and are dropped.
  EXPECT_EQ(dance.resets, 2);
  // One move per corner, where two resets of four requests each would give eight if repeats were
  // kept.
  EXPECT_EQ(tweens().size(), 4u);
  // Ample for the front corners, which need 0.1975 s to climb back; the rear ones are already at
  // their height.
  run(0.5f);
  EXPECT_EQ(dance.FL->transform().localPosition().y, 0.49f);
  EXPECT_EQ(dance.FR->transform().localPosition().y, 0.49f);
  EXPECT_EQ(dance.BL->transform().localPosition().y, 0.507f);
  EXPECT_EQ(dance.BR->transform().localPosition().y, 0.507f);
  EXPECT_EQ(dance.resets, 2);
  EXPECT_EQ(tweens().size(), 0u);
}

// The arm's request as sent on each physics report; only the angle differs between raising and
// lowering. The ease name is not a known one, so the turn follows the fallback curve, EaseOutExpo.
TweenArgs gateRequest(float z) {
  return TweenArgs()
      .set("z", z)
      .set("delay", 0.1f)
      .set("speed", 3)
      .set("looptype", "none")
      .set("easetype", "easeinlinear")
      .set("islocal", true);
}

TEST_F(AcceptanceTest, GateArmRequestEveryFrameLetsTheTurnGoOnUntilLoweringReplacesIt) {
  engine::GameObject& arm = make("arm");
  const float dt = 0.02f;
  // Raising covers 88 degrees at 3 degrees per second, about 29.3 s.
  const float duration = 88.0f / 3.0f;
  // The first request waits 0.1 s (5 frames); the turn then counts from the fifth frame.
  int frames = 0;
  for (; frames < 505; ++frames) {
    const TweenStatus s = tween::rotateTo(arm, gateRequest(-88));
    // Repeats are dropped both while the first request waits and once it runs. Were they accepted,
    // each would restart the delay or the curve.
    EXPECT_EQ(s, frames == 0 ? TweenStatus::Queued : TweenStatus::Duplicate);
    engine.frame(dt);
    ASSERT_EQ(tweens().countOf(arm), 1u);
  }
  // 505 frames less the 5 of the delay leave 500 at 0.02 s, so 10 s of turning, about 0.34 of the
  // duration.
  const float elapsed = (frames - 5) * dt;
  const float raised = -88 * engine::ease(EaseType::EaseOutExpo, elapsed / duration);
  EXPECT_NEAR(signedZ(arm), raised, 1e-2);

  // Lowering: the turn up goes on through the lowering request's delay, then gives way.
  EXPECT_EQ(tween::rotateTo(arm, gateRequest(0)), TweenStatus::Queued);
  // Exactly the lowering request's delay, so the angle read next is where the new turn takes over.
  run(0.1f, dt);
  const float handover = signedZ(arm);
  // More negative than before, which shows that the arm kept rising during the delay.
  EXPECT_LT(handover, raised);
  EXPECT_EQ(tweens().countOf(arm), 1u);
  run(0.1f, dt);
  EXPECT_GT(signedZ(arm), handover);
  // The way back is the handover angle's size in degrees at 3 per second; the extra 0.1 s is a
  // margin.
  run(-handover / 3 + 0.1f, dt);
  EXPECT_NEAR(signedZ(arm), 0, 1e-3);
  EXPECT_EQ(tweens().size(), 0u);
  // Over five hundred requests used the unknown name, yet it is reported once.
  EXPECT_EQ(rig_.problems("easeinlinear"), 1);
}

TEST_F(AcceptanceTest, GateArmTurnsBackOnAnExitAndUpAgainOnTheNextStay) {
  engine::GameObject& arm = make("arm");
  tween::rotateTo(arm, gateRequest(-88));
  run(5);
  const float up = signedZ(arm);
  tween::rotateTo(arm, gateRequest(0));  // another collider left
  // One frame is shorter than the 0.1 s delay, so the lowering request is still waiting and the
  // turn up is still the active one.
  engine.frame(0.02f);
  // The player's stay report: identical to the running turn up, so dropped.
  EXPECT_EQ(tween::rotateTo(arm, gateRequest(-88)), TweenStatus::Duplicate);
  // Outlasts the delay, so lowering has replaced the turn up, and the same request for -88 now
  // counts as new.
  run(0.2f);
  EXPECT_GT(signedZ(arm), up);  // heading down
  EXPECT_EQ(tween::rotateTo(arm, gateRequest(-88)), TweenStatus::Queued);
  // The arm goes on down through this delay, so the angle is read at its turning point.
  run(0.1f);
  const float low = signedZ(arm);
  run(0.5f);
  EXPECT_LT(signedZ(arm), low);  // up again
}

// The swinging barrier: two legs that call each other back by name, one of them "Start".
class BarrierSwing : public engine::Component {
 public:
  engine::ObjectRef b;
  std::vector<std::pair<double, float>> legEnds;  // game time and z angle when a leg ended
  // The engine's own start only sends the first leg. The name "Start" is bound to restart()
  // instead, so that a callback also records the leg that ended.
  void start() override { leg(270, "wapis"); }
  void restart() {
    record();
    leg(270, "wapis");
  }
  // Called when the leg to 270 ends; recording comes first, so the angle is taken before the next
  // leg is requested.
  void wapis() {
    record();
    leg(200, "Start");
  }
  static void describe(engine::TypeBuilder<BarrierSwing>& t) {
    t.name("BarrierSwing")
        .method("Start", &BarrierSwing::restart)
        .method("wapis", &BarrierSwing::wapis);
  }

 private:
  void record() { legEnds.emplace_back(engine::Engine::current().time().time(), signedZ(*b)); }
  void leg(float z, const char* next) {
    tween::rotateTo(*b, TweenArgs()
                            .set("z", z)
                            .set("time", 2)
                            .set("delay", 0)
                            .set("isLocal", true)
                            .set("easetype", EaseType::Linear)
                            .set("oncomplete", next)
                            .set("oncompletetarget", gameObject()));
  }
};

TEST_F(AcceptanceTest, BarrierLegsAlternateEveryTwoSecondsAndFreezeAtTimeScaleZero) {
  engine::GameObject& post = make("post");
  engine::GameObject& bar = make("bar", &post);
  // Starting at 200 makes the first leg as long as the others: 70 degrees in 2 s.
  bar.transform().setLocalEulerAngles(Vec3(0, 0, 200));
  BarrierSwing& swing = post.addComponent<BarrierSwing>();
  swing.b = &bar;
  run(7);
  // Legs end near 2, 4 and 6 s, so seven seconds hold three of them.
  ASSERT_EQ(swing.legEnds.size(), 3u);
  const float angles[] = {-90, -160, -90};  // 270, 200, 270
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(swing.legEnds[i].second, angles[i], 1e-2) << i;
    if (i > 0) {
      // The gap between ends is checked, not the absolute times, so the frame in which the first
      // leg began does not matter.
      EXPECT_NEAR(swing.legEnds[i].first - swing.legEnds[i - 1].first, 2.0, 1e-4) << i;
    }
  }
  run(0.5f);  // half way down the fourth leg, 270 -> 200 at 35 degrees per second
  const float frozen = signedZ(bar);
  engine.time().setTimeScale(0);
  // Longer than a whole leg, so a tween that ignored the time scale would have ended and been
  // recorded.
  run(3);
  EXPECT_EQ(signedZ(bar), frozen);
  EXPECT_EQ(swing.legEnds.size(), 3u);
  engine.time().setTimeScale(1);
  run(2);
  ASSERT_EQ(swing.legEnds.size(), 4u);
  EXPECT_NEAR(swing.legEnds[3].second, -160, 1e-2);
  // Still 2 s, because the ends are stamped in game time, which stood still during the freeze.
  EXPECT_NEAR(swing.legEnds[3].first - swing.legEnds[2].first, 2.0, 1e-4);
  EXPECT_EQ(rig_.problems(), 0);
}

// The pulsing ad button: two scale legs that name each other, one of them "Start".
class Pulse : public engine::Component {
 public:
  engine::ObjectRef button;
  // Counts the engine's start and each callback by the name "Start", since both run the same
  // method here.
  int starts = 0;
  void start() override {
    ++starts;
    leg(0.3913079f, "wapis");
  }
  void wapis() { leg(0.5359897f, "Start"); }
  static void describe(engine::TypeBuilder<Pulse>& t) {
    t.name("Pulse").method("Start", &Pulse::start).method("wapis", &Pulse::wapis);
  }

 private:
  void leg(float size, const char* next) {
    // No z is given, so the tween must leave that axis as it is.
    tween::scaleTo(*button, TweenArgs()
                                .set("x", size)
                                .set("y", size)
                                .set("time", 1)
                                .set("delay", 0)
                                .set("isLocal", true)
                                .set("easetype", EaseType::Linear)
                                .set("oncomplete", next)
                                .set("oncompletetarget", gameObject()));
  }
};

TEST_F(AcceptanceTest, PulsingButtonCyclesEveryTwoSecondsOnXAndYOnly) {
  engine::GameObject& btn = make("adbtn");
  // The z scale differs from x and y, so an unwanted write to it would show.
  btn.transform().setLocalScale(Vec3(0.5f, 0.5f, 3));
  Pulse& pulse = btn.addComponent<Pulse>();
  pulse.button = &btn;
  const float small = 0.3913079f, large = 0.5359897f;
  const auto scale = [&] { return btn.transform().localScale(); };
  engine.frame(0.02f);  // start runs and sends the first leg
  run(1);
  EXPECT_NEAR(scale().x, small, 1e-5);
  run(0.5f);
  // Half way through a linear leg the size is the mean of the two ends.
  EXPECT_NEAR(scale().y, (small + large) / 2, 1e-4);
  run(0.5f);
  EXPECT_NEAR(scale().x, large, 1e-5);
  run(4);  // two more cycles, each begun again by "Start"
  EXPECT_NEAR(scale().x, large, 1e-5);
  EXPECT_NEAR(scale().y, large, 1e-5);
  EXPECT_EQ(scale().z, 3);
  // One from the engine, then one at the end of each 2 s cycle: at 2, 4 and 6 s.
  EXPECT_EQ(pulse.starts, 4);
  // The finished leg has been removed and only its successor remains.
  EXPECT_EQ(tweens().size(), 1u);
  // Destroying the object in mid-leg must end the cycle, with no further callback and nothing
  // reported.
  engine.world().destroy(btn);
  run(1);
  EXPECT_EQ(tweens().size(), 0u);
  EXPECT_EQ(rig_.problems(), 0);
}

TEST_F(AcceptanceTest, TurnFrom350To10GoesUpBy20) {
  engine::GameObject& obj = make("obj");
  obj.transform().setLocalEulerAngles(Vec3(0, 0, 350));
  // The short way from 350 to 10 passes through 360: 20 degrees at 10 per second is 2 s, and the
  // angle after 1 s is 0.
  tween::rotateTo(
      obj,
      TweenArgs().set("z", 10).set("speed", 10).set("isLocal", true).set("easetype", "linear"));
  run(1);
  EXPECT_NEAR(signedZ(obj), 0, 1e-2);  // not 180: 20 degrees in 2 s
  run(1);
  EXPECT_NEAR(obj.transform().localEulerAngles().z, 10, 1e-2);
  engine.frame(0.02f);
  EXPECT_EQ(tweens().size(), 0u);
  EXPECT_NEAR(obj.transform().localEulerAngles().z, 10, 1e-2);
}

TEST_F(AcceptanceTest, FourWholeTurnsAre1440Degrees) {
  engine::GameObject& wheel = make("wheel");
  wheel.addComponent<CallCounter>();
  // At 360 degrees per second, four turns take 4 s.
  tween::rotateBy(wheel, TweenArgs()
                             .set("X", 4.0)
                             .set("speed", 360)
                             .set("easetype", "linear")
                             .set("oncomplete", "ping"));
  const auto xTurn = [&] {
    // Turning about x carries the up vector from y towards z, so its y and z parts give the angle
    // directly.
    const Vec3 up = wheel.transform().up();
    return glm::degrees(std::atan2(up.z, up.y));  // turn about x, in (-180, 180]
  };
  run(0.25f, 0.25f);
  EXPECT_NEAR(xTurn(), 90, 1e-2);
  run(1.25f, 0.25f);
  // At 1.5 s the wheel has turned 540 degrees, which is half a turn; rounding may give either
  // sign, hence the absolute value.
  EXPECT_NEAR(std::fabs(xTurn()), 180, 1e-2);
  run(2.25f, 0.25f);
  // At 3.75 s it has turned 1350 degrees, three turns and 270, which reads as -90.
  EXPECT_NEAR(xTurn(), -90, 1e-2);
  run(0.24f, 0.01f);
  // At 3.99 s the turn must still be running; the last 0.01 s completes it and sends the callback.
  EXPECT_EQ(wheel.getComponent<CallCounter>()->pings, 0);
  run(0.01f, 0.01f);
  EXPECT_EQ(wheel.getComponent<CallCounter>()->pings, 1);
  EXPECT_NEAR(xTurn(), 0, 1e-2);
}

TEST_F(AcceptanceTest, UnknownEaseNameWarnsAndFollowsEaseOutExpo) {
  engine::GameObject& car = make("car");
  engine::GameObject& camera = make("camera");
  EXPECT_EQ(tween::moveTo(car, TweenArgs()
                                   .set("X", 100)
                                   .set("delay", 0.1f)
                                   .set("easetype", "easeinlinear")
                                   .set("time", 5)),
            TweenStatus::Queued);
  tween::moveTo(
      camera,
      TweenArgs().set("z", 100).set("delay", 0.1f).set("easetype", "easeinlinear").set("time", 5));
  // Two objects used the same unknown name, but only the first is reported, with its path and the
  // curve used instead.
  EXPECT_EQ(rig_.problems("easeinlinear"), 1);
  EXPECT_TRUE(engine.log().contains("easeOutExpo"));
  EXPECT_TRUE(engine.log().contains("/car"));
  // Uses up the delay alone, so the next 1.25 s are a quarter of the 5 s move.
  run(0.1f, 0.05f);
  run(1.25f, 0.25f);
  const float expected = 100 * engine::ease(EaseType::EaseOutExpo, 0.25f);
  EXPECT_NEAR(car.transform().position().x, expected, 1e-3);
  EXPECT_NEAR(camera.transform().position().z, expected, 1e-3);
}

TEST_F(AcceptanceTest, CallbacksReachEveryComponentOfTheTargetAndSkipMissingMethods) {
  engine::GameObject& showroom = make("showroom");
  CallCounter& first = showroom.addComponent<CallCounter>();
  // Placed between the two counters, so the second is reached only if the call carries on past
  // this component.
  showroom.addComponent<Silent>();
  CallCounter& second = showroom.addComponent<CallCounter>();
  engine::GameObject& car = make("car");
  CallCounter& own = car.addComponent<CallCounter>();

  tween::moveTo(car, TweenArgs()
                         .set("x", 1)
                         .set("delay", 0.1f)
                         .set("time", 0.5f)
                         .set("onstart", "ping")
                         .set("onstarttarget", showroom)
                         .set("oncomplete", "ping"));
  run(0.08f);
  EXPECT_EQ(first.pings, 0);  // still in its delay
  // 0.12 s in all, past the 0.1 s delay, so the start callback has been sent.
  run(0.04f);
  EXPECT_EQ(first.pings, 1);
  EXPECT_EQ(second.pings, 1);
  EXPECT_EQ(own.pings, 0);
  run(0.5f);
  EXPECT_EQ(own.pings, 1);  // no completion target: the tweened object
  // The start callback is not sent again when the move completes.
  EXPECT_EQ(first.pings, 1);

  // A callback name that no component answers must neither stop the tween nor be reported as a
  // problem.
  tween::scaleTo(car, TweenArgs()
                          .set("x", 2)
                          .set("time", 0.1f)
                          .set("onstart", "nosuchmethod")
                          .set("oncomplete", "nosuchmethod")
                          .set("oncompletetarget", showroom));
  run(0.2f);
  EXPECT_EQ(car.transform().localScale().x, 2.0f);
  EXPECT_EQ(rig_.problems(), 0);
}

}  // namespace
}  // namespace tweentest
