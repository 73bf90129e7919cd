// Collision events: who hears them, with what, and which pairs give none.

#include <cmath>

#include <gtest/gtest.h>

#include "common/physics_rig.h"

namespace physicstest {
namespace {

using engine::GameObject;
using engine::Vec3;
using testcommon::ContactLog;
using testcommon::Heard;
using testcommon::PhysicsRig;

// Bodies are dropped or placed in a rig, and ContactLog components on chosen objects record the
// events sent to them. After stepping, the tests count those events by kind and by the other
// object's name, and read details such as speed, tag and normal. A log is attached before the
// steps whose events it should hear. Where both objects of a pair carry a log, the two accounts
// are compared. One test also uses a log's onEvent hook to change the scene from inside the
// callback.
class Collisions : public ::testing::Test {
 protected:
  PhysicsRig rig;
};

TEST_F(Collisions, AFallingBoxHitsTheGroundAtItsFreeFallSpeed) {
  const float drop = 5;
  GameObject& ground = rig.ground();
  ContactLog& groundLog = rig.log(ground);
  // The centre starts half a box above the drop height, so the bottom face falls exactly 5 m.
  GameObject& crate = rig.box("crate", Vec3(0, drop + 0.5f, 0), Vec3(1));
  rig.body(crate);
  ContactLog& crateLog = rig.log(crate);
  rig.steps(100);

  // An assertion rather than an expectation, since front() on an empty list is undefined.
  ASSERT_EQ(crateLog.count("collisionEnter"), 1);
  const Heard& hit = crateLog.heard.front();
  const float freeFall = std::sqrt(2 * 9.81f * drop);
  // The expected speed is sqrt(98.1), about 9.9 m/s. Gravity adds about 0.2 m/s per step, so 5
  // percent leaves room for which step finds the contact.
  EXPECT_NEAR(hit.relativeSpeed, freeFall, 0.05f * freeFall);
  EXPECT_EQ(hit.other, "ground");
  EXPECT_EQ(hit.tag, "ground");
  EXPECT_GT(hit.contacts, 0u);
  EXPECT_GT(hit.normal.y, 0.9f);  // from the ground toward the crate
  ASSERT_EQ(groundLog.count("collisionEnter"), 1);
  EXPECT_EQ(groundLog.heard.front().other, "crate");
  EXPECT_FLOAT_EQ(groundLog.heard.front().relativeSpeed, hit.relativeSpeed);
  // Each listener gets the normal that points toward itself, so the ground's is the reverse of the
  // crate's.
  EXPECT_LT(groundLog.heard.front().normal.y, -0.9f);
  // It rests there, still touching: no exit.
  EXPECT_EQ(crateLog.count("collisionExit"), 0);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
}

TEST_F(Collisions, LiftingOffEndsTheCollision) {
  rig.ground();
  GameObject& crate = rig.box("crate", Vec3(0, 0.5f, 0), Vec3(1));
  engine::Rigidbody& rb = rig.body(crate);
  ContactLog& log = rig.log(crate);
  rig.steps(10);
  rb.setVelocity(Vec3(0, 8, 0));
  // At 8 m/s the crate is about 1.4 m up after these 0.2 s and still rising, so it cannot land and
  // add a second enter.
  rig.steps(10);
  EXPECT_EQ(log.count("collisionEnter"), 1);
  EXPECT_EQ(log.count("collisionExit"), 1);
}

TEST_F(Collisions, OnlyPairsWithADynamicBodyCollide) {
  // Kinematic against static, and static against static, push nothing and report nothing.
  GameObject& ground = rig.ground();
  ContactLog& groundLog = rig.log(ground);
  // The platform reaches down to y = -0.1 and overlaps the ground, so the silence below is not for
  // lack of contact. The rock is placed the same way.
  GameObject& platform = rig.box("platform", Vec3(0, 0.4f, 0), Vec3(1));
  rig.body(platform, true);
  ContactLog& platformLog = rig.log(platform);
  rig.box("rock", Vec3(3, 0.4f, 0), Vec3(1));
  rig.steps(5);
  EXPECT_TRUE(groundLog.heard.empty());
  EXPECT_TRUE(platformLog.heard.empty());
  // A dynamic body dropped on the kinematic one is reported to both.
  GameObject& crate = rig.box("crate", Vec3(0, 1.5f, 0), Vec3(0.5f));
  rig.body(crate);
  // The crate falls 0.35 m to the platform's top at 0.9, which takes about 14 steps.
  rig.steps(30);
  EXPECT_EQ(platformLog.count("collisionEnter", "crate"), 1);
}

TEST_F(Collisions, ACompoundBodyReportsEachChildToItselfAndToTheBody) {
  rig.ground();
  ContactLog& groundLog = rig.log(*rig.world().find("ground"));
  GameObject& car = rig.create("car", Vec3(0, 1, 0));
  rig.body(car);
  ContactLog& carLog = rig.log(car);
  GameObject& front = rig.box("front", Vec3(0, 1, 1), Vec3(1, 0.5f, 1), &car);
  front.setTag("frontcoll");
  GameObject& rear = rig.box("rear", Vec3(0, 1, -1), Vec3(1, 0.5f, 1), &car);
  ContactLog& rearLog = rig.log(rear);
  rig.steps(60);
  // The body hears one enter for each child collider, while the rear child hears just its own.
  EXPECT_EQ(carLog.count("collisionEnter", "ground"), 2);
  EXPECT_EQ(rearLog.count("collisionEnter", "ground"), 1);
  // The ground hears each child, with the child's own tag.
  ASSERT_EQ(groundLog.count("collisionEnter"), 2);
  EXPECT_EQ(groundLog.count("collisionEnter", "front"), 1);
  for (const Heard& h : groundLog.heard) {
    if (h.other == "front") {
      EXPECT_EQ(h.tag, "frontcoll");
    }
  }
  // Boxes are placed in world space even under a parent, so both children sit at the car's own
  // height, and half of their 0.5 height is left under it.
  EXPECT_NEAR(car.transform().position().y, 0.25f, 0.03f);
  EXPECT_NEAR(front.transform().position().z, 1, 0.01f);
}

TEST_F(Collisions, ABodyMadeKinematicInACollisionCallbackStopsFalling) {
  rig.ground();
  GameObject& crate = rig.box("crate", Vec3(0, 3, 0), Vec3(1));
  engine::Rigidbody& rb = rig.body(crate);
  ContactLog& log = rig.log(crate);
  GameObject& target = rig.box("target", Vec3(0, 1, 0), Vec3(1));
  engine::Rigidbody& targetBody = rig.body(target, true);
  log.onEvent = [&](ContactLog&, const Heard& h, engine::Collider& other) {
    // Stay and exit events are skipped, so the change is made at the first touch.
    if (h.kind != "collisionEnter") return;
    // What a breaking target does to itself: collider off, body kinematic.
    other.setEnabled(false);
    rb.setKinematic(true);
  };
  rig.steps(60);
  // A crate that kept falling would go on to the ground and add a second enter.
  EXPECT_EQ(log.count("collisionEnter"), 1);
  EXPECT_TRUE(rb.isKinematic());
  const float y = crate.transform().position().y;
  rig.steps(20);
  EXPECT_EQ(crate.transform().position().y, y);
  EXPECT_TRUE(targetBody.isKinematic());
}

}  // namespace
}  // namespace physicstest
