// The swaying camera (CamMove) and the mouse orbit camera (PlanetMouseOrbit with ClampAngle).

#include <cmath>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "common/test_engine.h"
#include "platform/input/input.h"
#include "sceneeffects/demo/CamMove.h"
#include "sceneeffects/demo/PlanetMouseOrbit.h"

namespace demotest {
namespace {

using engine::Vec3;
using sceneeffects::PlanetMouseOrbit;

// A fixed frame time makes the elapsed time known exactly, so the expected sway can be computed
// from the frame count.
constexpr float kDt = 0.02f;

class Cameras : public ::testing::Test {
 protected:
  Cameras() { rig_.load("controls"); }
  engine::Transform& at(const char* path) { return rig_.object(path).transform(); }
  testcommon::GameRig rig_{testcommon::fixture("demo")};
};

TEST_F(Cameras, CamMoveSwaysTheYawAndTheHeightAroundTheirStartValues) {
  int done = 0;
  for (int n : {1, 10, 37}) {
    // The counts in the list are totals, so just the difference is run: 1 frame, then 9, then 27.
    rig_.frames(n - done, kDt);
    done = n;
    // After 10 frames t is 0.2, so the yaw should be 40 + sin(0.4) x 20, about 47.8, and the
    // height 3 + sin(0.6) x 0.5, about 3.28.
    const float t = static_cast<float>(n) * kDt;
    const Vec3 angles = at("/Swayer").eulerAngles();
    EXPECT_NEAR(angles.y, 40 + std::sin(2 * t) * 20, 1e-3f) << n;
    EXPECT_NEAR(angles.x, 10, 1e-3f) << "the other angles stay";
    EXPECT_NEAR(at("/Swayer").position().y, 3 + std::sin(3 * t) * 0.5f, 1e-4f) << n;
    EXPECT_EQ(at("/Swayer").position().x, 0);
    EXPECT_EQ(at("/Swayer").position().z, 0);
  }
  auto& sway = rig_.on<sceneeffects::CamMove>("/Swayer");
  EXPECT_EQ(sway.mRoot.get(), &rig_.object("/Swayer")) << "no root set: its own object";
  EXPECT_NEAR(sway.mRotYDefault, 40, 1e-4f);
  EXPECT_NEAR(sway.mPosYDefault, 3, 1e-6f);
}

TEST_F(Cameras, CamMoveSwaysTheRootItIsGivenAndNotItself) {
  rig_.frames(50, kDt);
  // 50 frames of 0.02 make one second, so the yaw is 100 + sin(1) x 10, about 108.4.
  EXPECT_NEAR(at("/Mast").eulerAngles().y, 100 + std::sin(1.0f) * 10, 1e-3f);
  EXPECT_NEAR(at("/Mast").position().y, 7, 1e-5f) << "no height sway at amplitude 0";
  // The object carrying the component must keep exactly no rotation, as the sway goes to the root
  // it was given.
  EXPECT_EQ(at("/Rigger").rotation(), engine::Quat(1, 0, 0, 0));
}

TEST_F(Cameras, CamMoveStandsStillWhileTheTimeScaleIsZero) {
  rig_.frames(10, kDt);
  rig_.engine().time().setTimeScale(0);
  // One frame at scale zero comes before the reference is taken, so both rotations compared come
  // from frozen frames.
  rig_.frames(1, kDt);
  const engine::Quat turn = at("/Swayer").rotation();
  rig_.frames(20, kDt);
  EXPECT_EQ(at("/Swayer").rotation(), turn);
}

struct Clamp {
  float angle, min, max, expected;
  // GoogleTest finds this by argument lookup and prints the parameter as readable text instead of
  // raw bytes.
  friend void PrintTo(const Clamp& c, std::ostream* os) {
    *os << c.angle << " in [" << c.min << ", " << c.max << "]";
  }
};

class ClampAngles : public ::testing::TestWithParam<Clamp> {};

TEST_P(ClampAngles, BringsTheAngleWithinOneTurnThenClampsIt) {
  const Clamp& c = GetParam();
  EXPECT_EQ(PlanetMouseOrbit::ClampAngle(c.angle, c.min, c.max), c.expected)
      << c.angle << " in [" << c.min << ", " << c.max << "]";
}

// A full turn is added or taken off at most once, before the limits apply: 400 becomes 40, -370
// becomes -10, and 720 becomes 360, not 0. With swapped limits the minimum is tested first, so
// -400 becomes -40, falls below 10 and gives 10.
INSTANTIATE_TEST_SUITE_P(Demo, ClampAngles,
                         ::testing::Values(Clamp{100, -20, 80, 80},
                                           Clamp{-400, -20, 80, -20},  // -400 is -40 first
                                           Clamp{30, -20, 80, 30}, Clamp{-20, -20, 80, -20},
                                           Clamp{400, -20, 80, 40}, Clamp{-370, -90, 90, -10},
                                           Clamp{720, 0, 1000, 360},  // one turn, once
                                           // A minimum above the maximum: below the minimum gives
                                           // the minimum, else above the maximum gives the maximum.
                                           Clamp{50, 80, -20, 80}, Clamp{100, 80, -20, -20},
                                           Clamp{-30, 80, -20, 80}, Clamp{-400, 10, -10, 10}));

TEST_F(Cameras, TheOrbitClampsItsPitchToTheLimits) {
  // A frame has to pass first, so the orbit holds its starting angles before the test overwrites
  // one.
  rig_.frames(1);
  auto& orbit = rig_.on<PlanetMouseOrbit>("/Orbiter");
  orbit.y = 100;
  rig_.frames(1);
  EXPECT_EQ(orbit.y, 80);
  EXPECT_NEAR(at("/Orbiter").eulerAngles().x, 80, 1e-3f);
  orbit.y = -400;
  rig_.frames(1);
  // -400 becomes -40 after one turn and is then raised to the lower limit. The transform reads
  // angles from 0 to 360, so -20 shows as 340.
  EXPECT_EQ(orbit.y, -20);
  EXPECT_NEAR(at("/Orbiter").eulerAngles().x, 340, 1e-3f);
}

TEST_F(Cameras, TheOrbitTurnsWithTheMouseAroundItsTargetAndZoomsWithTheWheel) {
  rig_.frames(1, kDt);
  auto& orbit = rig_.on<PlanetMouseOrbit>("/Orbiter");
  EXPECT_EQ(orbit.x, 0);
  EXPECT_EQ(orbit.y, 0);
  // Behind the target at the distance, looking at it.
  EXPECT_LT(glm::length(at("/Orbiter").position() - Vec3(0, 0, 40)), 1e-4f);
  engine::input().setAxis("Mouse X", 1);
  engine::input().setAxis("Mouse Y", -1);
  engine::input().setAxis("Mouse ScrollWheel", 0.5f);
  rig_.frames(1, kDt);
  EXPECT_NEAR(orbit.x, 5, 1e-4f);     // 250 x 0.02
  EXPECT_NEAR(orbit.y, 2.4f, 1e-4f);  // 120 x 0.02, the mouse moving down
  // The wheel takes off 0.5 x 0.02 x 25 x 10 = 2.5, leaving a distance of 7.5.
  EXPECT_NEAR(orbit.distance, 10 - 0.5f * kDt * 25 * 10, 1e-4f);
  // The fields are named after the mouse axes: y is the pitch about the x axis and x the yaw about
  // the y axis, hence the swapped order.
  const engine::Quat turn = engine::quatFromEuler(Vec3(orbit.y, orbit.x, 0));
  // The camera sits behind the target by the new distance, turned by the new angles, so angles and
  // zoom must take effect in the same frame.
  EXPECT_LT(glm::length(at("/Orbiter").position() -
                        (turn * Vec3(0, 0, -orbit.distance) + Vec3(0, 0, 50))),
            1e-4f);
  EXPECT_LT(glm::length(at("/Orbiter").eulerAngles() - Vec3(2.4f, 5, 0)), 1e-3f);
}

TEST_F(Cameras, TheOrbitWithoutATargetNeitherReadsTheMouseNorMoves) {
  rig_.frames(1);
  auto& idle = rig_.on<PlanetMouseOrbit>("/Idler");
  EXPECT_NEAR(idle.x, 30, 1e-4f) << "its yaw at start";
  EXPECT_NEAR(idle.y, 20, 1e-4f) << "its pitch at start";
  const engine::Quat turn = at("/Idler").rotation();
  // All three axes are moved, so a change in yaw, pitch or distance would show that the input was
  // used.
  engine::input().setAxis("Mouse X", 1);
  engine::input().setAxis("Mouse Y", 1);
  engine::input().setAxis("Mouse ScrollWheel", 1);
  rig_.frames(10);
  EXPECT_NEAR(idle.x, 30, 1e-4f);
  EXPECT_NEAR(idle.y, 20, 1e-4f);
  EXPECT_EQ(idle.distance, 10);
  // Position and rotation are compared exactly: ten frames without a target must leave the
  // transform untouched.
  EXPECT_EQ(at("/Idler").position(), Vec3(3, 4, 5));
  EXPECT_EQ(at("/Idler").rotation(), turn);
}

}  // namespace
}  // namespace demotest
