/*
 * Spends bullets from a magazine, refills it from a reserve and launches a projectile copy per
 * shot. The player's trigger goes through pullTrigger, which adds the rate limit and automatic
 * reload before using the same firing path as fire. A direct fire or fireFrom neither checks nor
 * moves the time of the next shot.
 */
#include "platform/packages/firstperson/fps_weapon.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/physics/rigidbody.h"

namespace engine {

bool FpsWeapon::fire() {
  const GameObject* aim = view.get();
  return fireFrom(aim ? aim->transform() : transform());
}

bool FpsWeapon::fireFrom(const Transform& aim) {
  if (bulletsLeft <= 0) return false;
  --bulletsLeft;
  return launch(aim.forward());
}

bool FpsWeapon::pullTrigger(const Transform* aim) {
  const double now = Engine::current().time().time();
  if (now < nextShotAt_) return false;
  if (bulletsLeft <= 0) {
    // An empty magazine reloads on the trigger, so a touch player is never stuck.
    if (reload()) nextShotAt_ = now + fireRate;
    return false;
  }
  nextShotAt_ = now + fireRate;
  return aim ? fireFrom(*aim) : fire();
}

bool FpsWeapon::reload() {
  // Limited by both the free space and the reserve: with 3 of 10 loaded and 5 in reserve, 5 move,
  // leaving 8 and 0. An overfull magazine gives a negative count and nothing moves.
  const int take = std::min(bulletsPerClip - bulletsLeft, ammo);
  if (take <= 0) return false;
  bulletsLeft += take;
  ammo -= take;
  return true;
}

bool FpsWeapon::launch(const Vec3& direction) {
  // The bullet is already spent here, so the shot counts as fired even when nothing can be
  // launched.
  if (projectile.name.empty()) {
    if (!warnedNoProjectile_) {
      Engine::current().log().warning(
          fmt::format("{}: field projectile is not set; shots launch nothing", describeSelf()));
      warnedNoProjectile_ = true;
    }
    return true;
  }
  const GameObject* from = muzzle.get();
  const Vec3 origin = from ? from->transform().position() : transform().position();
  GameObject* shot =
      Engine::current().scenes().instantiate(projectile, origin, lookRotation(direction));
  lastProjectile_ = shot;
  if (!shot) return true;
  // The body may sit on a child of the copy; without one, the copy simply gets no velocity.
  if (auto* body = shot->getComponentInChildren<Rigidbody>())
    body->setVelocity(direction * projectileSpeed);
  return true;
}

void FpsWeapon::describe(TypeBuilder<FpsWeapon>& t) {
  t.name("FpsWeapon")
      .field("haveWeapon", &FpsWeapon::haveWeapon)
      .field("ammo", &FpsWeapon::ammo)
      .field("bulletsLeft", &FpsWeapon::bulletsLeft)
      .field("bulletsPerClip", &FpsWeapon::bulletsPerClip)
      .field("fireRate", &FpsWeapon::fireRate)
      .field("projectile", &FpsWeapon::projectile)
      .field("projectileSpeed", &FpsWeapon::projectileSpeed)
      .field("muzzle", &FpsWeapon::muzzle)
      .field("view", &FpsWeapon::view)
      .method("fire", &FpsWeapon::fire)
      .method("reload", &FpsWeapon::reload);
}

}  // namespace engine
