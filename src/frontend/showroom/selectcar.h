#pragma once
// The car showroom: five cars in a row that slide in and out with spinning wheels while the
// camera glides along, coin prices bought strictly in order, paint, and the reward button.

#include <vector>

#include "frontend/showroom/showroom.h"
#include "platform/render/renderer.h"
#include "shared/pref_keys.h"

namespace frontend {

class selectcar : public Showroom {
 public:
  // Scene links.
  std::vector<engine::Ref<engine::Renderer>> CarRend;   // first painted renderer of each car
  std::vector<engine::Ref<engine::Renderer>> CarRend2;  // second one, painted only at opening
  std::vector<int> color;                               // set in the scene; nothing reads it
  std::vector<engine::ObjectRef> tyres1;
  std::vector<engine::ObjectRef> tyres2;
  std::vector<engine::ObjectRef> tyres3;
  std::vector<engine::ObjectRef> tyres4;
  std::vector<engine::ObjectRef> tyres5;
  engine::ObjectRef unlockimg1;
  engine::ObjectRef unlockimg2;
  engine::ObjectRef unlockimg3;
  engine::ObjectRef unlockimg4;

  void start() override;

  void next();
  void back();
  void backxxx();
  void adbutton();
  void giveReward();
  void adButton1();
  void greencolor();
  void redcolor();
  void bluecolor();
  void yellowcolor();

  void rotatetyre1();
  void rotatetyre2();
  void rotatetyre3();
  void rotatetyre4();
  void rotatetyre5();
  void rotatetyreback1();
  void rotatetyreback2();
  void rotatetyreback3();
  void rotatetyreback4();
  void rotatetyreback5();

  /// Class-wide fields.
  struct Statics {
    int b = 0;  // set to 0 at opening; read by nothing
  };

  static void describe(engine::TypeBuilder<selectcar>& t);

 private:
  static constexpr const char* CAR2_UNLOCKED = "CAR2_asd2";
  static constexpr const char* CAR3_UNLOCKED = "CAR3_1232";
  static constexpr const char* CAR4_UNLOCKED = "CAR4_1234";
  static constexpr const char* CAR5_UNLOCKED = "CAR4_123456";
  static constexpr const char* ONCE = keys::kOnce;

  /// The five cars by index.
  static const Car kCars[5];

  void PERMENANT_VAR();
  void lock_show();
  /// Shows car `k`'s lock image and hides the other three.
  void showOnlyLock(int k);
  void hideAllLocks();
  /// The lock image of car k (1 to 4: cars 2 to 5).
  engine::ObjectRef& unlockimg(int k);
  /// The slides of one step: `leaving` back in the row, `arriving` to the front, the camera
  /// along to the arriving car.
  void slide(int leaving, int arriving);
  /// Paints the shown car and stores the paint.
  void paintShown(int value);
  /// Turns elements 0 and 1 of a car's wheels by `turns` whole turns.
  void spinWheels(const std::vector<engine::ObjectRef>& tyres, const char* name, float turns);
};

}  // namespace frontend
