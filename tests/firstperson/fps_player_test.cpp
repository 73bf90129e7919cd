/*
 * Drives a first-person player with scripted input and checks its health, death and restart,
 * weapon requests, firing, looking, zoom and walking. The fixture builds the player, its view, a
 * rack of four weapons and a health bar in code; a case then writes to input_.state, runs frames
 * and reads the outcome from the bar, the switcher, the camera or the transforms. The input stays
 * as written until the case changes it, so a flag left true stands for a button kept down. The
 * last case does without the fixture and loads scenes, one of which must be refused.
 */
#include "platform/packages/firstperson/fps_player.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "firstperson/support/fps_rig.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/shape_colliders.h"
#include "platform/render/camera.h"
#include "platform/ui/slider.h"

namespace fpstest {
namespace {

using engine::Vec3;

// Reads the health bar in its physics steps, as the level's health watch does.
class HealthWatch : public engine::Component {
 public:
  // Must be linked before the first physics step, since fixedUpdate uses it without a check.
  engine::Ref<engine::Slider> bar;
  std::vector<float> seen;
  void fixedUpdate() override { seen.push_back(bar->value()); }
  static void describe(engine::TypeBuilder<HealthWatch>& t) { t.name("HealthWatch"); }
};

// Members are built in the order they are declared, and that order carries meaning. rig_ comes
// first because the rest refer to objects in its world, and each parent comes before its children.
// player_ stands ahead of switcher_, which the case with a request raised at set-up relies on.
class FpsPlayerTest : public ::testing::Test {
 protected:
  testcommon::GameRig rig_{testcommon::fixture("firstperson")};
  engine::World& world_ = rig_.world();
  engine::GameObject& hud_ = world_.createObject("HealthBar");
  engine::Slider& bar_ = hud_.addComponent<engine::Slider>();
  HealthWatch& watch_ = world_.createObject("gamecontroller").addComponent<HealthWatch>();
  engine::GameObject& body_ = world_.createObject("FpsPlayer");
  ScriptedInput& input_ = body_.addComponent<ScriptedInput>();
  engine::FpsPlayer& player_ = body_.addComponent<engine::FpsPlayer>();
  engine::GameObject& view_ = world_.createObject("view", &body_);
  engine::GameObject& rack_ = world_.createObject("PlayerWeapon", &view_);
  engine::FpsWeaponSwitcher& switcher_ = rack_.addComponent<engine::FpsWeaponSwitcher>();

