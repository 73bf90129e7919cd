/*
 * Runs a showroom of five cars that can be browsed, bought with coins and painted. `i` is the
 * shown car's index, and browsing, buying and painting all work on it. A step slides two cars and
 * the camera, then reads the arriving car's unlock key to decide between the lock display and the
 * select button. The slides call the wheel methods back by name as they start. Unlocks and paints
 * are kept in preferences, while the chosen car goes to GameManager's `carsno`.
 */
#include "frontend/showroom/selectcar.h"

#include "frontend/showroom/GameManager.h"
#include "frontend/showroom/car_row.h"
#include "frontend/showroom/paint.h"
#include "shared/tween_request.h"

namespace frontend {

using engine::Engine;

// Unlock key, price and stat values for each car index, so car 2 is row 1. Row 0 has no key
// because the first car is free: no code may look its key up, which is why `back` treats index 0
// apart and `adbutton` turns it away.
const selectcar::Car selectcar::kCars[5] = {
    {nullptr, 0, {40, 30, 35}},           {CAR2_UNLOCKED, 1000, {40, 50, 30}},
    {CAR3_UNLOCKED, 2000, {50, 60, 45}},  {CAR4_UNLOCKED, 3000, {65, 80, 70}},
    {CAR5_UNLOCKED, 4000, {90, 90, 100}},
};

void selectcar::start() {
  showStoredCoins();
  auto& prefs = Engine::current().prefs();
  // Car 5's stored paint is re-applied like the others'.
  for (int k = 0; k < 5; ++k) {
    const std::optional<engine::Color> colour = paintColour(prefs.getInt(paintKey(k)));
    // A stored number outside 1 to 4 gives no colour, and the car keeps the look it has in the
    // scene.
    if (!colour) continue;
    if (const auto* r = entry(CarRend, k, "CarRend")) paint(*r, *colour);
    if (const auto* r = entry(CarRend2, k, "CarRend2")) paint(*r, *colour);
  }
  GameManager::instance().carsno = 0;
  if (prefs.getInt(ONCE) == 0) PERMENANT_VAR();
  back1->setActive(false);
  // Index 0 goes with the rest of this setup: the first car chosen, no lock shown, and no way back
  // from it.
  i = 0;
  a = 0;
  Engine::current().classFields<Statics>().b = 0;
  lock_main->setActive(false);
  adbutt->setActive(false);
  setStats(kCars[0].stats);
  select1->setActive(true);
}

void selectcar::next() {
  adimage->setActive(false);
  const int k = i;
  i = k + 1;
  // Keeps the arriving index within 1 to 4, the range in which kCars has a key and kCameraZ an
  // entry.
  if (k < 0 || k > 3) return;
  const int t = k + 1;
  if (k == 0) engine::debugLog(" i is 1");
  if (k == 1) engine::debugLog(" i is 2");
  if (k == 2) engine::debugLog("tyre4");
  slide(k, t);
  // Any nonzero value counts as unlocked. `carsno` changes only in that case, so it keeps the last
  // unlocked car that was shown: stepping from car 1 to a locked car 2 leaves it at 0.
  if (Engine::current().prefs().getInt(kCars[t].key) != 0) {
    GameManager::instance().carsno = t;
    unlockimg(t)->setActive(false);
    unlock_show();
  } else {
    showOnlyLock(t);
    lock_show();
  }
  if (t == 1 || t == 3 || t == 4) engine::debugLog(std::to_string(i));
  arrivedByNext(t, kCars[t].stats);
}

// Mirrors `next`, but lowers `i` first, so the leaving car is t + 1. From index 3 to 2, car 4
// slides back and car 3 comes forward.
void selectcar::back() {
  adimage->setActive(false);
  i = i - 1;
  const int t = i;
  if (t < 0 || t > 3) return;
  slide(t + 1, t);
  // Must be tested before the key lookup below, since car 1 has a null key.
  if (t == 0) {
    GameManager::instance().carsno = 0;
    hideAllLocks();
    unlock_show();
  } else if (Engine::current().prefs().getInt(kCars[t].key) != 0) {
    GameManager::instance().carsno = t;
    hideAllLocks();
    unlock_show();
  } else {
    showOnlyLock(t);
    lock_show();
  }
  engine::debugLog(std::to_string(i));
  arrivedByBack(t, kCars[t].stats);
}

// Callback names use the car number, one above the index: going from 0 to 1 asks for
// "rotatetyreback1" on the leaving car and "rotatetyre2" on the arriving one. As they are tied to
// the start of the slide, the wheels wait out its delay too.
void selectcar::slide(int leaving, int arriving) {
  if (const auto* car = entry(carmodel, leaving, "carmodel"))
    tweens::moveTo(*car, slideRequest(kLeavingX, "rotatetyreback" + std::to_string(leaving + 1),
                                      &gameObject()));
  if (const auto* car = entry(carmodel, arriving, "carmodel"))
    tweens::moveTo(
        *car, slideRequest(kArrivingX, "rotatetyre" + std::to_string(arriving + 1), &gameObject()));
  tweens::moveTo(camera, glideRequest(kCameraZ[arriving]));
}

void selectcar::spinWheels(const std::vector<engine::ObjectRef>& tyres, const char* name,
                           float turns) {
  // Two wheels per car are turned; one absent from the list is passed over.
  for (int w = 0; w < 2; ++w)
    if (const auto* wheel = entry(tyres, w, name)) tweens::rotateBy(*wheel, spinRequest(turns));
}

// The ten methods from here on are the targets of the names built in `slide`. An arriving car's
// wheels make 4 turns one way, a leaving car's 2 turns the other.
void selectcar::rotatetyre1() {
  spinWheels(tyres1, "tyres1", 4.0f);
}
void selectcar::rotatetyre2() {
  spinWheels(tyres2, "tyres2", 4.0f);
}
void selectcar::rotatetyre3() {
  spinWheels(tyres3, "tyres3", 4.0f);
}
void selectcar::rotatetyre4() {
  spinWheels(tyres4, "tyres4", 4.0f);
}
void selectcar::rotatetyre5() {
  spinWheels(tyres5, "tyres5", 4.0f);
}
void selectcar::rotatetyreback1() {
  spinWheels(tyres1, "tyres1", -2.0f);
}
void selectcar::rotatetyreback2() {
  spinWheels(tyres2, "tyres2", -2.0f);
}
void selectcar::rotatetyreback3() {
  spinWheels(tyres3, "tyres3", -2.0f);
}
void selectcar::rotatetyreback4() {
  spinWheels(tyres4, "tyres4", -2.0f);
}
void selectcar::rotatetyreback5() {
  spinWheels(tyres5, "tyres5", -2.0f);
}

// Buys the shown car if each condition holds, and otherwise returns without a charge. The ad image
// is hidden in either case.
void selectcar::adbutton() {
  adimage->setActive(false);
  if (i < 1 || i > 4) return;
  const Car& car = kCars[i];
  if (i == 3 || i == 4) engine::debugLog("ok");
  auto& prefs = Engine::current().prefs();
  // Cars are bought in order: for index 3, the keys of indices 1 and 2 must both be 1.
  for (int earlier = 1; earlier < i; ++earlier)
    if (prefs.getInt(kCars[earlier].key) != 1) return;
  // Stops a second charge for a car already bought.
  if (prefs.getInt(car.key) == 1) return;
  // A balance equal to the price is enough: 1000 coins buy car 2.
  if (prefs.getInt(keys::kCoin) < car.price) return;
  unlockimg(i)->setActive(false);
  payFromStore(car.price);
  // Stores 1, which satisfies both the exact test used here and the nonzero test in `next` and
  // `back`.
  prefs.setInt(car.key, 1);
  play_ad();
}

// Goes through the same conditions as a purchase, price included.
void selectcar::giveReward() {
  adbutton();
}

void selectcar::adButton1() {
  engine::debugLog("ok2");
  HasConnection();
}

void selectcar::greencolor() {
  paintShown(1);
}
void selectcar::redcolor() {
  paintShown(2);
}
void selectcar::bluecolor() {
  paintShown(3);
}
void selectcar::yellowcolor() {
  paintShown(4);
}

// `value` must be 1 to 4, because the colour is dereferenced without a check; the four colour
// buttons keep to that.
void selectcar::paintShown(int value) {
  if (i < 0) return;
  const auto* renderer = entry(CarRend, i, "CarRend");
  // With no renderer entry for this car, nothing is stored either.
  if (!renderer) return;
  paint(*renderer, *paintColour(value));
  // Red on index 2 stores 2 under "color[2]", which `start` reads back to repaint car 3.
  Engine::current().prefs().setInt(paintKey(i), value);
}

// Adjusts buttons and locks without starting a slide. The tests use `i` as it stands on entry: at
// 2, the lock state shown is that of index 1. They therefore come before the call to
// countBackWithoutMotion.
void selectcar::backxxx() {
  if (i == 1) {
    back1->setActive(false);
    next1->setActive(true);
  } else if (i == 2) {
    // Car 2's lock state as `back` shows it.
    if (Engine::current().prefs().getInt(CAR2_UNLOCKED) != 0) {
      hideAllLocks();
      unlock_show();
    } else {
      showOnlyLock(1);
      lock_show();
    }
    next1->setActive(true);
  }
  if (a == 2) {
    engine::debugLog("aya");
    next1->setActive(true);
  }
  countBackWithoutMotion();
}

// Lists the unlock keys of cars 2 to 5; car 1 has none.
void selectcar::PERMENANT_VAR() {
  resetFirstRun(ONCE, {CAR2_UNLOCKED, CAR3_UNLOCKED, CAR4_UNLOCKED, CAR5_UNLOCKED});
}

// A locked car offers the lock and the ad button in place of select.
void selectcar::lock_show() {
  lock_main->setActive(true);
  adbutt->setActive(true);
  select1->setActive(false);
}

// Returns the member itself, not a copy. Any `k` outside 1 to 3 gives the fourth image, so callers
// must keep to 1 to 4; index 0 has no lock image.
engine::ObjectRef& selectcar::unlockimg(int k) {
  switch (k) {
    case 1:
      return unlockimg1;
    case 2:
      return unlockimg2;
    case 3:
      return unlockimg3;
    default:
      return unlockimg4;
  }
}

// Sets all four images, so the lock of the car just left goes off in the same pass: k = 2 leaves
// only unlockimg2 on.
void selectcar::showOnlyLock(int k) {
  for (int other = 1; other <= 4; ++other) unlockimg(other)->setActive(other == k);
}

void selectcar::hideAllLocks() {
  for (int k = 1; k <= 4; ++k) unlockimg(k)->setActive(false);
}

// The wheel methods must be registered under exactly the names that `slide` puts together, or the
// slides' callbacks would not find them. `b` is registered as a class field because it lives in
// Statics, not in the object.
void selectcar::describe(engine::TypeBuilder<selectcar>& t) {
  t.name("selectcar")
      .field("CarRend", &selectcar::CarRend)
      .required()
      .field("CarRend2", &selectcar::CarRend2)
      .required()
      .field("color", &selectcar::color)
      .field("tyres1", &selectcar::tyres1)
      .required()
      .field("tyres2", &selectcar::tyres2)
      .required()
      .field("tyres3", &selectcar::tyres3)
      .required()
      .field("tyres4", &selectcar::tyres4)
      .required()
      .field("tyres5", &selectcar::tyres5)
      .required()
      .field("lock_main", &selectcar::lock_main)
      .required()
      .field("select1", &selectcar::select1)
      .required()
      .field("next1", &selectcar::next1)
      .required()
      .field("back1", &selectcar::back1)
      .required()
      .field("adbutt", &selectcar::adbutt)
      .required()
      .field("carmodel", &selectcar::carmodel)
      .required()
      .field("camera", &selectcar::camera)
      .required()
      .field("coins", &selectcar::coins)
      .required()
      .state("coin", &selectcar::coin)
      .state("i", &selectcar::i)
      .state("a", &selectcar::a)
      .field("unlockimg1", &selectcar::unlockimg1)
      .required()
      .field("unlockimg2", &selectcar::unlockimg2)
      .required()
      .field("unlockimg3", &selectcar::unlockimg3)
      .required()
      .field("unlockimg4", &selectcar::unlockimg4)
      .required()
      .classField("b", &Statics::b)
      .field("adimage", &selectcar::adimage)
      .required()
      .field("speed1", &selectcar::speed1)
      .required()
      .field("stering1", &selectcar::stering1)
      .required()
      .field("break1is", &selectcar::break1is)
      .required()
      .method("next", &selectcar::next)
      .method("back", &selectcar::back)
      .method("backxxx", &selectcar::backxxx)
      .method("adbutton", &selectcar::adbutton)
      .method("giveReward", &selectcar::giveReward)
      .method("adButton1", &selectcar::adButton1)
      .method("greencolor", &selectcar::greencolor)
      .method("redcolor", &selectcar::redcolor)
      .method("bluecolor", &selectcar::bluecolor)
      .method("yellowcolor", &selectcar::yellowcolor)
      .method("rotatetyre1", &selectcar::rotatetyre1)
      .method("rotatetyre2", &selectcar::rotatetyre2)
      .method("rotatetyre3", &selectcar::rotatetyre3)
      .method("rotatetyre4", &selectcar::rotatetyre4)
      .method("rotatetyre5", &selectcar::rotatetyre5)
      .method("rotatetyreback1", &selectcar::rotatetyreback1)
      .method("rotatetyreback2", &selectcar::rotatetyreback2)
      .method("rotatetyreback3", &selectcar::rotatetyreback3)
      .method("rotatetyreback4", &selectcar::rotatetyreback4)
      .method("rotatetyreback5", &selectcar::rotatetyreback5);
  describeShared(t);
}

}  // namespace frontend
