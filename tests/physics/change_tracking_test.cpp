// The physics sync follows transforms by their change stamps: what moved (itself, through a
// parent, by a new scale or a new parent) reaches Bullet; what did not is not looked at again.
// And a world at rest still reports what its contract says: trigger stays every step.

#include <gtest/gtest.h>

#include "common/physics_rig.h"

namespace physicstest {
namespace {

using engine::GameObject;
using engine::RaycastHit;
using engine::Rigidbody;
using engine::Vec3;
using testcommon::ContactLog;

const Vec3 kDown(0, -1, 0);

class ChangeTracking : public ::testing::Test {
 protected:
  // Distance from 5 m above (x, z) down to the first collider, or -1.
  float heightBelow(float x, float z) {
    RaycastHit hit;
    if (!rig.physics().raycast(Vec3(x, 5, z), kDown, 20, hit)) return -1;
    return 5 - hit.distance;
  }
  testcommon::PhysicsRig rig;
};

TEST_F(ChangeTracking, AMovedParentMovesItsChildCollider) {
  GameObject& holder = rig.create("holder", Vec3(0));
  rig.box("plate", Vec3(0, 1, 0), Vec3(2, 1, 2), &holder);  // top at y = 1.5
  rig.steps(1);
  EXPECT_NEAR(heightBelow(0, 0), 1.5f, 1e-3f);
  // Moved twice before the next step: the second change finds the plate out of date already.
  holder.transform().translate(Vec3(3, 0, 0), engine::Space::World);
  holder.transform().translate(Vec3(3, 1, 0), engine::Space::World);
  rig.steps(1);
  EXPECT_EQ(heightBelow(0, 0), -1);
  EXPECT_NEAR(heightBelow(6, 0), 2.5f, 1e-3f);
}

TEST_F(ChangeTracking, UnmovedCollidersAreNotLookedAtAgain) {
  rig.ground();
  GameObject& shelves = rig.create("shelves", Vec3(0));
  for (int i = 0; i < 5; ++i)
    rig.box("shelf" + std::to_string(i), Vec3(8.0f + 2.0f * float(i), 0.5f, 0), Vec3(1), &shelves);
  GameObject& crate = rig.box("crate", Vec3(0, 0.6f, 0), Vec3(1));
  Rigidbody& rb = rig.body(crate);
  rig.steps(200);
  ASSERT_TRUE(rb.isSleeping());
  const std::uint64_t settled = rig.physics().poseSyncs();
  rig.steps(30);
  EXPECT_EQ(rig.physics().poseSyncs(), settled);
  EXPECT_TRUE(rb.isSleeping());
  const Vec3 rest = crate.transform().position();
  // One move of the parent: each of its five colliders is looked at once, nothing else.
  shelves.transform().translate(Vec3(0, 0, 3), engine::Space::World);
  rig.steps(5);
  EXPECT_EQ(rig.physics().poseSyncs(), settled + 5);
  EXPECT_TRUE(rb.isSleeping());
  EXPECT_EQ(crate.transform().position(), rest);
  EXPECT_NEAR(heightBelow(8, 3), 1, 1e-3f);
}

TEST_F(ChangeTracking, AParentsNewScaleRebuildsTheChildCollider) {
  GameObject& holder = rig.create("holder", Vec3(0));
  rig.box("plate", Vec3(0, 1, 0), Vec3(2, 1, 2), &holder);
  rig.steps(1);
  EXPECT_NEAR(heightBelow(0, 0), 1.5f, 1e-3f);
  EXPECT_EQ(heightBelow(1.5f, 0), -1);
  holder.transform().setLocalScale(Vec3(2, 3, 2));
  rig.steps(1);
  // The plate's centre is now at y = 3 and it is 3 high, 4 wide.
  EXPECT_NEAR(heightBelow(0, 0), 4.5f, 1e-3f);
  EXPECT_NEAR(heightBelow(1.5f, 0), 4.5f, 1e-3f);
}

TEST_F(ChangeTracking, ANewParentIsSeen) {
  GameObject& plate = rig.box("plate", Vec3(0, 1, 0), Vec3(2, 1, 2));
  GameObject& away = rig.create("away", Vec3(10, 0, 0));
  rig.steps(1);
  plate.transform().setParent(&away, false);  // the local pose now counts from (10, 0, 0)
  rig.steps(1);
  EXPECT_EQ(heightBelow(0, 0), -1);
  EXPECT_NEAR(heightBelow(10, 0), 1.5f, 1e-3f);
  // Under a body, the collider becomes part of it and falls with it.
  GameObject& carrier = rig.create("carrier", Vec3(-10, 3, 0));
  Rigidbody& rb = rig.body(carrier);
  rb.useGravity = false;
  rb.setVelocity(Vec3(0, -1, 0));
  plate.transform().setParent(&carrier, false);
  rig.steps(50);  // one second
  EXPECT_EQ(heightBelow(10, 0), -1);
  EXPECT_NEAR(heightBelow(-10, 0), 3.5f, 0.05f);
}

TEST_F(ChangeTracking, ABodyAsleepInATriggerStaysEveryStep) {
  rig.ground();
  ContactLog& zone = rig.log(rig.trigger("zone", Vec3(0, 1, 0), Vec3(4, 2, 4)));
  GameObject& crate = rig.box("crate", Vec3(0, 0.6f, 0), Vec3(1));
  Rigidbody& rb = rig.body(crate);
  rig.steps(200);
  ASSERT_TRUE(rb.isSleeping());
  const std::uint64_t from = rig.step();
  rig.steps(20);
  for (std::uint64_t s = from + 1; s <= from + 20; ++s)
    EXPECT_EQ(zone.countInStep("triggerStay", s), 1) << s;
  // A listener that comes while all is at rest hears the stays from the next step on.
  ContactLog& late = rig.log(crate);
  rig.steps(3);
  EXPECT_EQ(late.count("triggerStay", "zone"), 3);
  EXPECT_TRUE(rb.isSleeping());
  // The trigger moved off the resting crate: the pair ends.
  zone.gameObject().transform().translate(Vec3(10, 0, 0), engine::Space::World);
  rig.steps(2);
  EXPECT_EQ(late.count("triggerExit", "zone"), 1);
  EXPECT_EQ(zone.count("triggerExit", "crate"), 1);
}

TEST_F(ChangeTracking, AListenerThatComesToAPairAtRestHearsItsStays) {
  // Neither side listens while the pair settles, so its stays go to no one; then one does.
  rig.ground();
  GameObject& zone = rig.trigger("zone", Vec3(0, 1, 0), Vec3(4, 2, 4));
  GameObject& crate = rig.box("crate", Vec3(0, 0.6f, 0), Vec3(1));
  Rigidbody& rb = rig.body(crate);
  rig.steps(200);
  ASSERT_TRUE(rb.isSleeping());
  ContactLog& late = rig.log(zone);
  rig.steps(4);
  EXPECT_EQ(late.count("triggerStay", "crate"), 4);
  // The listener goes at the end of a frame; a second one, on the crate, hears on.
  ContactLog& other = rig.log(crate);
  rig.world().destroy(late);
  rig.steps(3);
  EXPECT_EQ(zone.getComponent<ContactLog>(), nullptr);
  EXPECT_EQ(other.count("triggerStay", "zone"), 3);
}

TEST_F(ChangeTracking, APairAtRestKeepsItsStaysWhileAnotherEntersAndLeaves) {
  rig.ground();
  ContactLog& resting = rig.log(rig.trigger("resting", Vec3(0, 1, 0), Vec3(4, 2, 4)));
  Rigidbody& crate = rig.body(rig.box("crate", Vec3(0, 0.6f, 0), Vec3(1)));
  ContactLog& passing = rig.log(rig.trigger("passing", Vec3(10, 1, 0), Vec3(2)));
  rig.steps(200);
  ASSERT_TRUE(crate.isSleeping());
  GameObject& mover = rig.box("mover", Vec3(7, 1, 0), Vec3(0.5f));
  rig.body(mover, true);
  const std::uint64_t from = rig.step();
  for (int i = 0; i < 60; ++i) {
    mover.transform().translate(Vec3(0.1f, 0, 0), engine::Space::World);
    rig.steps(1);
  }
  EXPECT_TRUE(crate.isSleeping());
  for (std::uint64_t s = from + 1; s <= from + 60; ++s)
    EXPECT_EQ(resting.countInStep("triggerStay", s), 1) << s;
  EXPECT_EQ(resting.count("triggerEnter"), 1);
  EXPECT_EQ(resting.count("triggerExit"), 0);
  EXPECT_EQ(passing.count("triggerEnter", "mover"), 1);
  EXPECT_EQ(passing.count("triggerExit", "mover"), 1);
  EXPECT_GT(passing.count("triggerStay", "mover"), 10);
}

}  // namespace
}  // namespace physicstest
