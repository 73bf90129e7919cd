// FPSWalk: walking, running, crouching and jumping on a character controller, and falling.

#include <gtest/gtest.h>

#include "common/test_engine.h"
#include "platform/input/input.h"
#include "platform/physics/character_controller.h"
#include "sceneeffects/demo/FPSWalk.h"

namespace demotest {
namespace {

using engine::Vec3;
using sceneeffects::FPSWalk;

constexpr float kStep = 0.02f;

class Walker : public ::testing::Test {
 protected:
  Walker() {
    rig_.load("controls");
    // Down on the ground before each case.
    rig_.waitUntil([&] { return walk().grounded; }, 100, kStep);
  }
  FPSWalk& walk() { return rig_.on<FPSWalk>("/Walker"); }
  engine::CharacterController& body() { return rig_.on<engine::CharacterController>("/Walker"); }
  float height() { return static_cast<float>(body().height); }
  /// Holds `key` for the next step (keys and axes take effect from the next frame on).
  void hold(const char* key, bool held = true) { engine::input().setKey(key, held); }
  testcommon::GameRig rig_{testcommon::fixture("demo")};
};

TEST_F(Walker, OnTheGroundTheAxesWalkAlongItsOwnAxesAtSpeed) {
  EXPECT_EQ(walk().controller.get(), &body()) << "its own controller, taken at start";
  engine::input().setAxis("Vertical", 1);
  rig_.steps(1);
  // Turned 90 degrees, its forward is world +X; gravity pulls every step.
  EXPECT_NEAR(walk().moveDirection.x, 7, 1e-4f);
  EXPECT_NEAR(walk().moveDirection.z, 0, 1e-4f);
  EXPECT_NEAR(walk().moveDirection.y, -20 * kStep, 1e-5f);
  const float x = rig_.object("/Walker").transform().position().x;
  rig_.steps(50);
  EXPECT_NEAR(rig_.object("/Walker").transform().position().x - x, 7, 0.05f);
  EXPECT_TRUE(walk().grounded);
}

TEST_F(Walker, SpaceAndLeftShiftInOneStepTakeTheRunVectorInPlaceOfTheJump) {
  engine::input().setAxis("Vertical", 1);
  hold("space");
  hold("leftshift");
  rig_.steps(1);
  // Space: a jump speed, height 3, speed 7; then Shift at height 3 replaces the whole vector.
  EXPECT_NEAR(walk().moveDirection.y, -20 * kStep, 1e-5f) << "the jump's vertical speed is gone";
  EXPECT_NEAR(walk().moveDirection.x, 11, 1e-4f);
  EXPECT_EQ(height(), 3);
  EXPECT_EQ(walk().speed, 7);
  EXPECT_TRUE(walk().grounded);
}

TEST_F(Walker, SpaceAloneJumpsAndInTheAirOnlyGravityActs) {
  hold("space");
  rig_.steps(1);
  EXPECT_NEAR(walk().moveDirection.y, 8 - 20 * kStep, 1e-5f);
  EXPECT_EQ(height(), 3);
  ASSERT_FALSE(walk().grounded) << "off the ground";
  // Airborne: keys and axes are ignored.
  hold("space", false);
  hold("c");
  engine::input().setAxis("Horizontal", 1);
  engine::input().setAxis("Vertical", 1);
  for (int i = 0; i < 10; ++i) {
    const Vec3 before = walk().moveDirection;
    rig_.steps(1);
    ASSERT_FALSE(walk().grounded);
    EXPECT_EQ(walk().moveDirection.x, before.x);
    EXPECT_EQ(walk().moveDirection.z, before.z);
    EXPECT_NEAR(walk().moveDirection.y, before.y - 20 * kStep, 1e-5f);
  }
  EXPECT_EQ(height(), 3) << "no crouch in the air";
  EXPECT_EQ(walk().speed, 7);
}

TEST_F(Walker, CrouchingStaysLowAndSlowUntilAJump) {
  hold("c");
  rig_.steps(1);
  hold("c", false);
  EXPECT_EQ(height(), 1);
  EXPECT_EQ(walk().speed, 3);
  rig_.waitUntil([&] { return walk().grounded; }, 100, kStep);
  engine::input().setAxis("Vertical", 1);
  hold("leftshift");
  rig_.steps(2);
  // No run while crouched: the walk stays at 3.
  EXPECT_NEAR(walk().moveDirection.x, 3, 1e-4f);
  EXPECT_EQ(height(), 1);
  hold("leftshift", false);
  hold("space");
  rig_.steps(1);
  EXPECT_EQ(height(), 3);
  EXPECT_EQ(walk().speed, 7);
}

}  // namespace
}  // namespace demotest
