/*
 * Declares a component that keeps the current input as public fields and hands a subset of them
 * out through readInput. Update refreshes most fields by polling, and the button hooks set a few
 * directly, so both write to shared state. Private members hold what must survive between polls,
 * such as the previous pad direction.
 */
#pragma once
// The on-foot input bridge: touch-control names read every frame into the fields the
// first-person package reads, plus hooks for the level's on-screen buttons.

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"
#include "platform/packages/firstperson/first_person_input.h"
#include "platform/packages/firstperson/fps_player.h"

namespace levelplay {

// Being both a component and a FirstPersonInput lets a consumer pull snapshots through the
// interface without knowing this class.
class InputControl : public engine::Component, public engine::FirstPersonInput {
 public:
  // Stick length below which input counts as zero; 1 or more silences both sticks.
  float deadzone = 0.25f;
  bool leftHold = false, rightHold = false, forwardHold = false, backHold = false;
  // Button-only share of the movement, -1, 0 or 1, kept apart from the stick's share.
  float moveXButton = 0, moveYButton = 0;
  // Combined movement, positive to the right and forward; it may exceed 1 in size.
  float moveX = 0, moveY = 0;
  float lookX = 0, lookY = 0;
  float mouseWheel = 0;
  // fireHold is shared: update and FirepressDown raise it, FirepressUp lowers it.
  bool fireHold = false, zoomHold = false;
  bool firePress = false, zoomPress = false, reloadPress = false, fireModePress = false;
  bool jumpPress = false;
  bool crouchHold = false, proneHold = false, leanLeftHold = false, leanRightHold = false;
  bool useHold = false, grenadeHold = false;
  bool usePress = false, usePressUp = false;
  bool meleePress = false, flashlightPress = false, holsterPress = false, dropPress = false;
  bool bulletTimePress = false, deadzonePress = false, helpPress = false, menuPress = false;
  bool pausePress = false, selectGrenPress = false;
  bool selectWeap1Press = false, selectWeap2Press = false, selectWeap3Press = false;
  bool selectWeap4Press = false, selectWeap5Press = false, selectWeap6Press = false;
  bool selectWeap7Press = false, selectWeap8Press = false, selectWeap9Press = false;
  bool selectWeap0Press = false;
  bool xboxDpadLeftHold = false, xboxDpadRightHold = false, xboxDpadUpHold = false,
       xboxDpadDownHold = false;
  bool xboxDpadLeftPress = false, xboxDpadRightPress = false, xboxDpadUpPress = false,
       xboxDpadDownPress = false;
  // Set and cleared only by the weapon button hooks, not by polling.
  bool selectNextPress = false, selectPrevPress = false;
  bool jumpHold = false, sprintHold = false, toggleCameraHold = false, toggleCameraDown = false;
  bool moveHold = false, movePress = false, throwHold = false;

  void start() override;
  void update() override;

  void FirepressDown();
  void FirepressUp();
  void NextWeaponBtn();
  void NextWeaponBtnOff();
  void PrevWeaponBtn();
  void PrevWeaponBtnOff();
  void ForwardPointerDown();
  void ForwardPointerUp();
  void BackWardPointerDown();
  void BackWardPointerUp();
  void RightPointerDown();
  void RightPointerUp();
  void LeftPointerDown();
  void LeftPointerUp();

  engine::FirstPersonInputState readInput() const override;

  static void describe(engine::TypeBuilder<InputControl>& t);

 private:
  float AccelerateInput(float v) const;
  engine::Vec2 applyDeadzone(engine::Vec2 v) const;
  // The references are outputs, except that the two states are also read as memory of the previous
  // call.
  void readPad(float axis, bool& lowHold, bool& highHold, bool& lowPress, bool& highPress,
               bool& lowState, bool& highState);

  engine::Ref<engine::FpsPlayer> player_;
  engine::Vec2 moveInput{0, 0};
  engine::Vec2 lookInput{0, 0};
  // Last seen pad direction, one flag per side, which limits a held direction to a single press.
  bool xbdpLstate = false, xbdpRstate = false, xbdpUstate = false, xbdpDstate = false;
};

}  // namespace levelplay
