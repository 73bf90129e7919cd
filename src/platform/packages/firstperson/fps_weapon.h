#pragma once
// One first-person weapon: owned flag, magazine and reserve, and the projectile it launches.

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace engine {

class FpsWeapon : public Component {
 public:
  bool haveWeapon = false;  ///< owned: the switcher only puts owned weapons in hand
  int ammo = 30;            ///< bullets in reserve
  int bulletsLeft = 10;     ///< bullets in the magazine
  int bulletsPerClip = 10;  ///< magazine size
  float fireRate = 0.2f;    ///< seconds between shots while the trigger is held
  TemplateRef projectile;   ///< copied for every shot
  float projectileSpeed = 60;
  ObjectRef muzzle;  ///< where shots leave; unset: the weapon's own position
  ObjectRef view;    ///< whose forward aims a plain fire(); unset: the weapon's own

  /// One shot along `view` (or the weapon's forward); false with an empty magazine.
  bool fire();
  /// One shot along `aim`'s forward, from the muzzle; false with an empty magazine.
  bool fireFrom(const Transform& aim);
  /// Trigger held this frame: fires when `fireRate` has passed since the last shot, and
  /// refills an empty magazine instead of firing. True when a shot left.
  bool pullTrigger(const Transform* aim);
  /// Moves reserve bullets into the magazine up to `bulletsPerClip`; true when any moved.
  bool reload();
  /// Launched by the most recent shot (null before the first, or when it is gone).
  GameObject* lastProjectile() const { return lastProjectile_.get(); }

  static void describe(TypeBuilder<FpsWeapon>& t);

 private:
  bool launch(const Vec3& direction);

  double nextShotAt_ = 0;  // scaled game time
  ObjectRef lastProjectile_;
  bool warnedNoProjectile_ = false;
};

}  // namespace engine
