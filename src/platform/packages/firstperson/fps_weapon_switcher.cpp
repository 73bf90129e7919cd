/*
 * Keeps one weapon of an ordered list in hand by activating its object and deactivating the
 * others. The first update or the first selection or query, whichever comes first, settles the
 * starting weapon. After that each update applies a changed firstWeapon and then brings
 * currentWeapon in line with the objects' active flags, so outside code may also switch weapons by
 * showing and hiding them. Selection considers only owned weapons.
 */
#include "platform/packages/firstperson/fps_weapon_switcher.h"

namespace engine {

void FpsWeaponSwitcher::update() {
  if (!settled_) {
    settle();
  } else if (firstWeapon != appliedFirstWeapon_) {
    // Remembered even when out of range, so each change of firstWeapon is applied once and does
    // not override later selections.
    appliedFirstWeapon_ = firstWeapon;
    if (inRange(firstWeapon)) selectFrom(firstWeapon);
  }
  followActivation();
}

bool FpsWeaponSwitcher::selectNext() {
  settle();
  return step(1);
}

bool FpsWeaponSwitcher::selectPrevious() {
  settle();
  return step(-1);
}

bool FpsWeaponSwitcher::selectWeapon(int index) {
  settle();
  if (!owned(index)) return false;
  putInHand(index);
  return true;
}

FpsWeapon* FpsWeaponSwitcher::heldWeapon() {
  // The player may ask before this component's first update, so the starting weapon is settled
  // here as well.
  settle();
  if (!inRange(currentWeapon)) return nullptr;
  const GameObject* obj = weaponOrder[currentWeapon].get();
  return obj ? obj->getComponent<FpsWeapon>() : nullptr;
}

void FpsWeaponSwitcher::settle() {
  if (settled_) return;
  settled_ = true;
  appliedFirstWeapon_ = firstWeapon;
  // When firstWeapon is outside the list or no weapon is owned, whatever object is already active
  // counts as in hand.
  if (!inRange(firstWeapon) || !selectFrom(firstWeapon)) followActivation();
}

bool FpsWeaponSwitcher::step(int direction) {
  const int n = static_cast<int>(weaponOrder.size());
  if (n == 0) return false;
  // With nothing in hand, the search starts just outside the list: for 3 weapons, next begins at
  // -1 and tries 0 first, while previous begins at 3 and tries 2 first.
  const int base = inRange(currentWeapon) ? currentWeapon : (direction > 0 ? -1 : n);
  for (int i = 1; i <= n; ++i) {
    // The second modulo is needed because C++ keeps the sign: from 0 backwards in a list of 3, -1
    // % 3 is -1, and adding 3 gives 2.
    const int index = ((base + direction * i) % n + n) % n;
    if (!owned(index)) continue;
    // The last step comes back to the starting index, so meeting the held weapon means no other
    // one is owned.
    if (index == currentWeapon) return false;
    putInHand(index);
    return true;
  }
  return false;
}

// Tries the given index first, then the following ones with wrapping: from 2 in a list of 3 the
// order is 2, 0, 1. The index must already be in range.
bool FpsWeaponSwitcher::selectFrom(int index) {
  const int n = static_cast<int>(weaponOrder.size());
  for (int i = 0; i < n; ++i) {
    const int candidate = (index + i) % n;
    if (owned(candidate)) {
      putInHand(candidate);
      return true;
    }
  }
  return false;
}

// Expects an index within the list; the callers check range and ownership.
void FpsWeaponSwitcher::putInHand(int index) {
  // Others first, so at no moment are two weapons in hand.
  for (int i = 0; i < static_cast<int>(weaponOrder.size()); ++i)
    if (GameObject* obj = weaponOrder[i].get(); obj && i != index) obj->setActive(false);
  if (GameObject* obj = weaponOrder[index].get()) obj->setActive(true);
  currentWeapon = index;
}

void FpsWeaponSwitcher::followActivation() {
  // Whoever shows or hides weapon objects decides what is in hand; follow them.
  if (inRange(currentWeapon))
    if (const GameObject* obj = weaponOrder[currentWeapon].get(); obj && obj->activeSelf()) return;
  // The held object is gone or inactive, so the first active one in list order takes over, owned
  // or not. If none is active, -1 remains.
  currentWeapon = -1;
  for (int i = 0; i < static_cast<int>(weaponOrder.size()); ++i) {
    if (const GameObject* obj = weaponOrder[i].get(); obj && obj->activeSelf()) {
      currentWeapon = i;
      return;
    }
  }
}

// An index outside the list, an empty reference and an object without an FpsWeapon all count as
// not owned.
bool FpsWeaponSwitcher::owned(int index) const {
  if (!inRange(index)) return false;
  const GameObject* obj = weaponOrder[index].get();
  const FpsWeapon* weapon = obj ? obj->getComponent<FpsWeapon>() : nullptr;
  return weapon && weapon->haveWeapon;
}

void FpsWeaponSwitcher::describe(TypeBuilder<FpsWeaponSwitcher>& t) {
  t.name("FpsWeaponSwitcher")
      .field("weaponOrder", &FpsWeaponSwitcher::weaponOrder)
      .field("firstWeapon", &FpsWeaponSwitcher::firstWeapon)
      .state("currentWeapon", &FpsWeaponSwitcher::currentWeapon)
      .method("selectNext", &FpsWeaponSwitcher::selectNext)
      .method("selectPrevious", &FpsWeaponSwitcher::selectPrevious)
      .method("selectWeapon", &FpsWeaponSwitcher::selectWeapon);
}

}  // namespace engine
