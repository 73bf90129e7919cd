#pragma once
// What the two coin showrooms share: the buttons and messages they show and hide, the coin
// count and its text, the stat bars, the reward probe and the scene loads. Each showroom
// registers the fields and operations it has.

#include <vector>

#include "frontend/showroom/scene_arrays.h"
#include "platform/core/engine.h"
#include "platform/core/field_traits.h"
#include "platform/core/routine.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace frontend {

class Showroom : public engine::Component {
 public:
  // Scene links.
  engine::ObjectRef lock_main;
  engine::ObjectRef select1;
  engine::ObjectRef next1;
  engine::ObjectRef back1;
  engine::ObjectRef adbutt;
  std::vector<engine::ObjectRef> carmodel;
  engine::ObjectRef camera;
  engine::Ref<engine::Text> coins;
  engine::ObjectRef adimage;
  engine::Ref<engine::Slider> speed1;
  engine::Ref<engine::Slider> stering1;
  engine::Ref<engine::Slider> break1is;

  // State.
  int coin = 0;  // the coin count, cached from "coin" at opening
  int i = 0;     // the shown car
  int a = 0;     // steps from car 1 to car 2 since the opening

  void update() override;

  void nextlevel();
  void backlevel();
  void wait();

 protected:
  /// Speed, steering and brake of one car, as its stat bars show them.
  struct Stats {
    float speed;
    float steering;
    float brake;
  };
  /// One car of a showroom: its key (none for car 1), its price and its stats.
  struct Car {
    const char* key;
    int price;
    Stats stats;
  };

  /// The reward probe: one web request to the probe address; its success adds 500 coins.
  engine::Routine HasConnection();
  void adNotReady();
  void play_ad();
  void unlock_show();

  /// Reads "coin" into `coin` and shows it.
  void showStoredCoins();
  /// Adds `amount` to `coin`, saturating, and stores it.
  void addCoins(int amount);
  /// Takes `price` off the stored "coin" (which the buy tested), stores it and refreshes `coin`.
  void payFromStore(int price);
  /// The first-run reset: `once` = 100, then the four car keys = 0, in this order.
  static void resetFirstRun(const char* once, const char* const (&carKeys)[4]);
  void setStats(const Stats& stats);
  /// How `next` ends on car index t: its stats; `a` counts an arrival at car 2, which shows
  /// the back button; car 5 hides the next button.
  void arrivedByNext(int t, const Stats& stats);
  /// How `back` ends on car index t: its stats; next shown; back shown unless on car 1.
  void arrivedByBack(int t, const Stats& stats);
  /// The older back button's last step: while `a` is not 0, `i` counts one down (past 0 too);
  /// arriving at car 1 it hides the lock overlay and the buy button and shows select.
  void countBackWithoutMotion();

  /// Element k of the scene array `name`, or null, with a line in the log, when it has none.
  template <class T>
  const T* entry(const std::vector<T>& list, int k, const char* name) const {
    return entryOf(*this, list, k, name);
  }

  /// Registers the scene loads and `wait`, which both showrooms have alike.
  template <class T>
  static void describeShared(engine::TypeBuilder<T>& t);
};

template <class T>
void Showroom::describeShared(engine::TypeBuilder<T>& t) {
  t.method("nextlevel", &T::nextlevel)
      .method("backlevel", &T::backlevel)
      .delayedCall("wait", &T::wait);
}

}  // namespace frontend
