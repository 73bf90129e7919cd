// Rigid bodies: gravity, kinematic bodies, forces in world and own axes, teleports,
// refused non-finite input and repeatable runs.

#include <cmath>

#include <gtest/gtest.h>

#include "common/physics_rig.h"
#include "platform/physics/shape_colliders.h"

namespace physicstest {
namespace {

using engine::ForceMode;
using engine::GameObject;
using engine::Rigidbody;
using engine::Vec3;
using testcommon::PhysicsRig;

// Each test sets up a few bodies in a rig, gives them input, advances the simulation with steps()
// and reads back transforms and velocities. Fifty steps make one second, so a step is 0.02 s, and
// the expected numbers are worked out from that. Tests on this fixture share its rig member and
// mostly get bodies from floating(), which switches off gravity and angular drag so that only the
// test's own input moves them. Angles go in before the body is added, so it starts out turned.
// Tests that compare runs or need a scene of their own build a separate PhysicsRig.
class Bodies : public ::testing::Test {
 protected:
  Rigidbody& floating(const std::string& name, Vec3 at, Vec3 euler = Vec3(0)) {
    GameObject& o = rig.box(name, at, Vec3(1));
    o.transform().setEulerAngles(euler);
    Rigidbody& rb = rig.body(o);
    rb.useGravity = false;
    rb.angularDrag = 0;
    return rb;
  }
  PhysicsRig rig;
};

TEST_F(Bodies, DynamicBodiesFallAndKinematicOnesDoNot) {
  GameObject& rock = rig.box("rock", Vec3(0, 10, 0), Vec3(1));
  Rigidbody& rockBody = rig.body(rock);
  GameObject& lift = rig.box("lift", Vec3(3, 10, 0), Vec3(1));
  Rigidbody& liftBody = rig.body(lift, true);
  rig.steps(50);  // one second
  // Bullet updates the speed before the position, so the fall is 9.81 * 0.02 * 0.02 * (1 + ... +
  // 50), about 5.0 m. The formula gives 4.905 m, hence the wide tolerance.
  EXPECT_NEAR(rock.transform().position().y, 10 - 0.5f * 9.81f, 0.15f);
  EXPECT_NEAR(rockBody.velocity().y, -9.81f, 0.01f);
  EXPECT_EQ(lift.transform().position(), Vec3(3, 10, 0));
  EXPECT_EQ(liftBody.velocity(), Vec3(0));
}

TEST_F(Bodies, AKinematicBodyFollowsItsTransformWithAVelocity) {
  GameObject& lift = rig.box("lift", Vec3(0), Vec3(1));
  Rigidbody& rb = rig.body(lift, true);
  rig.steps(1);
  lift.transform().setPosition(Vec3(0, 0.1f, 0));
  rig.steps(1);
  EXPECT_EQ(lift.transform().position(), Vec3(0, 0.1f, 0));
  // The body's speed comes from how far its transform moved in the step: 0.1 m in 0.02 s is 5 m/s.
  EXPECT_NEAR(rb.velocity().y, 5, 1e-3f);
  rb.movePosition(Vec3(0, 0.3f, 0));
  rig.steps(1);
  EXPECT_NEAR(lift.transform().position().y, 0.3f, 1e-6f);
}

TEST_F(Bodies, AForceInOwnAxesPushesAlongTheTurnedAxis) {
  // Turned 90 degrees about y, the body's forward (+z) is the world's +x.
  Rigidbody& turned = floating("turned", Vec3(0), Vec3(0, 90, 0));
  Rigidbody& straight = floating("straight", Vec3(10, 0, 0));
  for (int i = 0; i < 50; ++i) {
    // A force counts for one step only, so it is added again before each one. If forces piled up,
    // the final speed would be far above 2.
    turned.addRelativeForce(Vec3(0, 0, 2), ForceMode::Force);
    straight.addForce(Vec3(0, 0, 2), ForceMode::Force);
    rig.steps(1);
  }
  // 2 N on 1 kg for 1 s.
  EXPECT_NEAR(turned.velocity().x, 2, 1e-3f);
  EXPECT_NEAR(turned.velocity().z, 0, 1e-4f);
  // From rest at 2 m/s² the body covers about 1 m in the second.
  EXPECT_GT(turned.transform().position().x, 0.9f);
  EXPECT_NEAR(straight.velocity().z, 2, 1e-3f);
  EXPECT_NEAR(straight.velocity().x, 0, 1e-4f);
}

TEST_F(Bodies, ATorqueInOwnAxesTurnsAboutTheTurnedAxis) {
  Rigidbody& turned = floating("turned", Vec3(0), Vec3(0, 90, 0));
  for (int i = 0; i < 10; ++i) {
    turned.addRelativeTorque(Vec3(0, 0, -1), ForceMode::Force);
    rig.steps(1);
  }
  // A 1 kg unit cube has an inertia of 1/6, so a torque of 1 over 10 steps gives about 1 * 0.2 * 6
  // = 1.2 rad/s, just past the bound of 1.
  const Vec3 w = turned.angularVelocity();
  // Own -z is world -x after the turn.
  EXPECT_LT(w.x, -1.0f);
  EXPECT_NEAR(w.y, 0, 1e-3f);
  EXPECT_NEAR(w.z, 0, std::fabs(w.x) * 1e-3f);
}

TEST_F(Bodies, ForceModesScaleByMassOrNot) {
  struct Case {
    ForceMode mode;
    float expectedSpeed;  // after one step, 2 kg, push of 4
  };
  // Force and Acceleration act over the step's 0.02 s, the other two at once. Force and Impulse
  // are divided by the mass. The results are 0.04, 0.08, 2 and 4 m/s.
  const Case cases[] = {{ForceMode::Force, 4 / 2.0f * 0.02f},
                        {ForceMode::Acceleration, 4 * 0.02f},
                        {ForceMode::Impulse, 4 / 2.0f},
                        {ForceMode::VelocityChange, 4}};
  int i = 0;
  for (const Case& c : cases) {
    // All four bodies live in one rig, so they stand 3 m apart and cannot touch while they drift
    // along z.
    Rigidbody& rb = floating("b" + std::to_string(i), Vec3(3.0f * float(i), 0, 0));
    ++i;
    rb.mass = 2;
    rb.addForce(Vec3(0, 0, 4), c.mode);
    rig.steps(1);
    EXPECT_NEAR(rb.velocity().z, c.expectedSpeed, 1e-4f) << int(c.mode);
  }
}

TEST_F(Bodies, ForcesOnAKinematicBodyAreIgnored) {
  GameObject& lift = rig.box("lift", Vec3(0), Vec3(1));
  Rigidbody& rb = rig.body(lift, true);
  // At 100 m/s a single step would already move the lift 2 m, so the exact comparisons below would
  // catch even one step of it.
  rb.addForce(Vec3(0, 100, 0), ForceMode::VelocityChange);
  rb.addTorque(Vec3(100, 0, 0), ForceMode::Force);
  rig.steps(5);
  EXPECT_EQ(lift.transform().position(), Vec3(0));
  EXPECT_EQ(lift.transform().rotation(), engine::Quat(1, 0, 0, 0));
}

TEST_F(Bodies, MovingTheTransformOfADynamicBodyTeleportsIt) {
  rig.ground();
  GameObject& crate = rig.box("crate", Vec3(0, 0.5f, 0), Vec3(1));
  rig.body(crate);
  rig.steps(150);  // settled, likely asleep
  crate.transform().setPosition(Vec3(5, 3, 0));
  rig.steps(1);
  EXPECT_NEAR(crate.transform().position().x, 5, 1e-4f);
  // The new height is 3, so being lower after one step shows that gravity acts again. A body still
  // asleep would hang at exactly 3.
  EXPECT_LT(crate.transform().position().y, 3);
  rig.steps(100);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
}

TEST_F(Bodies, NonFiniteInputIsRefusedAndTheBodyStays) {
  Rigidbody& rb = floating("b", Vec3(1, 2, 3));
  // A valid speed goes in first, so the checks can tell a refused value from one that reset the
  // body: x must advance by 1 * 0.02 to 1.02.
  rb.setVelocity(Vec3(1, 0, 0));
  const float nan = std::nanf("");
  rb.setVelocity(Vec3(nan, 0, 0));
  rb.addForce(Vec3(0, nan, 0));
  rb.addTorque(Vec3(0, 0, INFINITY));
  rb.movePosition(Vec3(nan));
  rb.transform().setPosition(Vec3(nan, 0, 0));
  rig.steps(1);
  const Vec3 p = rb.transform().position();
  EXPECT_TRUE(engine::isFinite(p));
  EXPECT_NEAR(p.x, 1.02f, 1e-5f);
  EXPECT_EQ(rb.velocity(), Vec3(1, 0, 0));
  // One line for each of the five refused calls, including the position set through the transform.
  EXPECT_EQ(rig.logCount("/b: non-finite"), 5);
}

TEST_F(Bodies, SleepingBodiesWakeWhenTheirSupportMoves) {
  // The support moves itself, or through the parent it hangs from.
  for (const bool byParent : {false, true}) {
    PhysicsRig fresh;
    GameObject& lift = fresh.create("lift", Vec3(0));
    GameObject& shelf = fresh.box("shelf", Vec3(0, 0, 0), Vec3(4, 1, 4), &lift);
    GameObject& crate = fresh.box("crate", Vec3(0, 1, 0), Vec3(1));
    Rigidbody& rb = fresh.body(crate);
    fresh.steps(200);
    // The crate has to be asleep here, or the rest would show nothing about waking.
    ASSERT_TRUE(rb.isSleeping());
    // A static collider moved by its transform (a lift without a body) carries the crate up.
    GameObject& moved = byParent ? lift : shelf;
    for (int i = 0; i < 50; ++i) {
      // Fifty moves of 0.02 m raise the support by 1 m, which takes the crate from y = 1 to 2.
      // When the parent moves, the shelf's own local pose stays unchanged.
      moved.transform().translate(Vec3(0, 0.02f, 0), engine::Space::World);
      fresh.steps(1);
    }
    EXPECT_NEAR(crate.transform().position().y, 2, 0.1f) << (byParent ? "lift" : "shelf");
  }
}

// Drops twelve tilted, spinning crates into a pile and returns the position and angles of each, in
// creation order, 24 entries in all. The rig is local, so two calls share no simulation state.
std::vector<Vec3> runPile() {
  PhysicsRig rig;
  rig.ground();
  std::vector<GameObject*> crates;
  for (int i = 0; i < 12; ++i) {
    GameObject& c =
        rig.box("c" + std::to_string(i),
                Vec3(0.3f * float(i % 3), 0.6f + 1.1f * float(i), 0.2f * float(i % 2)), Vec3(1));
    c.transform().setEulerAngles(Vec3(0, 17.0f * float(i), 5));
    Rigidbody& rb = rig.body(c);
    rb.addTorque(Vec3(0, 3, 0), ForceMode::Impulse);
    crates.push_back(&c);
  }
  std::vector<Vec3> out;
  for (int f = 0; f < 240; ++f) {
    // The push goes to a different crate each step, so every crate gets 20 pushes over the 240
    // steps.
    crates[f % 12]->getComponent<Rigidbody>()->addRelativeForce(Vec3(5, 0, 0));
    rig.steps(1);
  }
  for (GameObject* c : crates) {
    out.push_back(c->transform().position());
    out.push_back(c->transform().eulerAngles());
  }
  return out;
}

TEST(BodiesRepeat, TheSameSceneAndInputsGiveTheSamePositions) {
  const std::vector<Vec3> first = runPile();
  const std::vector<Vec3> second = runPile();
  ASSERT_EQ(first.size(), second.size());
  // Compared exactly, without a tolerance, because a small difference early on would grow as the
  // crates knock together.
  for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(first[i], second[i]) << i;
}

}  // namespace
}  // namespace physicstest

