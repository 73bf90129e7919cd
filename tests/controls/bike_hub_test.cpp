// The bike hub's lean turn and its selection, and the follow camera's placement.

#include <cmath>

#include <gtest/gtest.h>

#include "common/test_engine.h"
#include "levelplay/controls/camposition.h"
#include "levelplay/controls/controlHub.h"

namespace controlstest {
namespace {

using testcommon::GameRig;

using engine::Quat;
using engine::Vec3;

// Calls a levelplay::controlHub's binding methods, advances a GameRig by whole frames, then reads
// the bikes' rotations and the hub's output fields. Rotations are compared by the absolute dot
// product, which is 1 for unit quaternions of the same rotation whichever sign they carry. The
// fixture selects the second of two bikes, so the first shows whether a lean reaches a bike that
// isn't selected. The last two tests build their own rig: one checks what the bindings write
// before any frame runs, the other moves a follow camera's target.
void expectSameRotation(const Quat& a, const Quat& b, float tol = 1e-5f) {
  // q and -q are the same rotation.
  EXPECT_NEAR(std::fabs(glm::dot(a, b)), 1.0f, tol);
}

class BikeHub : public ::testing::Test {
 protected:
  // The 90-degree yaw makes a turn about the bike's own x axis differ from one about the world's.
  // carno is a zero-based index into bikes, so 1 selects second_.
  BikeHub() {
    second_.transform().setEulerAngles(Vec3(0, 90, 0));
    hub_.bikes = {&first_, &second_};
    hub_.carno = 1;
    hub_.speedlean = 2;
  }
  // Declared first because the references below are created through it, and members initialise in
  // declaration order.
  GameRig rig_;
  engine::GameObject& first_ = rig_.create("bike0");
  engine::GameObject& second_ = rig_.create("bike1");
  levelplay::controlHub& hub_ = rig_.create("hub").addComponent<levelplay::controlHub>();
};

// The lean counts frames, not seconds: 30 frames at speedlean 2 give 60 degrees, whether they last
// a second or about a fifth of one.
TEST_F(BikeHub, AForwardLeanOf2For30FramesTurnsTheBike60DegreesAtAnyFrameRate) {
  for (float dt : {1.0f / 30, 1.0f / 60, 1.0f / 144}) {
    SCOPED_TRACE(dt);
    second_.transform().setEulerAngles(Vec3(0, 90, 0));
    const Quat start = second_.transform().rotation();
    // In later passes this frame must turn nothing, since start is already taken; that holds
    // because lean() ended the previous pass's lean.
    rig_.frames(1, dt);  // starts the hub
    hub_.verticalmassshiftFwd(1);
    rig_.frames(30, dt);
    // About the bike's own x axis, which the yaw has turned away from the world's.
    expectSameRotation(second_.transform().rotation(),
                       start * engine::quatFromEuler(Vec3(60, 0, 0)));
    // Releases the held lean; otherwise the next five frames would add 10 degrees.
    hub_.lean();
    rig_.frames(5, dt);
    expectSameRotation(second_.transform().rotation(),
                       start * engine::quatFromEuler(Vec3(60, 0, 0)));
  }
  expectSameRotation(first_.transform().rotation(), Quat(1, 0, 0, 0));
}

TEST_F(BikeHub, BothLeansHeldCancelAndABackwardLeanTurnsTheOtherWay) {
  rig_.frames(1);
  const Quat start = second_.transform().rotation();
  hub_.verticalmassshiftFwd(1);
  hub_.verticalmassshiftRev(1);
  rig_.frames(10);
  expectSameRotation(second_.transform().rotation(), start);
  EXPECT_EQ(hub_.VerticalMassShift, -1);  // the later binding's value
  hub_.lean();
  // The amount doesn't scale the turn: 0.3 held for 10 frames at speedlean 2 still gives 20
  // degrees. Only VerticalMassShift carries the 0.3.
  hub_.verticalmassshiftRev(0.3f);
  rig_.frames(10);
  expectSameRotation(second_.transform().rotation(),
                     start * engine::quatFromEuler(Vec3(-20, 0, 0)));
  EXPECT_FLOAT_EQ(hub_.VerticalMassShift, -0.3f);
}

// The indices are one past the end, negative and far out. Such a frame leaves the earlier bike
// selected, turns nothing and doesn't pass the accelerator on to Vertical.
TEST_F(BikeHub, ASelectionOutsideTheListDoesNothingThatFrame) {
  rig_.frames(1);
  hub_.verticalmassshiftFwd(1);
  hub_.SetAccel(1);
  for (int carno : {2, -1, 1000}) {
    SCOPED_TRACE(carno);
    hub_.carno = carno;
    const Quat before = second_.transform().rotation();
    rig_.frames(3);
    EXPECT_EQ(hub_.Vertical, 0);
    EXPECT_EQ(hub_.bike.get(), &second_);
    expectSameRotation(second_.transform().rotation(), before);
    expectSameRotation(first_.transform().rotation(), Quat(1, 0, 0, 0));
  }
  // The accelerator set before the bad selections was kept, so the first valid frame delivers it:
  // 1 / 1.112, about 0.9.
  hub_.carno = 0;
  rig_.frames(1);
  EXPECT_EQ(hub_.bike.get(), &first_);
  EXPECT_FLOAT_EQ(hub_.Vertical, 1 / 1.112f);
}

// Unlike an index outside the list, an empty slot at a valid index stops only the turning: mass
// shift and rear brake still reach their outputs.
TEST_F(BikeHub, AMissingBikeIsSkippedButTheOutputsStillFlow) {
  hub_.bikes = {engine::ObjectRef(), &second_};
  hub_.carno = 0;
  rig_.frames(1);
  hub_.verticalmassshiftFwd(0.5f);
  hub_.rearbrakes();
  rig_.frames(2);
  EXPECT_EQ(hub_.VerticalMassShift, 0.5f);
  EXPECT_TRUE(hub_.rearBrakeOn);
  hub_.carno = 1;
  rig_.world().destroy(second_);
  rig_.frames(2);  // destroyed: reads as null
  EXPECT_EQ(hub_.bike.get(), nullptr);
  EXPECT_EQ(rig_.problems(), 0);
}

TEST(BikeHubBindings, ClampTheirInputs) {
  GameRig rig;
  auto& hub = rig.create("hub").addComponent<levelplay::controlHub>();
  struct Case {
    void (levelplay::controlHub::*bind)(float);
    float in;
    float accel;
    float massShift;
  };
  // SetAccel clamps to 0..1 and then divides by 1.112, so 7 gives the same as 1. wheelie clamps
  // alike but doesn't divide, and SetRev passes its value through. The Rev shift is clamped before
  // it is negated, so -3 gives 0, not 1.
  const Case cases[] = {
      {&levelplay::controlHub::SetAccel, 1, 1 / 1.112f, 0},
      {&levelplay::controlHub::SetAccel, 0.5f, 0.5f / 1.112f, 0},
      {&levelplay::controlHub::SetAccel, 7, 1 / 1.112f, 0},
      {&levelplay::controlHub::SetAccel, -2, 0, 0},
      {&levelplay::controlHub::SetRev, -2, -2, 0},
      {&levelplay::controlHub::SetRev, 9, 9, 0},
      {&levelplay::controlHub::wheelie, 3, 1, 0},
      {&levelplay::controlHub::wheelie, -3, 0, 0},
      {&levelplay::controlHub::verticalmassshiftFwd, 3, 0, 1},
      {&levelplay::controlHub::verticalmassshiftFwd, -3, 0, 0},
      {&levelplay::controlHub::verticalmassshiftRev, 0.25f, 0, -0.25f},
      {&levelplay::controlHub::verticalmassshiftRev, 3, 0, -1},
      {&levelplay::controlHub::verticalmassshiftRev, -3, 0, 0},
  };
  for (const Case& c : cases) {
    // Both fields start at 0, so each case also shows that its binding left the other field alone.
    hub.accel = 0;
    hub.massShift = 0;
    (hub.*c.bind)(c.in);
    EXPECT_FLOAT_EQ(hub.accel, c.accel) << c.in;
    EXPECT_FLOAT_EQ(hub.massShift, c.massShift) << c.in;
  }
}

TEST(FollowCamera, StandsOnTheTargetAndKeepsItsOrientation) {
  GameRig rig;
  engine::GameObject& target = rig.create("target");
  target.transform().setPosition(Vec3(4, 3, -7));
  engine::GameObject& cam = rig.create("cam");
  const Quat tilted = engine::quatFromEuler(Vec3(10, 20, 0));
  cam.transform().setRotation(tilted);
  auto& follow = cam.addComponent<levelplay::camposition>();
  follow.target = &target;
  rig.frames(1);
  EXPECT_EQ(cam.transform().position(), Vec3(4, 3, -7));
  expectSameRotation(cam.transform().rotation(), tilted, 1e-6f);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(std::isnan(cam.transform().rotation()[i]));
  target.transform().setPosition(Vec3(-1, 0, 2));
  rig.frames(1);
  EXPECT_EQ(cam.transform().position(), Vec3(-1, 0, 2));

  // Without a target the camera stays where the last one put it, and the rig counts no problem.
  follow.target = engine::ObjectRef();
  rig.frames(2);
  EXPECT_EQ(cam.transform().position(), Vec3(-1, 0, 2));
  EXPECT_EQ(rig.problems(), 0);
}

}  // namespace
}  // namespace controlstest
