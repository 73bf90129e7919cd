#pragma once
// Small components that exercise the engine in its demo and tests: nothing of the game.

#include <cstdint>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"
#include "platform/packages/ads/banner_view.h"

namespace toys {

/// Turns its object about its own z axis at `speed` degrees per second of scaled time.
class Spinner : public engine::Component {
 public:
  float speed = 90;
  void update() override;
  static void describe(engine::TypeBuilder<Spinner>& t);
};

/// Counts finished timed steps; "tick" waits its seconds, then counts and logs.
class Ticker : public engine::Component {
 public:
  int ticks = 0;
  float startDelay = -1;  // below 0: no step at start
  void start() override;
  engine::Routine tick(float seconds);
  engine::Routine realtimeTick(float seconds);
  static void describe(engine::TypeBuilder<Ticker>& t);
};

/// Scene loads, preference writes and the time scale, for buttons and scripts.
class Switchboard : public engine::Component {
 public:
  std::string key = "toy";
  void loadByName(std::string name);
  void loadByIndex(int index);
  void store(int value);
  void setTimeScale(float scale);
  void keepMe();
  static void describe(engine::TypeBuilder<Switchboard>& t);
};

/// Calls the ad services for scripts and counts what comes back.
class AdWatcher : public engine::Component {
 public:
  int finished = 0;
  int skipped = 0;
  int failed = 0;
  int rewards = 0;
  void awake() override;
  void onDestroy() override;
  void initialize();
  void watchDefault();
  void watchPlacement(std::string placement);
  void watchRewarded();
  void showBanner();
  void hideBanner();
  static void describe(engine::TypeBuilder<AdWatcher>& t);

 private:
  std::uint64_t rewardHandler_ = 0;
  engine::BannerView banner_;
};

/// Registers the toy components.
void registerToys(engine::TypeRegistry& types);

}  // namespace toys
