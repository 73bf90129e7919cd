// Props that move through the tweening package or by themselves: the gate arm, the swinging
// barrier, the lift, the landslide shake and the self-running props.

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "levelplay/props/RotateScript.h"
#include "levelplay/props/barrelroll.h"
#include "levelplay/props/barrierMove.h"
#include "levelplay/props/destroyAfter.h"
#include "levelplay/props/falsecollider.h"
#include "levelplay/props/followEnemy.h"
#include "levelplay/props/gatearmtween.h"
#include "levelplay/props/landsliding.h"
#include "levelplay/props/lift.h"
#include "levelplay/props/lift_switch.h"
#include "levelplay/props/rocksactivater.h"
#include "platform/physics/physics.h"
#include "props/support/prop_rig.h"

namespace proptest {
namespace {

using engine::GameObject;
using engine::Vec3;

float localZ(const GameObject& o) {
  return signedAngle(o.transform().localEulerAngles().z);
}

class GateArm : public ::testing::Test {
 protected:
  GateArm() {
    // Under a tilted boom, so that only a local turn lands on the angles asked for.
    boom_.transform().setLocalEulerAngles(Vec3(0, 0, 30));
    gate_.model = &arm_;
    rig_.steps(2);
  }
  /// Runs one physics step per frame until `seconds` have passed, keeping each frame's angle.
  std::vector<float> run(float seconds) {
    std::vector<float> z;
    for (int i = 0; i < static_cast<int>(std::lround(seconds / 0.02f)); ++i) {
      rig_.steps(1);
      z.push_back(localZ(arm_));
    }
    return z;
  }
  Rig rig_;
  GameObject& zone_ = rig_.trigger("gate", Vec3(0), Vec3(4));
  GameObject& boom_ = rig_.create("boom", Vec3(0, 2, 0));
  GameObject& arm_ = rig_.create("arm", Vec3(0, 2, 0), &boom_);
  levelplay::gatearmtween& gate_ = zone_.addComponent<levelplay::gatearmtween>();
  GameObject& car_ = rig_.mover("car", "Player", Vec3(10, 0, 0));
  GameObject& van_ = rig_.mover("van", "TrafficCar", Vec3(-10, 0, 0));
};

TEST_F(GateArm, LiftsADelayAfterThePlayerStopsAndLowersWhenItLeaves) {
  car_.transform().setPosition(Vec3(0));
  rig_.steps(1);  // the first stay report, and the first request
  ASSERT_TRUE(gate_.Collisionis);
  // Waiting out the delay the arm stands still; then it turns down toward -88.
  std::vector<float> z = run(0.1f);
  for (float v : z) EXPECT_EQ(v, 0);
  // Its first step: ease-out exponential over 88 degrees at 3 degrees a second.
  z = run(0.02f);
  const float first = -88 * (1 - std::exp2(-10 * 0.02f / (88 / 3.0f)));
  EXPECT_NEAR(z.back(), first, 1e-3f);
  z = run(1.0f);
  for (std::size_t i = 1; i < z.size(); ++i) EXPECT_LT(z[i], z[i - 1]) << i;
  EXPECT_GT(z.back(), -88);
  // The ease it was given is not one the package knows: a warning, and the default ease.
  EXPECT_EQ(rig_.problems("easeinlinear"), 1);
  EXPECT_EQ(rig_.problems(), 1);  // the rest of the request is as it should be

  car_.transform().setPosition(Vec3(10, 0, 0));
  rig_.steps(1);
  EXPECT_FALSE(gate_.Collisionis);
  const float raised = localZ(arm_);
  // The lowering waits for its own delay, the raise running on meanwhile.
  run(0.1f);
  EXPECT_LT(localZ(arm_), raised);
  z = run(1.0f);
  for (std::size_t i = 1; i < z.size(); ++i) EXPECT_GT(z[i], z[i - 1]) << i;
  EXPECT_LT(z.back(), 0);
}

TEST_F(GateArm, AnyLeavingColliderLowersTheArmUntilThePlayerIsReportedAgain) {
  car_.transform().setPosition(Vec3(0));
  van_.transform().setPosition(Vec3(0.5f, 0, 0));
  run(1.0f);
  const float raised = localZ(arm_);
  ASSERT_LT(raised, -1);

  van_.transform().setPosition(Vec3(-10, 0, 0));
  rig_.steps(1);
  EXPECT_FALSE(gate_.Collisionis);  // the van's exit, after the car's stay of the same step
  rig_.steps(1);
  EXPECT_TRUE(gate_.Collisionis);  // the car's next stay
  // The arm goes back toward 0 for a moment, then up again.
  const std::vector<float> z = run(1.0f);
  std::size_t top = 0;
  for (std::size_t i = 0; i < z.size(); ++i)
    if (z[i] > z[top]) top = i;
  EXPECT_GT(z[top], raised);
  EXPECT_LT(z.back(), z[top]);
  EXPECT_LT(z.back(), z[z.size() - 2]);  // still raising at the end
}

TEST_F(GateArm, OtherCollidersStayingRaiseNothing) {
  van_.transform().setPosition(Vec3(0));
  run(0.5f);
  EXPECT_FALSE(gate_.Collisionis);
  EXPECT_EQ(localZ(arm_), 0);
}

TEST_F(GateArm, NoModelIsPassedOver) {
  gate_.model = engine::ObjectRef();
  car_.transform().setPosition(Vec3(0));
  run(0.2f);
  EXPECT_TRUE(gate_.Collisionis);  // the player's stay reached the gate
  car_.transform().setPosition(Vec3(10, 0, 0));
  run(0.2f);
  EXPECT_FALSE(gate_.Collisionis);  // and so did its exit
  EXPECT_EQ(rig_.problems(), 0);
}

class Barrier : public ::testing::Test {
 protected:
  Barrier() {
    frame_.transform().setLocalEulerAngles(Vec3(0, 0, 40));
    pole_.transform().setLocalEulerAngles(Vec3(0, 0, 230));
    swing_.b = &pole_;
  }
  /// The barrier's local z in [0, 360).
  float z() const { return pole_.transform().localEulerAngles().z; }
  /// Runs frames of 0.02 s until `t` seconds of game time.
  void runTo(double t) {
    while (rig_.now() + 1e-6 < t) rig_.steps(1);
  }
  Rig rig_;
  GameObject& frame_ = rig_.create("frame");
  GameObject& pole_ = rig_.create("pole", Vec3(0), &frame_);
  GameObject& hinge_ = rig_.create("hinge");
  levelplay::barrierMove& swing_ = hinge_.addComponent<levelplay::barrierMove>();
};

TEST_F(Barrier, SwingsBetween270And200TwoSecondsALegAtConstantSpeed) {
  // Requested at start in the first frame, the first leg counts from the second (t = 0.02).
  runTo(1.02);
  EXPECT_NEAR(z(), 250, 1e-3f);  // the first leg, 230 to 270, also takes 2 s
  const float ends[] = {270, 200, 270, 200, 270};
  for (int leg = 0; leg < 5; ++leg) {
    runTo(2.02 + 2 * leg);
    EXPECT_NEAR(z(), ends[leg], 1e-3f) << leg;
    if (leg == 4) break;
    runTo(2.52 + 2 * leg);
    EXPECT_NEAR(z(), leg % 2 == 0 ? 252.5f : 217.5f, 1e-3f) << leg;  // a quarter of 70 degrees
  }
  EXPECT_EQ(rig_.problems(), 0);
}

TEST_F(Barrier, StandsStillWhileTimeStandsStill) {
  runTo(1.02);
  const float before = z();
  rig_.engine().time().setTimeScale(0);
  for (int i = 0; i < 150; ++i) rig_.steps(1);
  EXPECT_EQ(z(), before);
  rig_.engine().time().setTimeScale(1);
  runTo(1.52);
  EXPECT_NEAR(z(), before + 20 * 0.5f, 1e-3f);  // on where it stopped, 40 degrees in 2 s
  runTo(2.02);
  EXPECT_NEAR(z(), 270, 1e-3f);
}

TEST_F(Barrier, AMissingBarrierDoesNothing) {
  swing_.b = engine::ObjectRef();
  runTo(3);
  swing_.wapis();
  swing_.Start();
  EXPECT_EQ(rig_.problems(), 0);
}

TEST(Lift, FalseColliderWithoutALiftOnlyHidesTheButton) {
  Rig rig;
  GameObject& button = rig.create("liftbtn");
  GameObject& zone = rig.trigger("down", Vec3(0), Vec3(2));
  auto& hide = zone.addComponent<levelplay::falsecollider>();
  hide.lift_btn = &button;
  GameObject& other = rig.create("lift");  // named so, but carrying no lift
  GameObject& car = rig.mover("car", "Player", Vec3(10, 0, 0));
  rig.steps(2);
  car.transform().setPosition(Vec3(0));
  rig.steps(2);
  EXPECT_FALSE(button.activeSelf());
  EXPECT_TRUE(other.activeSelf());
  EXPECT_EQ(rig.problems(), 0);
}

TEST(Lift, StopsExactlyOnTheStopAndStandsStillAtTimeScaleZero) {
  Rig rig;
  GameObject& platform = rig.create("platform", Vec3(0, 0.013f, 0));
  GameObject& top = rig.create("top", Vec3(0, 0.05f, 0));
  GameObject& bottom = rig.create("bottom", Vec3(0));
  auto& l = rig.create("lift").addComponent<levelplay::lift>();
  l.lift2 = &platform;
  l.target = &top;
  l.groundtarget = &bottom;
  l.lift_button();
  rig.steps(9);  // 0.2 u/s for 0.18 s is less than the 0.037 to go
  EXPECT_LT(platform.transform().position().y, 0.05f);
  rig.steps(1);
  EXPECT_EQ(platform.transform().position(), top.transform().position());
  rig.steps(5);
  EXPECT_EQ(platform.transform().position(), top.transform().position());
  l.a = false;
  rig.engine().time().setTimeScale(0);
  rig.steps(20);
  EXPECT_EQ(platform.transform().position(), top.transform().position());
}

TEST(Lift, UnsetPlatformOrStopIsSkipped) {
  Rig rig;
  GameObject& platform = rig.create("platform", Vec3(0, 1, 0));
  GameObject& stop = rig.create("stop", Vec3(0, 5, 0));
  auto& l = rig.create("lift").addComponent<levelplay::lift>();
  l.lift_button();
  l.target = &stop;  // no platform
  rig.steps(3);
  l.lift2 = &platform;
  l.target = engine::ObjectRef();  // no upper stop
  rig.steps(3);
  EXPECT_EQ(platform.transform().position(), Vec3(0, 1, 0));
  l.a = false;  // heading for the lower stop, which is set
  l.groundtarget = &stop;
  rig.steps(1);
  EXPECT_GT(platform.transform().position().y, 1);
  EXPECT_EQ(rig.problems(), 0);
}

TEST(Triggers, UnsetObjectsAreSkippedWhenThePlayerEnters) {
  Rig rig;
  GameObject& zone = rig.trigger("zone", Vec3(0), Vec3(2));
  zone.addComponent<levelplay::lift_switch>();
  zone.addComponent<levelplay::falsecollider>();
  zone.addComponent<levelplay::barrelroll>();
  zone.addComponent<levelplay::rocksactivater>();
  zone.addComponent<levelplay::landsliding>();
  const testcommon::ContactLog& heard = rig.log(zone);
  GameObject& car = rig.mover("car", "Player", Vec3(10, 0, 0));
  rig.steps(2);
  car.transform().setPosition(Vec3(0));
  rig.steps(3);
  // The zone heard the player come in and stay: the components above had their turn.
  EXPECT_EQ(heard.count("triggerEnter", "car"), 1);
  EXPECT_GE(heard.count("triggerStay", "car"), 1);
  EXPECT_EQ(rig.problems(), 0);
}

TEST(Landslide, TwoCollidersStayingShakeTheCameraTwicePerStep) {
  Rig rig;
  GameObject& slope = rig.trigger("slope", Vec3(0), Vec3(6));
  GameObject& rocks = rig.create("rocks");
  rocks.setActive(false);
  GameObject& cam = rig.create("cam", Vec3(5, 5, 5));
  auto& slide = slope.addComponent<levelplay::landsliding>();
  slide.landslidingrocks = &rocks;
  slide.shakecam = &cam;
  slide.ShakeIntensity = 0.5f;
  rig.mover("car", "Player", Vec3(1, 0, 0));
  rig.mover("van", "TrafficCar", Vec3(-1, 0, 0));
  rig.steps(3);
  ASSERT_TRUE(rocks.activeSelf());

  for (int step = 0; step < 3; ++step) {
    const Vec3 before = cam.transform().position();
    rig.engine().random().reseed(77 + step);
    engine::Random replay(77 + step);
    const Vec3 first = before + replay.insideUnitSphere() * 0.5f;
    const Vec3 second = first + replay.insideUnitSphere() * 0.5f;
    rig.steps(1);
    // Each shake starts from where the one before left the camera.
    EXPECT_NEAR(glm::length(slide.OriginalPos - first), 0, 1e-5f) << step;
    EXPECT_NEAR(glm::length(cam.transform().position() - second), 0, 1e-5f) << step;
  }
}

TEST(Landslide, OnlyThePlayerSetsTheRocksLoose) {
  Rig rig;
  GameObject& slope = rig.trigger("slope", Vec3(0), Vec3(6));
  GameObject& rocks = rig.create("rocks");
  rocks.setActive(false);
  auto& slide = slope.addComponent<levelplay::landsliding>();
  slide.landslidingrocks = &rocks;  // no camera: the shake is skipped
  rig.mover("van", "TrafficCar", Vec3(0));
  rig.steps(5);
  EXPECT_FALSE(rocks.activeSelf());
  EXPECT_EQ(rig.problems(), 0);
}

TEST(DestroyAfter, ZeroDestroysInTheFirstFrame) {
  Rig rig;
  GameObject& shell = rig.create("shell");
  shell.addComponent<levelplay::destroyAfter>().destroyTime = 0;
  const engine::ObjectRef ref(&shell);
  rig.steps(1);
  EXPECT_EQ(ref.get(), nullptr);
}

TEST(DestroyAfter, LivesItsTimeInScaledSeconds) {
  Rig rig;
  GameObject& shell = rig.create("shell");
  shell.addComponent<levelplay::destroyAfter>().destroyTime = 0.1f;
  const engine::ObjectRef ref(&shell);
  rig.steps(4);
  EXPECT_NE(ref.get(), nullptr);
  rig.engine().time().setTimeScale(0);
  rig.steps(10);
  EXPECT_NE(ref.get(), nullptr);
  rig.engine().time().setTimeScale(1);
  rig.steps(3);
  EXPECT_EQ(ref.get(), nullptr);
}

TEST(RotateScript, TurnsNinetyDegreesASecondAboutLocalZ) {
  Rig rig;
  GameObject& fan = rig.create("fan");
  fan.transform().setLocalEulerAngles(Vec3(30, 0, 0));
  fan.addComponent<levelplay::RotateScript>();
  rig.steps(50);
  const Vec3 e = fan.transform().localEulerAngles();
  EXPECT_NEAR(e.x, 30, 1e-3f);
  EXPECT_NEAR(e.z, 90, 1e-3f);
}

class FollowEnemy : public ::testing::Test {
 protected:
  FollowEnemy() {
    enemy_.transform().setRotation(engine::quatFromEuler(Vec3(0, 40, 0)));
    chase_.target = &goal_;
    chase_.rotateSpeed = 2;
  }
  Rig rig_;
  GameObject& enemy_ = rig_.create("enemy");
  engine::NavMeshAgent& agent_ = enemy_.addComponent<engine::NavMeshAgent>();
  levelplay::followEnemy& chase_ = enemy_.addComponent<levelplay::followEnemy>();
  GameObject& goal_ = rig_.create("goal", Vec3(0, 0, 10));
};

TEST_F(FollowEnemy, HeadsForTheTargetAndTurnsTowardIt) {
  rig_.steps(1);
  EXPECT_EQ(agent_.destination(), Vec3(0, 0, 10));
  rig_.steps(60);
  const Vec3 f = enemy_.transform().forward();
  const Vec3 to = glm::normalize(goal_.transform().position() - enemy_.transform().position());
  EXPECT_GT(glm::dot(f, to), 0.99f);
}

TEST_F(FollowEnemy, ATargetOnItsOwnPositionKeepsItsRotation) {
  goal_.transform().setPosition(Vec3(0));
  rig_.steps(1);
  const engine::Quat before = enemy_.transform().rotation();
  rig_.steps(10);
  const engine::Quat after = enemy_.transform().rotation();
  for (int i = 0; i < 4; ++i) {
    EXPECT_FALSE(std::isnan(after[i]));
    EXPECT_NEAR(after[i], before[i], 1e-6f);
  }
}

TEST_F(FollowEnemy, AMissingTargetOrAgentIsSkipped) {
  chase_.target = engine::ObjectRef();
  rig_.steps(3);
  EXPECT_NEAR(signedAngle(enemy_.transform().eulerAngles().y), 40, 1e-3f);
  chase_.target = &goal_;
  rig_.world().destroy(agent_);
  rig_.steps(3);  // turns without an agent
  EXPECT_LT(signedAngle(enemy_.transform().eulerAngles().y), 40);
}

}  // namespace
}  // namespace proptest