  // Links the parts once they all exist and before any frame runs.
  void SetUp() override {
    watch_.bar = &bar_;
    player_.healthBar = &bar_;
    player_.view = &view_;
    player_.weaponSwitcher = &switcher_;
    view_.transform().setLocalPosition(Vec3(0, 1.6f, 0));
    // Weapons 0, 2 and 3 are owned and 1 is not, so a step forward from 0 must land on 2. The
    // order of adding gives each weapon its index.
    for (bool owned : {true, false, true, true}) {
      engine::FpsWeapon& w = addWeapon("weapon", owned, &rack_);
      w.projectile.name = "bullet";
      switcher_.weaponOrder.push_back(&w.gameObject());
    }
  }
  int held() const { return switcher_.currentWeapon; }
};

TEST_F(FpsPlayerTest, HealthBarShowsHitPointsFromTheFirstPhysicsStep) {
  rig_.frames(2);  // the first frame is shorter than a physics step
  ASSERT_FALSE(watch_.seen.empty());
  EXPECT_EQ(watch_.seen.front(), 100);
  EXPECT_GE(bar_.maxValue(), 100);  // the bar's range was widened to hold the hit points
  // Damage reaches the bar within the call: 100 - 30 = 70 is read with no frame in between.
  player_.applyDamage(30);
  EXPECT_EQ(bar_.value(), 70);
  player_.hitPoints = 55;  // a direct write shows by the next frame
  rig_.frames(1);
  EXPECT_EQ(bar_.value(), 55);
}

TEST_F(FpsPlayerTest, DeathMakesThePlayerReportRestartingUntilRestart) {
  rig_.frames(1);
  EXPECT_FALSE(player_.restarting());
  player_.applyDamage(60);
  EXPECT_FALSE(player_.restarting());
  // The first hit left 40, so this one goes 20 past zero; the hit points must stop at 0 and not
  // turn negative.
  player_.applyDamage(60);
  EXPECT_TRUE(player_.restarting());
  EXPECT_EQ(player_.hitPoints, 0);
  EXPECT_EQ(bar_.value(), 0);  // the level's watch ends the level on this

  // While restarting, input neither fires, walks nor turns.
  switcher_.heldWeapon()->bulletsLeft = 5;
  // These stay raised through the restart below, so the same input is tried both while the player
  // is dead and after it is back.
  input_.state.fireHold = true;
  input_.state.moveY = 1;
  input_.state.lookX = 10;
  const Vec3 before = body_.transform().position();
  rig_.frames(30);
  EXPECT_EQ(switcher_.heldWeapon()->bulletsLeft, 5);
  EXPECT_EQ(body_.transform().position(), before);
  EXPECT_NEAR(body_.transform().eulerAngles().y, 0, 1e-4);

  player_.restart();
  EXPECT_FALSE(player_.restarting());
  EXPECT_EQ(bar_.value(), 100);
  rig_.frames(1);
  // Fire is still held, so the first frame after the restart spends one bullet, 5 to 4, with no
  // new press.
  EXPECT_EQ(switcher_.heldWeapon()->bulletsLeft, 4);
}

TEST_F(FpsPlayerTest, RequestKeptRaisedActsOnce) {
  rig_.frames(1);
  ASSERT_EQ(held(), 0);
  input_.state.selectNextPress = true;
  rig_.frames(20);
  EXPECT_EQ(held(), 2);  // once, skipping the weapon not owned
  // The flag has to be seen down for a frame before raising it counts as a new request.
  input_.state.selectNextPress = false;
  rig_.frames(1);
  input_.state.selectNextPress = true;
  rig_.frames(20);
  EXPECT_EQ(held(), 3);

  input_.state.selectNextPress = false;
  input_.state.selectPrevPress = true;
  rig_.frames(20);
  EXPECT_EQ(held(), 2);

  // Taken after the switching is done, so this is weapon 2. With an empty clip of 2 and 10 in
  // reserve, one reload leaves 2 loaded and 10 - 2 = 8 spare.
  engine::FpsWeapon& weapon = *switcher_.heldWeapon();
  weapon.bulletsLeft = 0;
  weapon.bulletsPerClip = 2;
  weapon.ammo = 10;
  input_.state.reloadPress = true;
  rig_.frames(20);
  EXPECT_EQ(weapon.bulletsLeft, 2);
  EXPECT_EQ(weapon.ammo, 8);
}

TEST_F(FpsPlayerTest, RequestRaisedAtSetUpActsOnceBeforeTheSwitcherHasUpdated) {
  // The level set-up raises the next-weapon request in its start; the player, created
  // first, reads it before the switcher's first update has settled the weapon in hand.
  switcher_.firstWeapon = 0;
  input_.state.selectNextPress = true;
  rig_.frames(10);
  // One step from weapon 0 over the unowned 1. A lost request would leave 0 in hand, and one acted
  // on twice would give 3.
  EXPECT_EQ(held(), 2);
}

TEST_F(FpsPlayerTest, HeldFireShootsAlongTheViewAtTheWeaponsInterval) {
  body_.transform().setEulerAngles(Vec3(0, 90, 0));
  rig_.frames(1);
  engine::FpsWeapon& weapon = *switcher_.heldWeapon();
  weapon.bulletsLeft = 50;
  weapon.fireRate = 0.5f;
  input_.state.fireHold = true;
  // 60 frames make one second. At an interval of 0.5 s that holds two shots, the first at once and
  // the second half a second later, so 50 goes down to 48.
  rig_.frames(60);
  EXPECT_EQ(weapon.bulletsLeft, 48);
  ASSERT_NE(weapon.lastProjectile(), nullptr);
  const Vec3 heading = weapon.lastProjectile()->transform().forward();
  EXPECT_NEAR(heading.x, 1, 1e-4);
  EXPECT_NEAR(heading.y, 0, 1e-4);
}

TEST_F(FpsPlayerTest, LookTurnsTheBodyAndTiltsTheViewWithinItsLimit) {
  player_.lookSensitivity = 1;
  player_.maxPitch = 60;
  rig_.frames(1);
  // At a sensitivity of 1 these are degrees per frame. They stay set, so the second frame adds the
  // same again: the turn goes from 30 to 60, while the tilt would reach 100 and stops at 60.
  input_.state.lookX = 30;
  input_.state.lookY = 50;
  rig_.frames(1);
  EXPECT_NEAR(body_.transform().eulerAngles().y, 30, 1e-3);
  // Looking up is a negative turn about x, read back in the range 0 to 360: 360 - 50 = 310, and
  // 360 - 60 = 300 at the limit.
  EXPECT_NEAR(view_.transform().localEulerAngles().x, 310, 1e-3);  // 50 degrees up
  rig_.frames(1);
  EXPECT_NEAR(body_.transform().eulerAngles().y, 60, 1e-3);
  EXPECT_NEAR(view_.transform().localEulerAngles().x, 300, 1e-3);  // held at the limit
}

TEST_F(FpsPlayerTest, ZoomNarrowsTheViewWhileHeldAndNeverWhileRestarting) {
  auto& camera = view_.addComponent<engine::Camera>();
  // The normal width, which has to come back each time the zoom ends.
  camera.fieldOfView = 55;
  player_.zoomFieldOfView = 15;
  rig_.frames(1);
  input_.state.zoomHold = true;
  rig_.frames(3);
  EXPECT_EQ(camera.fieldOfView, 15);
  input_.state.zoomHold = false;
  rig_.frames(1);
  EXPECT_EQ(camera.fieldOfView, 55);

  input_.state.zoomHold = true;
  rig_.frames(1);
  player_.applyDamage(1000);  // dying lets go of the zoom though it is still held
  rig_.frames(1);
  EXPECT_EQ(camera.fieldOfView, 55);
  // Zoom follows the held state and not a fresh press, so it returns by itself once the player is
  // alive again.
  player_.restart();
  rig_.frames(1);
  EXPECT_EQ(camera.fieldOfView, 15);
}

TEST_F(FpsPlayerTest, WalksOnTheGroundAlongItsOwnFacingAtWalkSpeed) {
  engine::GameObject& ground = world_.createObject("ground");
  // The box is 1 high and centred at -0.5, which puts its top at y = 0.
  ground.transform().setPosition(Vec3(0, -0.5f, 0));
  ground.addComponent<engine::BoxCollider>().size = engine::PositiveVec3(Vec3(200, 1, 200));
  auto& capsule = body_.addComponent<engine::CharacterController>();
  body_.transform().setPosition(Vec3(0, 3, 0));
  body_.transform().setEulerAngles(Vec3(0, 90, 0));  // facing +X
  rig_.frames(90);                                   // falls and lands
  ASSERT_TRUE(capsule.isGrounded());
  // The walk is measured from here, so the fall does not count towards it.
  const Vec3 landed = body_.transform().position();
  EXPECT_NEAR(landed.y, 1, 0.1);  // capsule of height 2 standing on y = 0

  input_.state.moveY = 1;
  input_.state.moveX = 1;  // diagonal: still no faster than walkSpeed
  rig_.frames(60);
  const Vec3 walked = body_.transform().position() - landed;
  // Full input on both axes has length 1.41 and is cut back to walkSpeed, shared equally between
  // them. Over one second a speed of 6 would give 6 / 1.41, about 4.24, on each axis.
  const float expected = player_.walkSpeed / std::sqrt(2.0f);
  EXPECT_NEAR(walked.x, expected, 0.15);   // forward is +X
  EXPECT_NEAR(walked.z, -expected, 0.15);  // right is -Z
  EXPECT_NEAR(walked.y, 0, 0.05);
  EXPECT_TRUE(capsule.isGrounded());
}

TEST(FpsPlayerSceneTest, AHealthBarLinkedToSomethingThatShowsNoValueRefusesTheScene) {
  testcommon::GameRig rig(testcommon::fixture("firstperson"));
  // A good scene is loaded first, so that the last check can tell that the refused one did not
  // take its place.
  rig.load("weapons", 0);  // its bar is a Slider
  const std::vector<engine::LoadError> errors = rig.loadProblems("bad_health_bar");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].objectPath, "/Player");
  EXPECT_EQ(errors[0].field, "FpsPlayer.healthBar");
  EXPECT_NE(errors[0].message.find("/HealthBar"), std::string::npos) << errors[0].text();
  EXPECT_EQ(rig.engine().scenes().current(), "weapons");
}

}  // namespace
}  // namespace fpstest