namespace physicstest {
namespace {

TEST(OneBodyPerObject, ASecondBodyAddedByCodeIsIgnoredWithAnErrorLine) {
  PhysicsRig rig;
  GameObject& rock = rig.box("rock", Vec3(0, 10, 0), Vec3(1));
  rig.body(rock);
  Rigidbody& second = rock.addComponent<Rigidbody>();
  // With gravity off on the second body, a rock driven by it would hang at y = 10, which tells the
  // two bodies apart.
  second.useGravity = false;
  rig.steps(50);
  EXPECT_TRUE(rig.logged("/rock: a second Rigidbody on one object is ignored"));
  // The first body alone moves the object: it falls as one body would.
  EXPECT_NEAR(rock.transform().position().y, 10 - 0.5f * 9.81f, 0.15f);
}

TEST(OneBodyPerObject, ManyCollidersOnOneBodyActAsOneCompoundAndGoTogether) {
  PhysicsRig rig;
  rig.box("ground", Vec3(0, -0.5f, 0), Vec3(40, 1, 40));
  GameObject& crate = rig.box("crate", Vec3(0, 3, 0), Vec3(1));
  for (int i = 0; i < 499; ++i) crate.addComponent<engine::BoxCollider>();
  rig.body(crate);
  rig.steps(150);
  EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
  // Dropping them all rebuilds the body's shape once, before the next step.
  for (engine::Component* c : std::vector<engine::Component*>(crate.components()))
    if (dynamic_cast<engine::BoxCollider*>(c)) rig.engine().world().destroy(*c);
  rig.steps(20);
  // With no collider left the crate drops through the ground. Free fall over 0.4 s is about 0.8 m,
  // well past this bound from a rest height of 0.5.
  EXPECT_LT(crate.transform().position().y, 0.3f);
}

}  // namespace
}  // namespace physicstest
