// Trigger events: enter, one stay per pair and step, exit; who hears them; what removes pairs.

#include <gtest/gtest.h>

#include "common/physics_rig.h"

namespace physicstest {
namespace {

using engine::GameObject;
using engine::Vec3;
using testcommon::ContactLog;
using testcommon::Heard;
using testcommon::PhysicsRig;

// Moves bodies into, through and out of trigger volumes and checks the enter, stay and exit events
// that a ContactLog on either side has recorded. A test changes transforms or components first,
// then calls `rig.steps`, and only then reads the logs, since events come from the steps. Logs can
// be asked for totals, for one other object by name, or for one step number, which is matched
// against `rig.step()`. Overlaps are set up by arithmetic on box half sizes, so changing a
// position or size means working out the expected counts again.
class Triggers : public ::testing::Test {
 protected:
  // A kinematic 0.5 m box that the test drives along x.
  GameObject& mover(const std::string& name, Vec3 at) {
    GameObject& m = rig.box(name, at, Vec3(0.5f));
    rig.body(m, true);
    return m;
  }
  PhysicsRig rig;
};

TEST_F(Triggers, KinematicBodyPassingThroughGivesOneEnterAStayPerStepInsideAndOneExit) {
  GameObject& zone = rig.trigger("zone", Vec3(0), Vec3(2));
  ContactLog& zoneLog = rig.log(zone);
  // Sixty moves of 0.1 take the mover from -3.05 to about 2.95, so it begins and ends clear of the
  // zone.
  GameObject& m = mover("mover", Vec3(-3.05f, 0, 0));
  ContactLog& moverLog = rig.log(m);

  // Overlap while |x| < 1.25 (trigger half 1 + mover half 0.25).
  std::vector<std::uint64_t> insideSteps;
  for (int i = 0; i < 60; ++i) {
    m.transform().translate(Vec3(0.1f, 0, 0), engine::Space::World);
    const float x = m.transform().position().x;
    rig.steps(1);
    // The step number is read after the step has run, so that it names the step in which the
    // overlap at x was reported.
    if (std::fabs(x) < 1.25f) insideSteps.push_back(rig.step());
  }
  ASSERT_FALSE(insideSteps.empty());
  for (ContactLog* log : {&zoneLog, &moverLog}) {
    EXPECT_EQ(log->count("triggerEnter"), 1);
    EXPECT_EQ(log->count("triggerExit"), 1);
    // The count equals all the inside steps, including the first: a stay comes in the same step as
    // the enter, not one later.
    EXPECT_EQ(log->count("triggerStay"), static_cast<int>(insideSteps.size()));
    for (std::uint64_t s : insideSteps) EXPECT_EQ(log->countInStep("triggerStay", s), 1) << s;
    EXPECT_EQ(log->countInStep("triggerEnter", insideSteps.front()), 1);
    // The exit belongs to the first step without overlap, one after the last stay.
    EXPECT_EQ(log->countInStep("triggerExit", insideSteps.back() + 1), 1);
  }
  EXPECT_EQ(zoneLog.heard.front().other, "mover");
  EXPECT_EQ(moverLog.heard.front().other, "zone");
}

TEST_F(Triggers, TwoBodiesInsideGiveTwoStaysPerStep) {
  ContactLog& zoneLog = rig.log(rig.trigger("zone", Vec3(0), Vec3(4)));
  mover("a", Vec3(-1, 0, 0));
  mover("b", Vec3(1, 0, 0));
  rig.steps(5);
  // The rig is new, so its steps are numbered from 1, and both boxes are inside from the start.
  for (std::uint64_t s = 1; s <= 5; ++s) EXPECT_EQ(zoneLog.countInStep("triggerStay", s), 2);
  EXPECT_EQ(zoneLog.count("triggerStay", "a"), 5);
  EXPECT_EQ(zoneLog.count("triggerStay", "b"), 5);
}

TEST_F(Triggers, NoStepsAndNoEventsWhileTimeStandsStill) {
  ContactLog& zoneLog = rig.log(rig.trigger("zone", Vec3(0), Vec3(2)));
  GameObject& m = mover("mover", Vec3(5, 0, 0));
  rig.steps(2);
  rig.engine().time().setTimeScale(0);
  rig.steps(1);  // the new scale shows from this frame on
  // The count is taken after the frame that brings in the zero scale, so that frame cannot disturb
  // the comparison below.
  const std::uint64_t before = rig.step();
  // The mover now overlaps the zone, but with time stopped no step runs to find it. The enter is
  // only held back: the first step after the restart reports it.
  m.transform().setPosition(Vec3(0));
  rig.steps(20);
  EXPECT_EQ(rig.step(), before);
  EXPECT_TRUE(zoneLog.heard.empty());
  rig.engine().time().setTimeScale(1);
  rig.steps(1);
  EXPECT_EQ(zoneLog.count("triggerEnter"), 1);
}

TEST_F(Triggers, PairsWithoutABodyGiveNoEvents) {
  ContactLog& zoneLog = rig.log(rig.trigger("zone", Vec3(0), Vec3(2)));
  rig.box("wall", Vec3(0), Vec3(1));                     // a plain static collider
  rig.trigger("other zone", Vec3(0.5f, 0, 0), Vec3(1));  // another trigger
  rig.steps(3);
  EXPECT_TRUE(zoneLog.heard.empty());
  // The overlapping pairs are not even tracked, which is more than giving no events.
  EXPECT_EQ(rig.physics().touchingPairs(), 0u);
}

TEST_F(Triggers, DeactivatingOrDestroyingRemovesPairsWithoutExit) {
  ContactLog& zoneLog = rig.log(rig.trigger("zone", Vec3(0), Vec3(4)));
  GameObject& a = mover("a", Vec3(-1, 0, 0));
  GameObject& b = mover("b", Vec3(1, 0, 0));
  rig.steps(2);
  // Two ways of leaving the world are tried together: one object is switched off, the other
  // destroyed. Neither counts as moving out, so no exit follows.
  a.setActive(false);
  rig.world().destroy(b);
  rig.steps(3);
  EXPECT_EQ(zoneLog.count("triggerExit"), 0);
  // The two stays are from the steps before the switch-off; the three steps after it add none.
  EXPECT_EQ(zoneLog.count("triggerStay", "a"), 2);
  EXPECT_EQ(rig.physics().touchingPairs(), 0u);
  // Back in the world while still overlapping: a fresh enter.
  a.setActive(true);
  rig.steps(1);
  EXPECT_EQ(zoneLog.count("triggerEnter", "a"), 2);
}

TEST_F(Triggers, DisablingTheTriggerColliderDropsItsPairsSilently) {
  GameObject& zone = rig.trigger("zone", Vec3(0), Vec3(4));
  ContactLog& moverLog = rig.log(mover("a", Vec3(0)));
  rig.steps(2);
  // Only the collider is switched off here while its object stays active, and the result must be
  // the same: no exit, and a second enter once it is back.
  zone.getComponent<engine::BoxCollider>()->setEnabled(false);
  rig.steps(2);
  EXPECT_EQ(moverLog.count("triggerExit"), 0);
  EXPECT_EQ(moverLog.count("triggerStay"), 2);
  zone.getComponent<engine::BoxCollider>()->setEnabled(true);
  rig.steps(1);
  EXPECT_EQ(moverLog.count("triggerEnter"), 2);
}

TEST_F(Triggers, BecomingKinematicOrDynamicInsideKeepsThePair) {
  ContactLog& zoneLog = rig.log(rig.trigger("zone", Vec3(0), Vec3(4)));
  GameObject& m = rig.box("crate", Vec3(0), Vec3(0.5f));
  engine::Rigidbody& rb = rig.body(m);
  // Without gravity the dynamic crate stays in the zone, so only the kinematic switches could
  // upset the pair.
  rb.useGravity = false;
  rig.steps(3);
  rb.setKinematic(true);
  rig.steps(3);
  rb.setKinematic(false);
  rig.steps(3);
  EXPECT_EQ(zoneLog.count("triggerEnter"), 1);
  EXPECT_EQ(zoneLog.count("triggerExit"), 0);
  // Three runs of three steps give nine stays, so neither switch costs a stay or repeats one.
  EXPECT_EQ(zoneLog.count("triggerStay"), 9);
}

TEST_F(Triggers, CompoundCollidersOnChildrenReportToTheChildAndTheBodyWithTheChildsTag) {
  ContactLog& spotLog = rig.log(rig.trigger("spot", Vec3(0), Vec3(2, 2, 6)));
  GameObject& car = rig.create("car", Vec3(0, 0, -10));
  rig.body(car, true);
  ContactLog& carLog = rig.log(car);
  // Placed in world space, front and rear sit 1 ahead of and 1 behind the car's origin, and they
  // keep those offsets when it moves.
  GameObject& front = rig.box("front", Vec3(0, 0, -9), Vec3(1, 1, 1), &car);
  front.setTag("frontcoll");
  GameObject& rear = rig.box("rear", Vec3(0, 0, -11), Vec3(1, 1, 1), &car);
  rear.setTag("backcoll");
  ContactLog& rearLog = rig.log(rear);

  // Rear first: the car reverses into the spot (the spot spans z from -3 to 3).
  car.transform().setPosition(Vec3(0, 0, 3.9f));  // rear at 2.9: only the rear inside
  rig.steps(1);
  // Stops the test here if nothing was heard, since `back()` on an empty log is undefined.
  ASSERT_EQ(spotLog.count("triggerEnter"), 1);
  EXPECT_EQ(spotLog.heard.back().other, "rear");
  EXPECT_EQ(spotLog.heard.back().tag, "backcoll");
  car.transform().setPosition(Vec3(0, 0, 0));  // both inside
  rig.steps(1);
  EXPECT_EQ(spotLog.count("triggerEnter", "front"), 1);
  EXPECT_EQ(spotLog.countInStep("triggerStay", rig.step()), 2);
  // The child hears its own contacts; the body's object hears those of every child.
  EXPECT_EQ(rearLog.count("triggerEnter"), 1);
  // The rear was inside for both steps, so it has two stays; the car's two enters are one for each
  // child.
  EXPECT_EQ(rearLog.count("triggerStay"), 2);
  EXPECT_EQ(carLog.count("triggerEnter"), 2);
  EXPECT_EQ(carLog.countInStep("triggerStay", rig.step()), 2);
  EXPECT_EQ(front.getComponent<engine::BoxCollider>()->attachedRigidbody(),
            car.getComponent<engine::Rigidbody>());
  // Jumping clear in one step ends both pairs.
  car.transform().setPosition(Vec3(0, 0, -20));
  rig.steps(1);
  EXPECT_EQ(spotLog.count("triggerExit"), 2);
  EXPECT_EQ(carLog.count("triggerExit"), 2);
}

TEST_F(Triggers, ATriggerOnABodysChildFollowsTheBodyAndMeetsStaticColliders) {
  GameObject& wall = rig.box("wall", Vec3(5, 0, 0), Vec3(1));
  ContactLog& wallLog = rig.log(wall);
  GameObject& car = rig.box("car", Vec3(0), Vec3(1));
  rig.body(car, true);
  ContactLog& carLog = rig.log(car);
  GameObject& sensor = rig.box("sensor", Vec3(1.5f, 0, 0), Vec3(1), &car);
  // Made a trigger before the first step, so the sensor never takes part as a solid box.
  sensor.getComponent<engine::BoxCollider>()->isTrigger = true;
  rig.steps(1);
  EXPECT_TRUE(wallLog.heard.empty());
  // At 3.2 the car ends at 3.7, while the sensor spans 4.2 to 5.2 and so overlaps the wall, which
  // begins at 4.5.
  car.transform().setPosition(Vec3(3.2f, 0, 0));  // the sensor reaches the wall, the car does not
  rig.steps(1);
  EXPECT_EQ(wallLog.count("triggerEnter", "sensor"), 1);
  // The wall has no body of its own; the car's body, to which the sensor belongs, is what lets
  // this pair report.
  EXPECT_EQ(carLog.count("triggerEnter", "wall"), 1);
  EXPECT_EQ(carLog.count("collisionEnter"), 0);
  car.transform().setPosition(Vec3(0));
  rig.steps(1);
  EXPECT_EQ(carLog.count("triggerExit", "wall"), 1);
}

TEST_F(Triggers, AStaticTriggerMovedAwayFromASleepingBodyLetsItGo) {
  rig.ground();
  GameObject& zone = rig.trigger("zone", Vec3(0, 0.5f, 0), Vec3(2));
  ContactLog& zoneLog = rig.log(zone);
  GameObject& crate = rig.box("crate", Vec3(0, 0.5f, 0), Vec3(1));
  engine::Rigidbody& rb = rig.body(crate);
  rig.steps(200);
  // The body must really be asleep, or the exit below would prove nothing about sleeping bodies.
  ASSERT_TRUE(rb.isSleeping());
  // The zone's near face moves to 0.51 and the crate's side is at 0.5. The crate itself is not
  // touched, so the zone's move alone has to end the pair.
  zone.transform().setPosition(Vec3(1.51f, 0.5f, 0));  // just clear of the crate
  rig.steps(2);
  EXPECT_EQ(zoneLog.count("triggerExit", "crate"), 1);
}

TEST_F(Triggers, AnEventWhoseOtherSideWasSwitchedOffEarlierInTheDeliveryIsDropped) {
  GameObject& coin = rig.trigger("coin", Vec3(0), Vec3(1));
  coin.setTag("Coin");
  ContactLog& coinLog = rig.log(coin);
  GameObject& player = rig.create("player", Vec3(0, 0, -10));
  rig.body(player, true);
  rig.box("front", Vec3(0, 0, -9.8f), Vec3(1), &player);
  rig.box("rear", Vec3(0, 0, -10.2f), Vec3(1), &player);
  ContactLog& playerLog = rig.log(player);
  int pickups = 0;
  // The handler runs while events are still being delivered, so switching the coin off here
  // affects those still waiting in the same step.
  playerLog.onEvent = [&](ContactLog&, const Heard& h, engine::Collider& other) {
    if (h.kind == "triggerEnter" && h.tag == "Coin") {
      ++pickups;
      other.gameObject().setActive(false);
    }
  };
  player.transform().setPosition(Vec3(0));  // both colliders overlap the coin at once
  rig.steps(1);
  // Two colliders entered, but the first enter switched the coin off, so the second is dropped;
  // otherwise the coin would be counted twice.
  EXPECT_EQ(pickups, 1);
  EXPECT_EQ(playerLog.count("triggerStay"), 0);
  EXPECT_EQ(coinLog.count("triggerEnter"), 1);  // heard before it went
  rig.steps(2);
  EXPECT_EQ(pickups, 1);
  EXPECT_EQ(playerLog.count("triggerExit"), 0);
}

TEST_F(Triggers, CharacterControllerRaisesTriggerEvents) {
  rig.ground();
  ContactLog& zoneLog = rig.log(rig.trigger("shelter", Vec3(0, 1, 0), Vec3(2)));
  GameObject& walker = rig.create("walker", Vec3(-3, 1.02f, 0));
  walker.setTag("Player");
  auto& cc = walker.addComponent<engine::CharacterController>();
  for (int i = 0; i < 60; ++i) {
    // Sixty moves of 0.1 carry the walker from x = -3 to about 3, past the zone's far side at 1.
    // It has no Rigidbody added: the controller alone must raise the events.
    cc.move(Vec3(0.1f, -0.01f, 0));
    rig.steps(1);
  }
  EXPECT_GT(walker.transform().position().x, 2.5f);
  EXPECT_EQ(zoneLog.count("triggerEnter", "walker"), 1);
  EXPECT_EQ(zoneLog.count("triggerExit", "walker"), 1);
  EXPECT_EQ(zoneLog.heard.front().tag, "Player");
}

}  // namespace
}  // namespace physicstest
