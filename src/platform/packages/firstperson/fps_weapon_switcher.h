#pragma once
// Which weapon of the player's list is in hand: exactly the one whose object is active.

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"
#include "platform/packages/firstperson/fps_weapon.h"

namespace engine {

class FpsWeaponSwitcher : public Component {
 public:
  std::vector<ObjectRef> weaponOrder;  ///< the weapon objects, each with an FpsWeapon
  int firstWeapon = 0;     ///< index put in hand first; outside the list keeps the weapon in hand
  int currentWeapon = -1;  ///< index of the weapon in hand, -1 for none

  /// The first update settles the weapon in hand, after every start of the frame has run,
  /// so set-up code may write `firstWeapon` and owned flags before or after this start.
  void update() override;

  /// Puts the next owned weapon in hand, wrapping; false when there is no other.
  bool selectNext();
  /// Puts the previous owned weapon in hand, wrapping; false when there is no other.
  bool selectPrevious();
  /// Puts weapon `index` in hand when it is owned; false (nothing changed) otherwise.
  bool selectWeapon(int index);
  /// The weapon in hand, or null.
  FpsWeapon* heldWeapon();

  static void describe(TypeBuilder<FpsWeaponSwitcher>& t);

 private:
  void settle();
  bool step(int direction);
  bool selectFrom(int index);
  void putInHand(int index);
  void followActivation();
  bool owned(int index) const;
  bool inRange(int index) const {
    return index >= 0 && index < static_cast<int>(weaponOrder.size());
  }

  bool settled_ = false;
  int appliedFirstWeapon_ = 0;
};

}  // namespace engine
