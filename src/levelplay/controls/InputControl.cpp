/*
 * Polls the touch controls once per frame and turns buttons, sticks, triggers and the pad's cross
 * into plain fields, from which readInput builds the snapshot for the first-person package. The
 * on-screen button hooks write some of the same fields between polls. How long a hook's value
 * lasts therefore depends on update: fields it reassigns are replaced on the next full poll, while
 * the weapon-cycling flags belong to the hooks alone.
 */
#include "levelplay/controls/InputControl.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/packages/touchcontrols/touch_controls.h"
#include "platform/packages/firstperson/fps_player.h"

namespace levelplay {

using engine::Engine;
using engine::Vec2;

// The player is looked up on this same object; while the reference is empty, update polls nothing.
void InputControl::start() {
  player_ = gameObject().getComponent<engine::FpsPlayer>();
}

// Rescales the stick so output starts from 0 at the edge of the dead zone instead of jumping. With
// a dead zone of 0.25, a length of 0.625 becomes (0.625 - 0.25) / 0.75 = 0.5 in the same
// direction. The result is not capped: a length above 1 comes out above 1.
Vec2 InputControl::applyDeadzone(Vec2 v) const {
  const float length = glm::length(v);
  // A dead zone of 1 or more leaves no live range; a zero stick has no direction.
  if (length < deadzone || length == 0 || deadzone >= 1) return Vec2(0, 0);
  return v / length * ((length - deadzone) / (1 - deadzone));
}

// The factors 0.25 and 4 cancel, leaving v times its magnitude, so small deflections turn slowly
// and the sign survives. Multiplying by the smoothed frame time and 60 keeps the turn rate
// independent of frame rate: at 60 frames per second 0.5 gives 0.25, and at 30 it gives 0.5 per
// frame.
float InputControl::AccelerateInput(float v) const {
  return (v * 0.25f) * (std::fabs(v) * 4.0f) * Engine::current().time().smoothDeltaTime() * 60.0f;
}

// Turns one signed axis into two opposite buttons, low for negative and high for positive. The
// state flags carry over between calls and tell a new press from a held one: for axis values 0, 1,
// 1 the high press reads false, true, false, while the high hold reads false, true, true. They
// must persist from frame to frame and not be shared between axes.
void InputControl::readPad(float axis, bool& lowHold, bool& highHold, bool& lowPress,
                           bool& highPress, bool& lowState, bool& highState) {
  if (axis > 0) {
    lowHold = false;
    highHold = true;
    lowState = false;
    if (highState) {
      highPress = false;
    } else {
      highPress = true;
      highState = true;
    }
  } else if (axis < 0) {
    highHold = false;
    lowHold = true;
    highState = false;
    if (lowState) {
      lowPress = false;
    } else {
      lowPress = true;
      lowState = true;
    }
  } else {
    lowHold = highHold = lowPress = highPress = lowState = highState = false;
  }
}

void InputControl::update() {
  engine::FpsPlayer* player = player_.get();
  // With no player, or one that is restarting, the poll is skipped and fire is dropped so that a
  // held shot does not carry through the restart. The other fields are left as they were.
  if (!player || player->restarting()) {
    fireHold = false;
    return;
  }
  engine::TouchControls& in = engine::touchControls();
  leftHold = in.getButton("Left");
  rightHold = in.getButton("Right");
  forwardHold = in.getButton("Forward");
  backHold = in.getButton("Back");
  // Read with getButton, so despite its name this stays true for as long as the button is down,
  // unlike the getButtonDown fields below.
  jumpPress = in.getButton("Jump");

  // Opposite buttons held together cancel to 0.
  moveXButton = leftHold && !rightHold ? -1.0f : rightHold && !leftHold ? 1.0f : 0.0f;
  moveYButton = forwardHold && !backHold ? 1.0f : backHold && !forwardHold ? -1.0f : 0.0f;

  // Both axes go through the dead zone as one vector, so a diagonal push is judged by its full
  // length and keeps its direction.
  moveInput = applyDeadzone(Vec2(in.getAxis("Joystick Move X"), in.getAxis("Joystick Move Y")));
  lookInput = applyDeadzone(Vec2(in.getAxis("Joystick Look X"), in.getAxis("Joystick Look Y")));

  // Button and stick contributions add without a clamp: a held Right button plus a stick at 0.5
  // gives 1.5.
  moveX = moveXButton + moveInput.x;
  moveY = moveYButton + moveInput.y;
  // Mouse movement is used raw because it is already a per-frame distance; only the stick's
  // deflection needs scaling by frame time.
  lookX = in.getAxisRaw("Mouse X") + AccelerateInput(lookInput.x);
  lookY = in.getAxisRaw("Mouse Y") + AccelerateInput(lookInput.y);

  // This only raises the flag, so a hold begun by FirepressDown is not wiped by the poll;
  // FirepressUp lowers it. Zoom has no such hook and is recomputed each time.
  if (in.getAxisRaw("Xbox R Trigger") > 0.1f || in.getButton("Fire")) fireHold = true;
  zoomHold = in.getAxisRaw("Xbox L Trigger") > 0.1f || in.getButton("Zoom");

  // The argument order carries the meaning: the negative side comes first in each pair, so left
  // precedes right here and down precedes up in the next call.
  readPad(in.getAxis("Xbox Dpad X"), xboxDpadLeftHold, xboxDpadRightHold, xboxDpadLeftPress,
          xboxDpadRightPress, xbdpLstate, xbdpRstate);
  readPad(in.getAxis("Xbox Dpad Y"), xboxDpadDownHold, xboxDpadUpHold, xboxDpadDownPress,
          xboxDpadUpPress, xbdpDstate, xbdpUstate);

  mouseWheel = in.getAxis("Mouse Scroll Wheel");

  // From here on, getButtonDown fields report the frame a button goes down, getButton fields its
  // held state, and getButtonUp the release.
  firePress = in.getButtonDown("Fire");
  zoomPress = in.getButtonDown("Zoom");
  reloadPress = in.getButtonDown("Reload");
  fireModePress = in.getButtonDown("Fire Mode");
  crouchHold = in.getButton("Crouch");
  proneHold = in.getButton("Prone");
  leanLeftHold = in.getButton("Lean Left");
  leanRightHold = in.getButton("Lean Right");
  useHold = in.getButton("Use");
  usePress = in.getButtonDown("Use");
  usePressUp = in.getButtonUp("Use");
  grenadeHold = in.getButton("Throw Grenade");
  meleePress = in.getButtonDown("Melee Attack");
  flashlightPress = in.getButtonDown("Toggle Flashlight");
  holsterPress = in.getButtonDown("Holster Weapon");
  dropPress = in.getButtonDown("Drop Weapon");
  bulletTimePress = in.getButtonDown("Bullet Time");
  deadzonePress = in.getButtonDown("Toggle Deadzone Aiming");
  helpPress = in.getButtonDown("Help");
  menuPress = in.getButtonDown("Main Menu");
  pausePress = in.getButtonDown("Pause");
  selectGrenPress = in.getButtonDown("Select Next Grenade");
  // Entry i here is filled from entry i of kSlotNames, so both lists must keep the same order and
  // the loop bound must match their length. Slot 0 is read separately.
  bool* slots[] = {&selectWeap1Press, &selectWeap2Press, &selectWeap3Press,
                   &selectWeap4Press, &selectWeap5Press, &selectWeap6Press,
                   &selectWeap7Press, &selectWeap8Press, &selectWeap9Press};
  static constexpr const char* kSlotNames[] = {
      "Select Weapon 1", "Select Weapon 2", "Select Weapon 3", "Select Weapon 4", "Select Weapon 5",
      "Select Weapon 6", "Select Weapon 7", "Select Weapon 8", "Select Weapon 9"};
  for (int i = 0; i < 9; ++i) *slots[i] = in.getButtonDown(kSlotNames[i]);
  selectWeap0Press = in.getButtonDown("Select Weapon 0");
}

void InputControl::FirepressDown() {
  fireHold = true;
}
void InputControl::FirepressUp() {
  fireHold = false;
}
// Update never touches this flag, so it stays true until NextWeaponBtnOff clears it; the
// previous-weapon pair works the same way.
void InputControl::NextWeaponBtn() {
  selectNextPress = true;
}
void InputControl::NextWeaponBtnOff() {
  selectNextPress = false;
}
void InputControl::PrevWeaponBtn() {
  selectPrevPress = true;
}
void InputControl::PrevWeaponBtnOff() {
  selectPrevPress = false;
}
// Writes the axis directly, bypassing the dead zone and the button fields. The value holds until a
// matching up hook or the next full update, which assigns moveY afresh; the other pointer hooks
// follow the same rule.
void InputControl::ForwardPointerDown() {
  engine::debugLog("here");
  moveY = 1;
}
void InputControl::ForwardPointerUp() {
  moveY = 0;
}
void InputControl::BackWardPointerDown() {
  moveY = -1;
}
void InputControl::BackWardPointerUp() {
  moveY = 0;
}
void InputControl::RightPointerDown() {
  engine::debugLog("here");
  moveX = 1;
}
void InputControl::RightPointerUp() {
  moveX = 0;
}
void InputControl::LeftPointerDown() {
  moveX = -1;
}
void InputControl::LeftPointerUp() {
  moveX = 0;
}

// Copies the fields without consuming them, so repeated calls between polls and hooks return the
// same values. Only what is copied here reaches the caller through the snapshot; a newly added
// control needs a line here as well as one in update.
engine::FirstPersonInputState InputControl::readInput() const {
  engine::FirstPersonInputState s;
  s.moveX = moveX;
  s.moveY = moveY;
  s.lookX = lookX;
  s.lookY = lookY;
  s.fireHold = fireHold;
  s.firePress = firePress;
  s.zoomHold = zoomHold;
  s.reloadPress = reloadPress;
  s.selectNextPress = selectNextPress;
  s.selectPrevPress = selectPrevPress;
  s.jumpPress = jumpPress;
  s.crouchHold = crouchHold;
  return s;
}

void InputControl::describe(engine::TypeBuilder<InputControl>& t) {
  using C = InputControl;
  // Each string is paired by hand with its member, so a renamed member needs its string considered
  // separately. The private helpers, such as the pad states and filtered sticks, are not
  // registered.
  t.name("InputControl")
      .field("deadzone", &C::deadzone)
      .field("leftHold", &C::leftHold)
      .field("rightHold", &C::rightHold)
      .field("forwardHold", &C::forwardHold)
      .field("backHold", &C::backHold)
      .field("moveXButton", &C::moveXButton)
      .field("moveYButton", &C::moveYButton)
      .field("moveX", &C::moveX)
      .field("moveY", &C::moveY)
      .field("lookX", &C::lookX)
      .field("lookY", &C::lookY)
      .field("mouseWheel", &C::mouseWheel)
      .field("fireHold", &C::fireHold)
      .field("zoomHold", &C::zoomHold)
      .field("firePress", &C::firePress)
      .field("zoomPress", &C::zoomPress)
      .field("reloadPress", &C::reloadPress)
      .field("fireModePress", &C::fireModePress)
      .field("jumpPress", &C::jumpPress)
      .field("crouchHold", &C::crouchHold)
      .field("proneHold", &C::proneHold)
      .field("leanLeftHold", &C::leanLeftHold)
      .field("leanRightHold", &C::leanRightHold)
      .field("useHold", &C::useHold)
      .field("grenadeHold", &C::grenadeHold)
      .field("usePress", &C::usePress)
      .field("usePressUp", &C::usePressUp)
      .field("meleePress", &C::meleePress)
      .field("flashlightPress", &C::flashlightPress)
      .field("holsterPress", &C::holsterPress)
      .field("dropPress", &C::dropPress)
      .field("bulletTimePress", &C::bulletTimePress)
      .field("deadzonePress", &C::deadzonePress)
      .field("helpPress", &C::helpPress)
      .field("menuPress", &C::menuPress)
      .field("pausePress", &C::pausePress)
      .field("selectGrenPress", &C::selectGrenPress)
      .field("selectWeap1Press", &C::selectWeap1Press)
      .field("selectWeap2Press", &C::selectWeap2Press)
      .field("selectWeap3Press", &C::selectWeap3Press)
      .field("selectWeap4Press", &C::selectWeap4Press)
      .field("selectWeap5Press", &C::selectWeap5Press)
      .field("selectWeap6Press", &C::selectWeap6Press)
      .field("selectWeap7Press", &C::selectWeap7Press)
      .field("selectWeap8Press", &C::selectWeap8Press)
      .field("selectWeap9Press", &C::selectWeap9Press)
      .field("selectWeap0Press", &C::selectWeap0Press)
      .field("xboxDpadLeftHold", &C::xboxDpadLeftHold)
      .field("xboxDpadRightHold", &C::xboxDpadRightHold)
      .field("xboxDpadUpHold", &C::xboxDpadUpHold)
      .field("xboxDpadDownHold", &C::xboxDpadDownHold)
      .field("xboxDpadLeftPress", &C::xboxDpadLeftPress)
      .field("xboxDpadRightPress", &C::xboxDpadRightPress)
      .field("xboxDpadUpPress", &C::xboxDpadUpPress)
      .field("xboxDpadDownPress", &C::xboxDpadDownPress)
      .field("selectNextPress", &C::selectNextPress)
      .field("selectPrevPress", &C::selectPrevPress)
      .field("jumpHold", &C::jumpHold)
      .field("sprintHold", &C::sprintHold)
      .field("toggleCameraHold", &C::toggleCameraHold)
      .field("toggleCameraDown", &C::toggleCameraDown)
      .field("moveHold", &C::moveHold)
      .field("movePress", &C::movePress)
      .field("throwHold", &C::throwHold)
      .method("FirepressDown", &C::FirepressDown)
      .method("FirepressUp", &C::FirepressUp)
      .method("NextWeaponBtn", &C::NextWeaponBtn)
      .method("NextWeaponBtnOff", &C::NextWeaponBtnOff)
      .method("PrevWeaponBtn", &C::PrevWeaponBtn)
      .method("PrevWeaponBtnOff", &C::PrevWeaponBtnOff)
      .method("ForwardPointerDown", &C::ForwardPointerDown)
      .method("ForwardPointerUp", &C::ForwardPointerUp)
      .method("BackWardPointerDown", &C::BackWardPointerDown)
      .method("BackWardPointerUp", &C::BackWardPointerUp)
      .method("RightPointerDown", &C::RightPointerDown)
      .method("RightPointerUp", &C::RightPointerUp)
      .method("LeftPointerDown", &C::LeftPointerDown)
      .method("LeftPointerUp", &C::LeftPointerUp);
}

}  // namespace levelplay
