// Moves, turns and scales: axes, spaces, loops, replacement, time scale and object life.

#include <cmath>

#include <gtest/gtest.h>

#include "tween/support/tween_fixture.h"

namespace tweentest {
namespace {

using engine::EaseType;
using engine::LoopType;
using engine::Quat;
using engine::TweenArgs;
using engine::TweenStatus;
using engine::Vec3;
namespace tween = engine::tween;

class MotionTest : public TweenFixture {};

// With linear easing the fraction of time equals the fraction of distance, so the expected
// positions can be worked out by hand.
TweenArgs linear(float time) {
  return TweenArgs().set("time", time).set("easetype", EaseType::Linear);
}

void expectNear(const Vec3& a, const Vec3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// Same orientation (q and -q are the same turn).
void expectSameTurn(const Quat& a, const Quat& b) {
  // The dot product of two unit quaternions is 1 or -1 when they describe the same turn, so the
  // sign is dropped.
  EXPECT_NEAR(std::fabs(glm::dot(a, b)), 1.0f, 1e-5f);
}

// The parent sits at x = 100, so a tween that wrote local coordinates would land far from the
// expected world position.
TEST_F(MotionTest, MoveChangesOnlyTheNamedAxesInWorldSpace) {
  engine::GameObject& parent = make("rig");
  parent.transform().setLocalPosition(Vec3(100, 0, 0));
  engine::GameObject& car = make("car", &parent);
  car.transform().setPosition(Vec3(1, 2, 3));
  tween::moveTo(car, linear(1).set("z", 13));
  run(0.5f);
  // Halfway from z = 3 to 13 is 8.
  expectNear(car.transform().position(), Vec3(1, 2, 8));
  // Someone else moves x meanwhile: the tween leaves it alone.
  car.transform().setPosition(Vec3(50, 2, 8));
  run(0.5f);
  expectNear(car.transform().position(), Vec3(50, 2, 13));
}

// The target y = -1 is relative to the parent at y = 10, which puts the wheel at 9 in the world.
TEST_F(MotionTest, LocalMoveUsesParentSpace) {
  engine::GameObject& parent = make("car");
  parent.transform().setLocalPosition(Vec3(0, 10, 0));
  engine::GameObject& wheel = make("wheel", &parent);
  wheel.transform().setLocalPosition(Vec3(1, 1, 1));
  tween::moveTo(wheel, linear(1).set("y", -1).set("isLocal", true));
  run(1);
  expectNear(wheel.transform().localPosition(), Vec3(1, -1, 1));
  expectNear(wheel.transform().position(), Vec3(1, 9, 1));
}

TEST_F(MotionTest, TurnToAngleGoesTheShorterWayOnEachAxis) {
  struct Case {
    float from, to, halfway;
  };
  // 350 to 10 goes up 20 degrees through 0, and 10 to 350 comes back down the same way. 0 to -88
  // is at -44, or 316, halfway; 200 to 90 goes down 110 and is at 145.
  for (const Case c : {Case{350, 10, 0}, Case{10, 350, 0}, Case{0, -88, 316}, Case{200, 90, 145}}) {
    SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
    engine::GameObject& obj = make("arm");
    obj.transform().setLocalEulerAngles(Vec3(0, 0, c.from));
    tween::rotateTo(obj, linear(2).set("z", c.to).set("isLocal", true));
    run(1);
    expectSameTurn(obj.transform().localRotation(), engine::quatFromEuler(Vec3(0, 0, c.halfway)));
    run(1);
    expectSameTurn(obj.transform().localRotation(), engine::quatFromEuler(Vec3(0, 0, c.to)));
    // Each case builds a new "arm", so no rotation or tween carries over from the last one.
    engine.world().destroyImmediate(obj);
  }
}

// The parent is turned by 90 degrees, so facing 0 in the world takes a local turn of -90.
TEST_F(MotionTest, TurnToAngleInWorldSpaceUndoesTheParentsTurn) {
  engine::GameObject& parent = make("base");
  parent.transform().setLocalEulerAngles(Vec3(0, 90, 0));
  engine::GameObject& arm = make("arm", &parent);
  tween::rotateTo(arm, linear(1).set("y", 0));
  run(1);
  // Quat takes w first, so this is the identity.
  expectSameTurn(arm.transform().rotation(), Quat(1, 0, 0, 0));
  expectSameTurn(arm.transform().localRotation(), engine::quatFromEuler(Vec3(0, -90, 0)));
}

TEST_F(MotionTest, WholeTurnsAreAboutTheObjectsOwnAxes) {
  engine::GameObject& wheel = make("wheel");
  const Quat start = engine::quatFromEuler(Vec3(0, 90, 0));
  wheel.transform().setLocalRotation(start);
  // rotateBy counts in whole turns: 0.25 is 90 degrees.
  tween::rotateBy(wheel, linear(1).set("x", 0.25f));
  run(1);
  // Multiplying on the right turns about the object's own x axis; on the left it would turn about
  // the parent's.
  expectSameTurn(wheel.transform().localRotation(),
                 start * glm::angleAxis(glm::radians(90.0f), Vec3(1, 0, 0)));
}

TEST_F(MotionTest, ScaleChangesOnlyTheNamedAxes) {
  engine::GameObject& button = make("button");
  button.transform().setLocalScale(Vec3(1, 1, 7));
  tween::scaleTo(button, linear(1).set("x", 0.5f).set("y", 2).set("isLocal", true));
  run(0.5f);
  expectNear(button.transform().localScale(), Vec3(0.75f, 1.5f, 7));
  run(0.5f);
  expectNear(button.transform().localScale(), Vec3(0.5f, 2, 7));
}

// Time left over at the end of a pass carries into the next. After 1.25 s the looper is 0.25 into
// its second pass, while the bouncer has come back from 1 to 0.75.
TEST_F(MotionTest, LoopRestartsAndPingPongTurnsBackCallingBackEachPass) {
  engine::GameObject& looper = make("looper");
  engine::GameObject& bouncer = make("bouncer");
  CallCounter& loops = looper.addComponent<CallCounter>();
  CallCounter& bounces = bouncer.addComponent<CallCounter>();
  tween::moveTo(looper, linear(1).set("x", 1).set("looptype", "loop").set("oncomplete", "ping"));
  tween::moveTo(
      bouncer, linear(1).set("x", 1).set("looptype", LoopType::PingPong).set("oncomplete", "ping"));
  // Frames of 0.25 s are exact in binary, so passes end exactly on a frame and rounding cannot
  // shift a callback.
  run(1.25f, 0.25f);
  EXPECT_NEAR(looper.transform().position().x, 0.25f, 1e-4);
  EXPECT_NEAR(bouncer.transform().position().x, 0.75f, 1e-4);
  run(1.0f, 0.25f);
  // At 2.25 s both are 0.25 into their third pass, which runs forward for the bouncer too; two
  // passes are done, hence two pings each.
  EXPECT_NEAR(looper.transform().position().x, 0.25f, 1e-4);
  EXPECT_NEAR(bouncer.transform().position().x, 0.25f, 1e-4);
  EXPECT_EQ(loops.pings, 2);
  EXPECT_EQ(bounces.pings, 2);
  EXPECT_EQ(tweens().size(), 2u);
}

TEST_F(MotionTest, TimeScaleZeroFreezesDelaysAndRunningTweens) {
  engine::GameObject& early = make("early");
  engine::GameObject& late = make("late");
  tween::moveTo(early, linear(1).set("x", 1));
  tween::moveTo(late, linear(1).set("x", 1).set("delay", 0.5f));
  // Uses up a quarter of the early tween and half of the late one's delay before time is frozen.
  run(0.25f, 0.25f);
  engine.time().setTimeScale(0);
  run(3);
  EXPECT_NEAR(early.transform().position().x, 0.25f, 1e-4);
  EXPECT_EQ(late.transform().position().x, 0.0f);
  engine.time().setTimeScale(1);
  run(0.5f, 0.25f);
  EXPECT_NEAR(early.transform().position().x, 0.75f, 1e-4);
  // Of the last 0.5 s, 0.25 s finishes the delay and 0.25 s moves the object.
  EXPECT_NEAR(late.transform().position().x, 0.25f, 1e-4);
}

TEST_F(MotionTest, TimeScaleStretchesTweens) {
  engine::GameObject& obj = make("obj");
  tween::moveTo(obj, linear(1).set("x", 1));
  engine.time().setTimeScale(0.5f);
  run(1, 0.25f);
  // One second of frames at half scale is 0.5 s of tween time.
  EXPECT_NEAR(obj.transform().position().x, 0.5f, 1e-4);
}

TEST_F(MotionTest, ADifferentRequestReplacesTheRunningOneWhenItStarts) {
  engine::GameObject& obj = make("obj");
  tween::moveTo(obj, linear(1).set("x", 10));
  run(0.5f, 0.25f);
  EXPECT_EQ(tween::moveTo(obj, linear(1).set("x", -10).set("delay", 0.5f)), TweenStatus::Queued);
  // A request still in its delay is counted as well as the running tween.
  EXPECT_EQ(tweens().countOf(obj), 2u);
  run(0.25f, 0.25f);  // still waiting: the first one goes on
  EXPECT_NEAR(obj.transform().position().x, 7.5f, 1e-3);
  run(0.25f, 0.25f);  // the second starts from where the first got to
  EXPECT_EQ(tweens().countOf(obj), 1u);
  run(0.5f, 0.25f);
  // The second tween covers 10 to -10, so it is at 0 halfway. Had it taken its start from the
  // moment it was requested, at x = 5, it would be at -2.5.
  EXPECT_NEAR(obj.transform().position().x, 0.0f, 1e-3);
}

TEST_F(MotionTest, TweensOfDifferentKindsRunTogether) {
  engine::GameObject& obj = make("obj");
  tween::moveTo(obj, linear(1).set("x", 2));
  tween::rotateTo(obj, linear(1).set("y", 90));
  tween::scaleTo(obj, linear(1).set("z", 3));
  run(1);
  expectNear(obj.transform().position(), Vec3(2, 0, 0));
  EXPECT_NEAR(obj.transform().eulerAngles().y, 90, 1e-2);
  expectNear(obj.transform().localScale(), Vec3(1, 1, 3));
}

// One tween is running and the other is still in its delay when stop is called; both must go, and
// neither may call back.
TEST_F(MotionTest, StopEndsWithoutCallingBack) {
  engine::GameObject& obj = make("obj");
  CallCounter& counter = obj.addComponent<CallCounter>();
  tween::moveTo(obj, linear(1).set("x", 1).set("oncomplete", "ping"));
  tween::rotateBy(obj, linear(1).set("y", 1).set("delay", 0.5f).set("onstart", "ping"));
  run(0.25f, 0.25f);
  tween::stop(obj);
  // Checked before another frame runs: stop empties the list at once.
  EXPECT_EQ(tweens().size(), 0u);
  // Long enough for the move to have completed and the delay to have run out, had either survived.
  run(2);
  EXPECT_NEAR(obj.transform().position().x, 0.25f, 1e-4);
  EXPECT_EQ(counter.pings, 0);
}

TEST_F(MotionTest, ATweenEndsWithItsObject) {
  // The callback goes to a separate object that outlives the tweened one, so zero pings means the
  // tween was dropped, not that its listener was gone.
  engine::GameObject& target = make("listener");
  CallCounter& counter = target.addComponent<CallCounter>();
  engine::GameObject& obj = make("doomed");
  tween::moveTo(obj,
                linear(1).set("x", 1).set("oncomplete", "ping").set("oncompletetarget", target));
  run(0.5f);
  engine.world().destroy(obj);
  run(1);
  EXPECT_EQ(tweens().size(), 0u);
  EXPECT_EQ(counter.pings, 0);
}

TEST_F(MotionTest, AnInactiveObjectsTweenWaitsForItToShowAgain) {
  engine::GameObject& obj = make("obj");
  tween::moveTo(obj, linear(1).set("x", 1));
  run(0.25f, 0.25f);
  obj.setActive(false);
  // Longer than the whole tween, so counting inactive time would finish the move; instead it
  // resumes at 0.25.
  run(2);
  obj.setActive(true);
  run(0.25f, 0.25f);
  EXPECT_NEAR(obj.transform().position().x, 0.5f, 1e-4);
}

// Chains requests from its own callbacks; or, given a victim, destroys it from one.
class Chainer : public engine::Component {
 public:
  int legs = 0;
  // Left empty for chaining. When it refers to a live object, next takes the destroying branch
  // instead.
  engine::ObjectRef victim;
  void next() {
    ++legs;
    if (engine::GameObject* v = victim.get()) {
      // Queues a tween on the victim just before destroying it, so the module is left with a new
      // request whose object is already gone.
      engine::tween::moveTo(*v, TweenArgs().set("y", legs).set("time", 0.1f));
      v->world().destroyImmediate(*v);
      return;
    }
    // The fifth call only counts. The last move requested is therefore to x = 4, which is where
    // the object stops.
    if (legs < 5)
      engine::tween::moveTo(gameObject(),
                            TweenArgs().set("x", legs).set("time", 0.1f).set("oncomplete", "next"));
  }
  static void describe(engine::TypeBuilder<Chainer>& t) {
    t.name("Chainer").method("next", &Chainer::next);
  }
};

TEST_F(MotionTest, CallbacksMayChainRequestsAndDestroyTheTweenedObject) {
  engine::GameObject& a = make("a");
  Chainer& chain = a.addComponent<Chainer>();
  // Called directly to start the first leg; the later legs come from completion callbacks, one
  // every 0.1 s or so.
  chain.next();
  // Many tweens alongside, so that requests from callbacks grow the list mid-walk.
  for (int i = 0; i < 64; ++i)
    tween::moveTo(make("filler" + std::to_string(i)), linear(10).set("x", 1));
  run(1);
  EXPECT_EQ(chain.legs, 5);
  EXPECT_NEAR(a.transform().position().x, 4, 1e-4);

  engine::GameObject& b = make("b");
  engine::GameObject& killer = make("killer");
  killer.addComponent<Chainer>().victim = &b;
  // The same arguments serve all three kinds of tween, so they end together and each would call
  // the killer.
  const TweenArgs ending =
      linear(0.1f).set("x", 1).set("oncomplete", "next").set("oncompletetarget", killer);
  tween::moveTo(b, ending);
  tween::rotateBy(b, ending);
  tween::scaleTo(b, ending);
  run(0.5f);
  EXPECT_EQ(engine.world().find("b"), nullptr);
  // The first callback destroys b, and the two other tweens due to end must then skip theirs.
  EXPECT_EQ(killer.getComponent<Chainer>()->legs, 1);
  // The fillers last 10 s and are still running; nothing of b remains, not even the move requested
  // as it was destroyed.
  EXPECT_EQ(tweens().size(), 64u);
}

}  // namespace
}  // namespace tweentest
