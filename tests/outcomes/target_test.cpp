/*
 * Hands contacts, taps and direct calls to destruction and checks when a target breaks and what a
 * break does to it. A contact with an object carrying BulletsDamage takes its Damage from Health,
 * and the target breaks at 0 or below; other contacts break it by speed, and ground also starts a
 * game over in levels 22 and 23. The tests run two frames before acting on the scene, and
 * expectBroken then reads the result from the target's parts, whichever way it was broken.
 */
#include <string>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include "levelplay/controller/gamecntroler.h"
#include "levelplay/outcomes/BulletsDamage.h"
#include "levelplay/outcomes/destruction.h"
#include "outcomes/support/outcome_rig.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"

namespace outcomestest {
namespace {

using engine::GameObject;
using engine::Vec3;
using levelplay::destruction;

// A null other stands for a contact that names no object. Only these two fields are filled in; the
// rest of the collision keeps its defaults.
engine::Collision contactWith(GameObject* other, Vec3 relativeVelocity) {
  engine::Collision c;
  c.gameObject = other;
  c.relativeVelocity = relativeVelocity;
  return c;
}

// Broken: intact parts hidden, no longer drawn or hit, and its body moved by nothing.
void expectBroken(OutcomeRig& rig, const std::string& target, bool broken) {
  SCOPED_TRACE(target);
  EXPECT_EQ(rig.object(target + "/intact").activeSelf(), !broken);
  EXPECT_EQ(rig.on<engine::Renderer>(target).enabled(), !broken);
  EXPECT_EQ(rig.on<engine::Collider>(target).enabled(), !broken);
  if (broken) {
    EXPECT_TRUE(rig.on<engine::Rigidbody>(target).isKinematic());
  }
}

TEST(TargetContact, BreaksOnlyAboveItsStrength) {
  // An object without components: handled like any other contact.
  const struct {
    // Only the length counts, not the direction: (3, 4, 0) has length 5 and holds, (3, 4, 0.01)
    // has about 5.00001 and breaks.
    Vec3 velocity;
    bool breaks;
  } cases[] = {
      {Vec3(0, 0, 4.9f), false},
      {Vec3(3, 4, 0), false},  // exactly 5
      {Vec3(3, 4, 0.01f), true},
      {Vec3(0, -50, 0), true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "speed " << glm::length(c.velocity));
    OutcomeRig rig("targets", 16);
    rig.frames(2);
    GameObject& stranger = rig.world().createObject("stranger");
    rig.on<destruction>("/Targets/sturdy").onCollisionEnter(contactWith(&stranger, c.velocity));
    expectBroken(rig, "/Targets/sturdy", c.breaks);
    // A break by speed bypasses Health, which stays full.
    EXPECT_EQ(rig.on<destruction>("/Targets/sturdy").Health, 100);
  }
}

TEST(TargetContact, ProjectilesTakeTheirDamageAndNeverBreakBySpeed) {
  // Health starts at 100 and is not held at 0: three hits of 34 give 66, 32 and -2.
  const struct {
    int damage;
    std::vector<int> healthAfterHits;  // the last hit breaks
  } cases[] = {
      {34, {66, 32, -2}},
      {50, {50, 0}},  // exactly 0 breaks
      {99, {1, -98}},
      {100, {0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "damage " << c.damage);
    OutcomeRig rig("targets", 16);
    rig.frames(2);
    GameObject& bullet = rig.world().createObject("bullet");
    bullet.addComponent<levelplay::BulletsDamage>().Damage = c.damage;
    auto& target = rig.on<destruction>("/Targets/sturdy");
    for (std::size_t hit = 0; hit < c.healthAfterHits.size(); ++hit) {
      // A speed of 100 is far above the strength of 5, so a target still whole after a first hit
      // shows that speed is ignored for projectiles.
      target.onCollisionEnter(contactWith(&bullet, Vec3(0, 0, -100)));
      EXPECT_EQ(target.Health, c.healthAfterHits[hit]);
      expectBroken(rig, "/Targets/sturdy", hit + 1 == c.healthAfterHits.size());
    }
  }
}

TEST(TargetContact, ProjectileRemovesItselfOnAnyCollisionAtTheEndOfTheFrame) {
  OutcomeRig rig("targets", 16);
  rig.frames(2);
  GameObject& bullet = rig.world().createObject("bullet");
  auto& damage = bullet.addComponent<levelplay::BulletsDamage>();
  EXPECT_EQ(damage.Damage, 34);
  GameObject& wall = rig.world().createObject("wall");
  damage.onCollisionEnter(contactWith(&wall, Vec3(0)));
  EXPECT_TRUE(rig.exists("/bullet"));
  rig.frames(1);
  EXPECT_FALSE(rig.exists("/bullet"));
}

TEST(TargetContact, ContactWithoutAnObjectCountsBySpeedAlone) {
  OutcomeRig rig("targets", 16);
  rig.frames(2);
  auto& target = rig.on<destruction>("/Targets/sturdy");
  target.onCollisionEnter(contactWith(nullptr, Vec3(0, 0, 1)));
  expectBroken(rig, "/Targets/sturdy", false);
  target.onCollisionEnter(contactWith(nullptr, Vec3(0, 0, 6)));
  expectBroken(rig, "/Targets/sturdy", true);
}

TEST(TargetContact, GroundStartsTheGameOverOnlyInLevels22And23) {
  // Level 21 is the control: the same contacts, but no dialog.
  for (int level : {21, 22, 23}) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    OutcomeRig rig("targets", level);
    rig.frames(2);
    rig.on<levelplay::gamecntroler>("/gamecontroller").startGame();
    rig.frames(1);
    GameObject& ground = rig.world().createObject("ground slab");
    ground.setTag("ground");
    // Slow: game over, no break. The rule goes on to the speed test.
    rig.on<destruction>("/Targets/sturdy").onCollisionEnter(contactWith(&ground, Vec3(0, 1, 0)));
    expectBroken(rig, "/Targets/sturdy", false);
    rig.on<destruction>("/Targets/clicky").onCollisionEnter(contactWith(&ground, Vec3(0, 9, 0)));
    expectBroken(rig, "/Targets/clicky", true);
    rig.seconds(0.9f);
    // The dialog comes with a delay: still hidden 0.9 s after the contacts, shown by 1.1 s.
    EXPECT_FALSE(rig.object("/Canvas/gameoverdialog").activeSelf());
    rig.seconds(0.2f);
    EXPECT_EQ(rig.object("/Canvas/gameoverdialog").activeSelf(), level != 21);
  }
}

TEST(TargetBreak, ShowsTheEffectPlaysItsSoundAndThrowsTheChunksBackward) {
  OutcomeRig rig("targets", 16);
  rig.frames(2);
  // Rules out that the sound already played at scene start, so the count of 1 below belongs to the
  // break.
  EXPECT_EQ(rig.eventCount("sound", "play crack on /Targets/crate"), 0);
  // Turned a quarter round, chunk2's own -Z is the world's -X.
  rig.object("/Targets/crate/chunk2").transform().setEulerAngles(Vec3(0, 90, 0));
  // Taken before the break, since the chunks spin afterwards and their forward axes turn with
  // them.
  const Vec3 backward[] = {-rig.object("/Targets/crate/chunk1").transform().forward(),
                           -rig.object("/Targets/crate/chunk2").transform().forward()};
  rig.on<destruction>("/Targets/crate").Crushing();
  expectBroken(rig, "/Targets/crate", true);
  EXPECT_TRUE(rig.object("/Targets/crate/fx").activeSelf());
  EXPECT_EQ(rig.eventCount("sound", "play crack on /Targets/crate"), 1);
  rig.frames(2);  // at least one physics step
  for (int i = 0; i < 2; ++i) {
    const std::string chunk = "/Targets/crate/chunk" + std::to_string(i + 1);
    SCOPED_TRACE(chunk);
    EXPECT_TRUE(rig.object(chunk).activeSelf());
    // 200 N for one 0.02 s step on 0.2 kg: 20 m/s along the chunk's own -Z.
    const Vec3 v = rig.on<engine::Rigidbody>(chunk).velocity();
    // The speed along the throw direction has to pass half the computed 20 m/s; the next check
    // takes that part out of v and limits what is left sideways.
    EXPECT_GT(glm::dot(v, backward[i]), 10);
    EXPECT_LT(glm::length(v - glm::dot(v, backward[i]) * backward[i]), 1);
    EXPECT_NE(rig.on<engine::Rigidbody>(chunk).angularVelocity(), Vec3(0));
  }
}

TEST(TargetBreak, WorksWithoutChunksSoundEffectOrBody) {
  OutcomeRig rig("targets", 16);
  rig.frames(2);
  // A chunk without a body and one already gone, next to the real ones.
  GameObject& plain = rig.world().createObject("plain");
  // Inactive beforehand, so that finding it active later shows that Crushing switched it on.
  plain.setActive(false);
  GameObject& gone = rig.world().createObject("gone");
  auto& crate = rig.on<destruction>("/Targets/crate");
  // Both odd chunks go in front of the real ones, so a loop that stopped at either would never
  // reach chunk2.
  crate.Chunks.insert(crate.Chunks.begin(), {engine::ObjectRef(&plain), engine::ObjectRef(&gone)});
  // Destroyed after its reference went into the list, which leaves the list referring to an object
  // that is gone.
  rig.world().destroyImmediate(gone);
  crate.Crushing();
  EXPECT_TRUE(plain.activeSelf());
  EXPECT_TRUE(rig.object("/Targets/crate/chunk2").activeSelf());

  // The bare target has nothing but its component; it broke by itself at 0.5 s and goes
  // 1 s later.
  EXPECT_TRUE(rig.exists("/Targets/bare"));
  rig.seconds(1.6f);
  EXPECT_FALSE(rig.exists("/Targets/bare"));
}

TEST(TargetBreak, OnlyTheFirstTapBreaks) {
  OutcomeRig rig("targets", 16);
  rig.frames(2);
  GameObject& clicky = rig.object("/Targets/clicky");
  auto tap = [&] {
    rig.world().dispatch(clicky, [](engine::Component& c) { c.onPointerPress(); });
  };
  // A target not set to break by tap ignores taps.
  rig.world().dispatch(rig.object("/Targets/sturdy"),
                       [](engine::Component& c) { c.onPointerPress(); });
  expectBroken(rig, "/Targets/sturdy", false);
  tap();
  expectBroken(rig, "/Targets/clicky", true);
  // Shown again by hand: a second break would hide it, so finding it still active proves that the
  // second tap broke nothing.
  rig.object("/Targets/clicky/intact").setActive(true);
  tap();
  EXPECT_TRUE(rig.object("/Targets/clicky/intact").activeSelf());
  // The flag that allows breaking by tap is off after the first one, which puts the target in the
  // same state as one that ignores taps.
  EXPECT_FALSE(rig.on<destruction>("/Targets/clicky").BreakByClick);
}

}  // namespace
}  // namespace outcomestest
