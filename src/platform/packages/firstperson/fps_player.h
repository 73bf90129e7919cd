#pragma once
// The on-foot player: walks by its character controller, looks, zooms its view, keeps its
// health bar and drives its weapons, all from the input bridge on its own object.

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"
#include "platform/core/value_display.h"
#include "platform/packages/firstperson/first_person_input.h"
#include "platform/packages/firstperson/fps_weapon_switcher.h"

namespace engine {

class FpsPlayer : public Component {
 public:
  float walkSpeed = 4;         ///< metres per second at full deflection
  float lookSensitivity = 2;   ///< degrees per unit of look input
  float maxPitch = 80;         ///< degrees the view tilts up or down at most
  float gravity = 9.81f;       ///< metres per second squared
  float jumpSpeed = 4;         ///< upward metres per second when jumping from the ground
  float zoomFieldOfView = 20;  ///< the view camera's field of view while zoom is held
  float hitPoints = 100;
  float maxHitPoints = 100;     ///< what restart() restores
  Ref<ValueDisplay> healthBar;  ///< kept at hitPoints (the HUD's slider)
  ObjectRef view;               ///< child turned for pitch (the camera); aims the weapons
  Ref<FpsWeaponSwitcher> weaponSwitcher;

  void start() override;
  void update() override;

  /// Takes `amount` hit points (never below 0); at 0 the player dies and restarts.
  void applyDamage(float amount);
  /// True from death until restart(): the player ignores input and the bridge holds fire off.
  bool restarting() const { return restarting_; }
  /// Back to full health, out of the restarting state.
  void restart();

  static void describe(TypeBuilder<FpsPlayer>& t);

 private:
  const FirstPersonInput* input() const;
  void look(const FirstPersonInputState& in);
  void move(const FirstPersonInputState& in, float dt);
  void useWeapons(const FirstPersonInputState& in);
  void zoom(bool held);
  void showHealth();

  bool restarting_ = false;
  float pitch_ = 0;
  float verticalSpeed_ = 0;
  float shownHitPoints_ = 0;
  bool wasNext_ = false;
  bool wasPrev_ = false;
  bool wasReload_ = false;
  bool zoomed_ = false;
  float unzoomedFieldOfView_ = 0;
  bool warnedNoController_ = false;
};

}  // namespace engine
