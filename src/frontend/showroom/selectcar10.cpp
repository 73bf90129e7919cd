/*
 * Runs a showroom in which the index `i` picks a row of `kCars`, giving the stored key, price and
 * stats of the car on view. `next` and `back` move `i`, switch the models, set the lock from the
 * stored key and leave the stat bars and arrow buttons to the base class. `adbutton` buys the car
 * at `i`, and `carsno` in the GameManager receives the car index. `start` has to run before any of
 * them, because the moves count from the zeroes it puts in `i` and `a`.
 */
#include "frontend/showroom/selectcar10.h"

#include "frontend/showroom/GameManager.h"

namespace frontend {

using engine::Engine;

// Row 0 has a null key and must not reach a preference lookup: `back` handles index 0 apart,
// `next` arrives at 1 or higher, and `adbutton` turns away anything below 1.
const selectcar10::Car selectcar10::kCars[5] = {
    {nullptr, 0, {35, 30, 45}},           {CAR2_UNLOCKED, 5000, {40, 25, 50}},
    {CAR3_UNLOCKED, 8000, {55, 40, 65}},  {CAR4_UNLOCKED, 10000, {65, 50, 40}},
    {CAR5_UNLOCKED, 20000, {80, 75, 95}},
};

void selectcar10::start() {
  showStoredCoins();
  GameManager::instance().carsno = 0;
  // The reset stores 100 under `ONCE`, so later openings read a non-zero value and keep the bought
  // cars.
  if (Engine::current().prefs().getInt(ONCE) == 0) PERMENANT_VAR();
  unlockimg1->setActive(false);
  back1->setActive(false);
  i = 0;
  a = 0;
  Engine::current().classFields<Statics>().b = 0;
  lock_main->setActive(false);
  adbutt->setActive(false);
  setStats(kCars[0].stats);
  select1->setActive(true);
}

void selectcar10::showCar(int t) {
  showOnly(carmodel, t, "carmodel");
  showOnly(carmodel2, t, "carmodel2");
}

void selectcar10::showOnly(const std::vector<engine::ObjectRef>& models, int t, const char* name) {
  // Leaving before the loop keeps the present model on screen when the list has no element t; the
  // loop would otherwise switch all of them off.
  if (!entry(models, t, name)) return;
  for (std::size_t k = 0; k < models.size(); ++k)
    if (engine::GameObject* o = models[k].get()) o->setActive(static_cast<int>(k) == t);
}

void selectcar10::showUnlocked() {
  unlockimg1->setActive(false);
  unlock_show();
}

void selectcar10::showLocked(int t) {
  unlockimg1->setActive(true);
  Price->text = std::to_string(kCars[t].price);
  lock_show();
}

void selectcar10::next() {
  adimage->setActive(false);
  const int k = i;
  // `i` moves before the range test. From 4 it goes to 5 with nothing redrawn, and a `back` from
  // there returns it to 4, also without redrawing, so index and picture agree again.
  i = k + 1;
  if (k < 0 || k > 3) return;
  const int t = k + 1;
  showCar(t);
  GameManager::instance().carsno = t;
  if (Engine::current().prefs().getInt(kCars[t].key) != 0)
    showUnlocked();
  else
    showLocked(t);
  arrivedByNext(t, kCars[t].stats);
}

void selectcar10::back() {
  adimage->setActive(false);
  i = i - 1;
  const int t = i;
  if (t < 0 || t > 3) return;
  showCar(t);
  // Car 1 is always owned and has no key, so it is settled before the lookup in the next branch.
  if (t == 0) {
    GameManager::instance().carsno = 0;
    showUnlocked();
  } else if (Engine::current().prefs().getInt(kCars[t].key) != 0) {
    GameManager::instance().carsno = t;
    showUnlocked();
  } else {
    showLocked(t);
  }
  arrivedByBack(t, kCars[t].stats);
}

void selectcar10::adbutton() {
  adimage->setActive(false);
  if (i < 1 || i > 4) return;
  const Car& car = kCars[i];
  auto& prefs = Engine::current().prefs();
  // An owned car must not be charged a second time.
  if (prefs.getInt(car.key) == 1) return;
  // The test reads the stored count, the same one `payFromStore` lowers. With 12000 coins and `i`
  // at 2, the price of 8000 passes and 4000 remain, both stored and in `coin`.
  if (prefs.getInt(keys::kCoin) < car.price) {
    needcoins->setActive(true);
    startStep(&selectcar10::needcoin, 2.0f);
    return;
  }
  unlockimg1->setActive(false);
  payFromStore(car.price);
  prefs.setInt(car.key, 1);
  GameManager::instance().carsno = i;
  play_ad();
}

void selectcar10::needcoin() {
  needcoins->setActive(false);
}

void selectcar10::giveReward() {
  addCoins(500);
}

// Pays nothing by itself: the probe adds the coins when a non-empty answer arrives, and otherwise
// shows `adimage` for 5 s.
void selectcar10::adButton1() {
  HasConnection();
}

// Here `i` is still the car being left, so 1 means a step to car 1 and 2 a step to car 2. The
// models are not switched.
void selectcar10::backxxx() {
  if (i == 1) {
    back1->setActive(false);
    next1->setActive(true);
  } else if (i == 2) {
    // Car 2's lock state as `back` shows it.
    if (Engine::current().prefs().getInt(CAR2_UNLOCKED) != 0)
      showUnlocked();
    else
      showLocked(1);
    next1->setActive(true);
  }
  if (a == 2) next1->setActive(true);
  // Has to come last, since the tests above need `i` before it is lowered. With `a` at 0 it
  // changes nothing.
  countBackWithoutMotion();
}

void selectcar10::PERMENANT_VAR() {
  resetFirstRun(ONCE, {CAR2_UNLOCKED, CAR3_UNLOCKED, CAR4_UNLOCKED, CAR5_UNLOCKED});
}

void selectcar10::lock_show() {
  lock_main->setActive(true);
  adbutt->setActive(true);
}

void selectcar10::describe(engine::TypeBuilder<selectcar10>& t) {
  t.name("selectcar10")
      .field("needcoins", &selectcar10::needcoins)
      .required()
      .field("Price", &selectcar10::Price)
      .required()
      .field("lock_main", &selectcar10::lock_main)
      .required()
      .field("select1", &selectcar10::select1)
      .required()
      .field("next1", &selectcar10::next1)
      .required()
      .field("back1", &selectcar10::back1)
      .required()
      .field("adbutt", &selectcar10::adbutt)
      .required()
      .field("carmodel", &selectcar10::carmodel)
      .required()
      .field("carmodel2", &selectcar10::carmodel2)
      .required()
      .field("camera", &selectcar10::camera)
      .field("coins", &selectcar10::coins)
      .required()
      .state("coin", &selectcar10::coin)
      .state("i", &selectcar10::i)
      .state("a", &selectcar10::a)
      .field("unlockimg1", &selectcar10::unlockimg1)
      .required()
      .classField("b", &Statics::b)
      .field("adimage", &selectcar10::adimage)
      .required()
      .field("speed1", &selectcar10::speed1)
      .required()
      .field("stering1", &selectcar10::stering1)
      .required()
      .field("break1is", &selectcar10::break1is)
      .required()
      .method("next", &selectcar10::next)
      .method("back", &selectcar10::back)
      .method("backxxx", &selectcar10::backxxx)
      .method("adbutton", &selectcar10::adbutton)
      .method("giveReward", &selectcar10::giveReward)
      .method("adButton1", &selectcar10::adButton1)
      .timedStep("needcoin", &selectcar10::needcoin);
  // Adds the scene loads and the delayed `wait` with which `adNotReady` hides its message.
  describeShared(t);
}

}  // namespace frontend
