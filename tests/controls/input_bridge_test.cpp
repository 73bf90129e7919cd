// The on-foot input bridge against the touch controls: every name it reads, the dead zone at
// its limits, the look curve's frame-time scaling, and a missing or restarting player.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/test_engine.h"
#include "levelplay/controls/InputControl.h"
#include "platform/packages/touchcontrols/touch_controls.h"
#include "platform/packages/firstperson/fps_player.h"

namespace controlstest {
namespace {

using testcommon::GameRig;

using levelplay::InputControl;

// Sets buttons and axes by name on engine::touchControls(), advances frames, and checks which
// InputControl fields the bridge filled in. An input has to be set before the frame that is to
// read it, and press fields have to be checked in that same frame because the next one clears
// them. The fixture puts the bridge on the same object as an FpsPlayer and runs two frames before
// each test body. The last two tests use their own rig, one to leave the player out and one to
// check the state that readInput() hands over.
class Bridge : public ::testing::Test {
 protected:
  void SetUp() override { rig_.frames(2); }
  engine::TouchControls& touch() { return engine::touchControls(); }
  /// Sets both move-stick axes and reads one frame.
  void stick(float x, float y) {
    touch().setAxis("Joystick Move X", x);
    touch().setAxis("Joystick Move Y", y);
    rig_.frames(1);
  }
  // The order of these members matters: body_ is created through rig_, and both components are
  // added to body_.
  GameRig rig_;
  engine::GameObject& body_ = rig_.create("FpsPlayer");
  engine::FpsPlayer& player_ = body_.addComponent<engine::FpsPlayer>();
  InputControl& in_ = body_.addComponent<InputControl>();
};

// Ties a touch control's name to the bridge field expected to follow it; in_.*field reads that
// field, so one loop can check a whole table.
struct Named {
  const char* name;
  bool InputControl::*field;
};

// Each name takes three frames: the field is true in the first, false in the second though the
// button is still down, and after the release every press field in the table is false.
TEST_F(Bridge, ButtonsReadAsPressedThisFrameAreTrueInTheFirstFrameOfAHoldOnly) {
  const std::vector<Named> presses = {
      {"Fire", &InputControl::firePress},
      {"Zoom", &InputControl::zoomPress},
      {"Reload", &InputControl::reloadPress},
      {"Fire Mode", &InputControl::fireModePress},
      {"Use", &InputControl::usePress},
      {"Melee Attack", &InputControl::meleePress},
      {"Toggle Flashlight", &InputControl::flashlightPress},
      {"Holster Weapon", &InputControl::holsterPress},
      {"Drop Weapon", &InputControl::dropPress},
      {"Bullet Time", &InputControl::bulletTimePress},
      {"Toggle Deadzone Aiming", &InputControl::deadzonePress},
      {"Help", &InputControl::helpPress},
      {"Main Menu", &InputControl::menuPress},
      {"Pause", &InputControl::pausePress},
      {"Select Next Grenade", &InputControl::selectGrenPress},
      {"Select Weapon 1", &InputControl::selectWeap1Press},
      {"Select Weapon 2", &InputControl::selectWeap2Press},
      {"Select Weapon 3", &InputControl::selectWeap3Press},
      {"Select Weapon 4", &InputControl::selectWeap4Press},
      {"Select Weapon 5", &InputControl::selectWeap5Press},
      {"Select Weapon 6", &InputControl::selectWeap6Press},
      {"Select Weapon 7", &InputControl::selectWeap7Press},
      {"Select Weapon 8", &InputControl::selectWeap8Press},
      {"Select Weapon 9", &InputControl::selectWeap9Press},
      {"Select Weapon 0", &InputControl::selectWeap0Press},
  };
  for (const Named& b : presses) {
    SCOPED_TRACE(b.name);
    touch().setButton(b.name, true);
    rig_.frames(1);
    EXPECT_TRUE(in_.*b.field);
    rig_.frames(1);
    EXPECT_FALSE(in_.*b.field);
    touch().setButton(b.name, false);
    rig_.frames(1);
    // No other press field answers to this name.
    for (const Named& other : presses) EXPECT_FALSE(in_.*other.field) << other.name;
  }
}

TEST_F(Bridge, ButtonsReadAsHeldAreTrueWhileHeld) {
  // Zoom and Use stand in the press table too: one button feeds both a one-frame press field and a
  // hold field.
  const std::vector<Named> holds = {
      {"Left", &InputControl::leftHold},
      {"Right", &InputControl::rightHold},
      {"Forward", &InputControl::forwardHold},
      {"Back", &InputControl::backHold},
      {"Jump", &InputControl::jumpPress},  // the held state, despite its name
      {"Zoom", &InputControl::zoomHold},
      {"Crouch", &InputControl::crouchHold},
      {"Prone", &InputControl::proneHold},
      {"Lean Left", &InputControl::leanLeftHold},
      {"Lean Right", &InputControl::leanRightHold},
      {"Use", &InputControl::useHold},
      {"Throw Grenade", &InputControl::grenadeHold},
  };
  for (const Named& b : holds) {
    SCOPED_TRACE(b.name);
    touch().setButton(b.name, true);
    // Three frames tell a hold from a press, which would be false again by the second.
    rig_.frames(3);
    EXPECT_TRUE(in_.*b.field);
    touch().setButton(b.name, false);
    rig_.frames(1);
    EXPECT_FALSE(in_.*b.field);
  }
}

// usePressUp mirrors a press field at the other end of the hold: false while the button is down,
// true for the single frame that sees it go up.
TEST_F(Bridge, UseReportsItsReleaseInTheFrameItHappens) {
  touch().setButton("Use", true);
  rig_.frames(2);
  EXPECT_FALSE(in_.usePressUp);
  touch().setButton("Use", false);
  rig_.frames(1);
  EXPECT_TRUE(in_.usePressUp);
  rig_.frames(1);
  EXPECT_FALSE(in_.usePressUp);
}

// The inputs are ones whose names come close to these fields but which land elsewhere: Jump sets
// jumpPress, and Throw Grenade sets grenadeHold rather than throwHold. selectNextPress and
// selectPrevPress are set by the NextWeaponBtn and PrevWeaponBtn hooks, which this test doesn't
// call.
TEST_F(Bridge, TheBridgeNeverWritesTheFieldsItDoesNotOwn) {
  for (const char* name : {"Jump", "Fire", "Zoom", "Use", "Throw Grenade"})
    touch().setButton(name, true);
  touch().setAxis("Joystick Move X", 1);
  rig_.frames(3);
  for (bool InputControl::*f :
       {&InputControl::jumpHold, &InputControl::sprintHold, &InputControl::toggleCameraHold,
        &InputControl::toggleCameraDown, &InputControl::moveHold, &InputControl::movePress,
        &InputControl::throwHold, &InputControl::selectNextPress, &InputControl::selectPrevPress})
    EXPECT_FALSE(in_.*f);
}

// Both values arrive unchanged. lookY takes no curve or frame-time factor here, unlike lookX from
// the look stick.
TEST_F(Bridge, TheScrollWheelAndTheMouseAreRead) {
  touch().setAxis("Mouse Scroll Wheel", -0.5f);
  touch().setAxis("Mouse Y", 0.75f);
  rig_.frames(1);
  EXPECT_EQ(in_.mouseWheel, -0.5f);
  EXPECT_EQ(in_.lookY, 0.75f);
}

TEST_F(Bridge, TheDeadZoneAtItsLimitsNeverDividesByZero) {
  struct Case {
    float deadzone, x, y, outX, outY;
  };
  // The dead zone works on the stick's length and keeps its direction: up to the limit d the
  // output is 0, beyond it the length becomes (length - d) / (1 - d). For d 0.25 and stick (0.375,
  // 0.5) the length is 0.625, which becomes 0.375 / 0.75 = 0.5, so the output is (0.3, 0.4). With
  // d at 1 the divisor would be 0, and above 1 negative; there the output must be 0 even for a
  // stick of length 5. A centred stick with d 0 has no direction to keep and gives 0 too.
  const Case cases[] = {
      {0.25f, 0.2f, 0, 0, 0}, {0.25f, 0.25f, 0, 0, 0}, {0.25f, 0.625f, 0, 0.5f, 0},
      {0.25f, 1, 0, 1, 0},    {0.25f, 0, -1, 0, -1},   {0.25f, 0.375f, 0.5f, 0.3f, 0.4f},
      {0.25f, 0, 0, 0, 0},    {0, 0, 0, 0, 0},         {0, 0.5f, 0, 0.5f, 0},
      {1, 1, 0, 0, 0},        {1, 0.6f, 0.8f, 0, 0},   {1.5f, 3, 4, 0, 0},
      {2, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "deadzone " << c.deadzone << " stick " << c.x << ", " << c.y);
    in_.deadzone = c.deadzone;
    stick(c.x, c.y);
    EXPECT_FALSE(std::isnan(in_.moveX) || std::isnan(in_.moveY));
    EXPECT_NEAR(in_.moveX, c.outX, 1e-6f);
    EXPECT_NEAR(in_.moveY, c.outY, 1e-6f);
  }
}

// The expected value is v * |v|, which keeps the sign, times the smoothed frame time in sixtieths
// of a second. For v = 0.5 that is 0.25 at 60 fps and 0.5 at 30 fps.
TEST_F(Bridge, TheLookCurveIsQuadraticAndScalesWithTheSmoothedFrameTime) {
  // Each frame rate held long enough for the smoothed frame time to settle on it.
  for (float dt : {1.0f / 60, 1.0f / 30}) {
    SCOPED_TRACE(dt);
    // Centres the stick, which the previous pass left at full deflection, while the smoothed time
    // settles on the new rate.
    touch().setAxis("Joystick Look X", 0);
    rig_.frames(60, dt);
    const float smooth = rig_.engine().time().smoothDeltaTime();
    ASSERT_NEAR(smooth, dt, 1e-6f);
    // The stick position undoes the dead zone so that the curve receives v itself: 0.5 needs
    // 0.625, as (0.625 - 0.25) / 0.75 = 0.5. This relies on the bridge's dead zone being 0.25,
    // which the test doesn't set.
    for (float v : {0.5f, -0.5f, 1.0f}) {
      // v past the dead zone: the stick at 0.25 + 0.75 |v|.
      touch().setAxis("Joystick Look X", std::copysign(0.25f + 0.75f * std::fabs(v), v));
      rig_.frames(1, dt);
      EXPECT_NEAR(in_.lookX, v * std::fabs(v) * smooth * 60, 1e-5f) << v;
    }
  }
}

TEST_F(Bridge, ARestartingPlayerClearsFireHoldOnly) {
  in_.FirepressDown();
  in_.NextWeaponBtn();
  touch().setButton("Right", true);
  touch().setAxis("Xbox Dpad X", 1);
  rig_.frames(1);
  player_.applyDamage(1000);
  ASSERT_TRUE(player_.restarting());
  // Every input is now reversed. While the player restarts the bridge reads none of them, so the
  // fields below keep the values of the frame before the damage, and only fireHold is cleared.
  touch().setButton("Right", false);
  touch().setButton("Fire", true);
  touch().setAxis("Xbox Dpad X", 0);
  rig_.frames(2);
  EXPECT_FALSE(in_.fireHold);
  EXPECT_TRUE(in_.rightHold);
  EXPECT_EQ(in_.moveX, 1);
  EXPECT_TRUE(in_.xboxDpadRightHold);
  EXPECT_TRUE(in_.selectNextPress);
  in_.FirepressDown();  // a hook still works; the next frame clears it again
  rig_.frames(1);
  EXPECT_FALSE(in_.fireHold);
}

// With no FpsPlayer on the object the bridge acts as it does during a restart: each frame clears
// fireHold, even when a hook has just set it, and the buttons are not read. The rig counts no
// problem for the missing player.
TEST(BridgeWithoutPlayer, HoldsFireOffAndReadsNothing) {
  GameRig rig;
  auto& in = rig.create("FpsPlayer").addComponent<InputControl>();
  rig.frames(1);
  in.FirepressDown();
  engine::touchControls().setButton("Left", true);
  engine::touchControls().setButton("Fire", true);
  rig.frames(2);
  EXPECT_FALSE(in.fireHold);
  EXPECT_FALSE(in.leftHold);
  EXPECT_EQ(in.moveX, 0);
  EXPECT_EQ(rig.problems(), 0);
}

TEST(BridgeInput, HandsItsFieldsToThePlayer) {
  GameRig rig;
  engine::GameObject& body = rig.create("FpsPlayer");
  body.addComponent<engine::FpsPlayer>();
  auto& in = body.addComponent<InputControl>();
  rig.frames(1);
  engine::touchControls().setButton("Forward", true);
  engine::touchControls().setButton("Reload", true);
  rig.frames(1);
  // The hooks write their fields at once, so readInput() sees them without another frame. One more
  // frame would also drop reloadPress, which lasts only for the frame that first sees the button.
  in.FirepressDown();
  in.PrevWeaponBtn();
  const engine::FirstPersonInputState s = in.readInput();
  // The Forward button alone gives full forward movement; no stick axis was set.
  EXPECT_EQ(s.moveY, 1);
  EXPECT_TRUE(s.reloadPress);
  EXPECT_TRUE(s.fireHold);
  EXPECT_TRUE(s.selectPrevPress);
  EXPECT_FALSE(s.selectNextPress);
}

}  // namespace
}  // namespace controlstest
