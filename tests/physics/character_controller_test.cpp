// Character controllers: sliding moves, where they touch, grounding, height changes.

#include <gtest/gtest.h>

#include "common/physics_rig.h"

namespace physicstest {
namespace {

using engine::CharacterController;
using engine::CollisionFlags;
using engine::GameObject;
using engine::Vec3;
using testcommon::PhysicsRig;

class Characters : public ::testing::Test {
 protected:
  // Stands on a 4 x 4 ledge whose top is at y = 0.
  void SetUp() override {
    rig.box("ledge", Vec3(0, -0.5f, 0), Vec3(4, 1, 4));
    GameObject& w = rig.create("walker", Vec3(0, 1.1f, 0));
    cc = &w.addComponent<CharacterController>();
  }
  // One physics step of walking: horizontal speed plus falling, as a walker script does.
  CollisionFlags walk(Vec3 speed) {
    fall = cc->isGrounded() ? -1 : fall - 9.81f * 0.02f;
    const CollisionFlags f = cc->move(Vec3(speed.x, fall, speed.z) * 0.02f);
    rig.steps(1);
    return f;
  }
  PhysicsRig rig;
  CharacterController* cc = nullptr;
  float fall = 0;
};

TEST_F(Characters, WalkingOffALedgeStopsTheContactBelow) {
  for (int i = 0; i < 20; ++i) walk(Vec3(0));
  ASSERT_TRUE(cc->isGrounded());
  EXPECT_NEAR(cc->transform().position().y, 1, 0.03f);
  int groundedSteps = 0;
  bool leftGround = false;
  for (int i = 0; i < 100; ++i) {
    const CollisionFlags f = walk(Vec3(2, 0, 0));
    const float x = cc->transform().position().x;
    if (hasFlag(f, CollisionFlags::Below)) {
      ++groundedSteps;
      EXPECT_FALSE(leftGround) << "grounded again at x = " << x;
      EXPECT_LT(x, 2.6f);  // over the ledge, or its edge under the capsule's round bottom
    } else if (x > 2) {
      leftGround = true;
    }
  }
  EXPECT_TRUE(leftGround);
  EXPECT_GT(groundedSteps, 40);
  EXPECT_FALSE(cc->isGrounded());
  EXPECT_LT(cc->transform().position().y, 0);
  EXPECT_NEAR(cc->velocity().x, 2, 1e-3f);
}

TEST_F(Characters, AWallStopsAndReportsSidesAndTheWalkerSlidesAlongIt) {
  rig.box("wall", Vec3(1.5f, 1, 0), Vec3(0.2f, 2, 4));
  for (int i = 0; i < 5; ++i) walk(Vec3(0));
  CollisionFlags last = CollisionFlags::None;
  for (int i = 0; i < 40; ++i) last = walk(Vec3(2, 0, 1));
  EXPECT_TRUE(hasFlag(last, CollisionFlags::Sides));
  EXPECT_TRUE(hasFlag(last, CollisionFlags::Below));
  const Vec3 p = cc->transform().position();
  EXPECT_NEAR(p.x, 1.4f - 0.5f, 0.05f);  // wall face minus radius, a skin away
  EXPECT_GT(p.z, 0.7f);                  // slid along it
}

TEST_F(Characters, ACeilingReportsAbove) {
  rig.box("ceiling", Vec3(0, 2.6f, 0), Vec3(4, 0.2f, 4));
  for (int i = 0; i < 5; ++i) walk(Vec3(0));
  const CollisionFlags f = cc->move(Vec3(0, 1, 0));
  EXPECT_TRUE(hasFlag(f, CollisionFlags::Above));
  EXPECT_NEAR(cc->transform().position().y + 1, 2.5f, 0.05f);
}

TEST_F(Characters, HeightSetByCodeTakesEffectAtTheNextMove) {
  for (int i = 0; i < 5; ++i) walk(Vec3(0));
  cc->height = 1;  // crouch: the capsule shrinks about its centre, then falls to the ground
  for (int i = 0; i < 30; ++i) walk(Vec3(0));
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_NEAR(cc->transform().position().y, 0.5f, 0.03f);
  cc->height = 3;  // stand up tall: pushed out of the ground
  walk(Vec3(0));
  EXPECT_NEAR(cc->transform().position().y, 1.5f, 0.05f);
  engine::RaycastHit hit;
  ASSERT_TRUE(rig.physics().raycast(Vec3(0, 5, 0), Vec3(0, -1, 0), 10, hit));
  EXPECT_EQ(hit.collider, cc);
  EXPECT_NEAR(hit.point.y, cc->transform().position().y + 1.5f, 0.01f);
}

TEST_F(Characters, ANonFiniteMoveIsRefused) {
  const Vec3 before = cc->transform().position();
  EXPECT_EQ(cc->move(Vec3(std::nanf(""), 0, 0)), CollisionFlags::None);
  EXPECT_EQ(cc->transform().position(), before);
  EXPECT_TRUE(rig.logged("/walker: non-finite move refused"));
}

TEST_F(Characters, DynamicBodiesAreStoppedByTheController) {
  for (int i = 0; i < 5; ++i) walk(Vec3(0));
  GameObject& ball = rig.create("ball", Vec3(0, 4, 0));
  ball.addComponent<engine::SphereCollider>().radius = 0.25f;
  rig.body(ball);
  rig.steps(60);
  EXPECT_GT(ball.transform().position().y, 2.1f);  // on the capsule's top, not through it
}

}  // namespace
}  // namespace physicstest
