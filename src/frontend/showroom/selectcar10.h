#pragma once
// The second showroom: pairs of car models switched on and off instead of slid, cars 2 to 5
// bought at higher prices in any order, the price of a car not bought, and a message for 2 s
// when the coins do not reach it. No paint, no wheels, no camera motion.

#include <vector>

#include "frontend/showroom/showroom.h"
#include "shared/pref_keys.h"

namespace frontend {

class selectcar10 : public Showroom {
 public:
  // Scene links.
  engine::ObjectRef needcoins;
  engine::Ref<engine::Text> Price;
  std::vector<engine::ObjectRef> carmodel2;  // shown and hidden together with `carmodel`
  engine::ObjectRef unlockimg1;              // the one lock image of cars 2 to 5

  void start() override;

  void next();
  void back();
  void backxxx();
  void adbutton();
  void giveReward();
  void adButton1();

  /// Class-wide fields.
  struct Statics {
    int b = 0;  // set to 0 at opening; read by nothing
  };

  static void describe(engine::TypeBuilder<selectcar10>& t);

 private:
  static constexpr const char* CAR2_UNLOCKED = "CAR2_a";
  static constexpr const char* CAR3_UNLOCKED = "CAR3_1";
  static constexpr const char* CAR4_UNLOCKED = "CAR4_12";
  static constexpr const char* CAR5_UNLOCKED = "CAR4_123";
  static constexpr const char* ONCE = keys::kOnce;

  /// The five cars by index.
  static const Car kCars[5];

  void PERMENANT_VAR();
  void lock_show();
  void needcoin();
  /// Shows the model pair of car t and hides the others.
  void showCar(int t);
  void showOnly(const std::vector<engine::ObjectRef>& models, int t, const char* name);
  /// A bought car (or car 1): no lock.
  void showUnlocked();
  /// Car t not bought: the lock with its price.
  void showLocked(int t);
};

}  // namespace frontend
