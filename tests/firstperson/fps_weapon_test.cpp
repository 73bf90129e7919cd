/*
 * Drives one weapon through single shots, a held trigger and reloads, then checks its bullet
 * counts and the objects it launched. The fixture hangs the weapon under a view that looks along
 * +X and puts a muzzle one unit ahead, so positions can be worked out by hand. Projectiles are
 * found by counting root objects named "bullet". Each test sets the magazine itself before it
 * acts.
 */
#include "platform/packages/firstperson/fps_weapon.h"

#include <gtest/gtest.h>

#include "firstperson/support/fps_rig.h"
#include "platform/physics/rigidbody.h"

namespace fpstest {
namespace {

using engine::Vec3;

class FpsWeaponTest : public ::testing::Test {
 protected:
  // Must stay the first member: members are built in order, the references below point into this
  // rig's world, and addWeapon needs a current engine.
  testcommon::GameRig rig_{testcommon::fixture("firstperson")};
  engine::GameObject& view_ = rig_.world().createObject("view");
  engine::FpsWeapon& weapon_ = addWeapon("rifle", true, &view_);
  engine::GameObject& muzzle_ = rig_.world().createObject("muzzle", &weapon_.gameObject());

  void SetUp() override {
    weapon_.projectile.name = "bullet";
    weapon_.projectileSpeed = 50;
    weapon_.view = &view_;
    view_.transform().setPosition(Vec3(10, 2, 0));
    view_.transform().setEulerAngles(Vec3(0, 90, 0));  // looking along +X
    // The yaw of 90 degrees turns local +Z into world +X, so the muzzle ends up at (10 + 1, 2, 0).
    muzzle_.transform().setLocalPosition(Vec3(0, 0, 1));
    weapon_.muzzle = &muzzle_;
  }
};

TEST_F(FpsWeaponTest, EmptyMagazineLaunchesNothing) {
  weapon_.bulletsLeft = 0;
  weapon_.ammo = 30;
  EXPECT_FALSE(weapon_.fire());
  EXPECT_EQ(weapon_.bulletsLeft, 0);
  EXPECT_EQ(weapon_.ammo, 30);
  EXPECT_EQ(countRoots(rig_.engine(), "bullet"), 0);
}

TEST_F(FpsWeaponTest, ShotSpendsOneBulletAndLaunchesOneProjectileAlongTheView) {
  weapon_.bulletsLeft = 5;
  weapon_.ammo = 30;
  ASSERT_TRUE(weapon_.fire());
  EXPECT_EQ(weapon_.bulletsLeft, 4);
  EXPECT_EQ(weapon_.ammo, 30);
  ASSERT_EQ(countRoots(rig_.engine(), "bullet"), 1);
  engine::GameObject* shot = weapon_.lastProjectile();
  ASSERT_NE(shot, nullptr);
  const Vec3 at = shot->transform().position();
  EXPECT_NEAR(at.x, 11, 1e-4);  // the muzzle, one metre ahead of the view
  EXPECT_NEAR(at.y, 2, 1e-4);
  EXPECT_NEAR(at.z, 0, 1e-4);
  const Vec3 heading = shot->transform().forward();
  EXPECT_NEAR(heading.x, 1, 1e-4);
  EXPECT_NEAR(heading.z, 0, 1e-4);
  auto* body = shot->getComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_NEAR(body->velocity().x, 50, 1e-3);
  EXPECT_NEAR(body->velocity().y, 0, 1e-3);
  EXPECT_NEAR(body->velocity().z, 0, 1e-3);
  rig_.frames(30);  // half a second of flight
  // At 50 units a second, half a second adds 25. The tolerance of 0.5 is less than one frame's
  // travel (50 / 60 = 0.83), so a projectile a whole frame off fails.
  EXPECT_NEAR(shot->transform().position().x, 11 + 25, 0.5);
  EXPECT_NEAR(shot->transform().position().z, 0, 1e-3);
}

TEST_F(FpsWeaponTest, EachShotIsItsOwnProjectile) {
  weapon_.bulletsLeft = 2;
  EXPECT_TRUE(weapon_.fire());
  EXPECT_TRUE(weapon_.fire());
  // No time passes between the calls; the third is refused because the first two emptied the
  // magazine.
  EXPECT_FALSE(weapon_.fire());
  EXPECT_EQ(countRoots(rig_.engine(), "bullet"), 2);
}

TEST_F(FpsWeaponTest, HeldTriggerFiresAtTheFireInterval) {
  weapon_.bulletsLeft = 100;
  weapon_.fireRate = 0.25f;
  int shots = 0;
  // An interval of 0.25 s is 15 frames, so 60 frames allow 4 shots. The other 56 pulls must cost
  // no bullet.
  for (int frame = 0; frame < 60; ++frame) {  // one second
    rig_.engine().frame(1.0f / 60);
    if (weapon_.pullTrigger(&view_.transform())) ++shots;
  }
  EXPECT_EQ(shots, 4);
  EXPECT_EQ(weapon_.bulletsLeft, 96);
}

TEST_F(FpsWeaponTest, TriggerOnAnEmptyMagazineReloadsInsteadOfFiring) {
  weapon_.bulletsLeft = 0;
  weapon_.ammo = 3;
  rig_.engine().frame(1.0f / 60);
  // A null view is enough here because nothing is launched. The pull returns false even though it
  // moved the reserve into the magazine.
  EXPECT_FALSE(weapon_.pullTrigger(nullptr));
  EXPECT_EQ(weapon_.bulletsLeft, 3);
  EXPECT_EQ(weapon_.ammo, 0);
  EXPECT_EQ(countRoots(rig_.engine(), "bullet"), 0);
}

TEST_F(FpsWeaponTest, ReloadNeverTakesMoreThanTheReserveNorFillsPastTheClip) {
  // One reload: the state before, the state wanted after, and the result of reload(). With 3 of 10
  // loaded there is room for 7, but a reserve of 4 gives 3 + 4 = 7 loaded and 0 left.
  struct Case {
    int left, perClip, ammo;
    int wantLeft, wantAmmo;
    bool moved;
  };
  const Case cases[] = {
      {0, 10, 30, 10, 20, true},  // full magazine from a large reserve
      {3, 10, 4, 7, 0, true},     // the reserve runs out first
      {0, 10, 0, 0, 0, false},    // nothing in reserve
      {10, 10, 5, 10, 5, false},  // already full
      {10, 7, 5, 10, 5, false},   // over-full (refilled past the clip) stays as it is
      {2, 10, -4, 2, -4, false},  // a negative reserve gives nothing
  };
  for (const Case& c : cases) {
    weapon_.bulletsLeft = c.left;
    weapon_.bulletsPerClip = c.perClip;
    weapon_.ammo = c.ammo;
    EXPECT_EQ(weapon_.reload(), c.moved) << c.left << "/" << c.perClip << " +" << c.ammo;
    EXPECT_EQ(weapon_.bulletsLeft, c.wantLeft) << c.left << "/" << c.perClip << " +" << c.ammo;
    EXPECT_EQ(weapon_.ammo, c.wantAmmo) << c.left << "/" << c.perClip << " +" << c.ammo;
  }
}

}  // namespace
}  // namespace fpstest
