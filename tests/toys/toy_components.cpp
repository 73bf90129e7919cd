/*
 * Gives scenes and scripts small handles on engine services: rotation, timed waits, scene loads,
 * preferences, time scale and ads. Each component publishes its fields and calls by name in
 * describe(), and registerToys adds them all, with the UI and render toys, to the registry. Ad
 * results arrive later through callbacks that hold a checked reference to the watcher and raise
 * its counters. The reward callback lives from awake to onDestroy, while the banner is built in
 * initialize, which should run before the banner is shown or hidden.
 */
#include "toys/toy_components.h"

#include <fmt/format.h>

#include "platform/packages/ads/ads.h"
#include "toys/render_toys.h"
#include "toys/ui_toys.h"

namespace toys {

using engine::Engine;

void Spinner::update() {
  // Scaling by the frame time makes the turn independent of frame rate: at speed 90, a frame of
  // 0.02 s turns 1.8 degrees.
  transform().rotate(engine::Vec3(0, 0, speed * Engine::current().time().deltaTime()));
}

void Spinner::describe(engine::TypeBuilder<Spinner>& t) {
  t.name("Spinner").field("speed", &Spinner::speed);
}

void Ticker::start() {
  // A delay of 0 still starts a step; only negative values, such as the default, leave the ticker
  // idle.
  if (startDelay >= 0) startStep(&Ticker::tick, startDelay);
}

engine::Routine Ticker::tick(float seconds) {
  co_await engine::WaitSeconds{seconds};
  // Counted after the wait, so a step still waiting is not yet in `ticks`.
  ++ticks;
  engine::debugLog(fmt::format("tick {} on {}", ticks, gameObject().name()));
}

engine::Routine Ticker::realtimeTick(float seconds) {
  // Apart from the log text, the kind of wait is the only difference from tick(); both raise the
  // same counter.
  co_await engine::WaitRealtime{seconds};
  ++ticks;
  engine::debugLog(fmt::format("realtime tick {} on {}", ticks, gameObject().name()));
}

void Ticker::describe(engine::TypeBuilder<Ticker>& t) {
  t.name("Ticker")
      .field("startDelay", &Ticker::startDelay)
      .state("ticks", &Ticker::ticks)
      .timedStep("tick", &Ticker::tick)
      .timedStep("realtimeTick", &Ticker::realtimeTick);
}

void Switchboard::loadByName(std::string name) {
  Engine::current().scenes().load(name);
}
void Switchboard::loadByIndex(int index) {
  Engine::current().scenes().load(index);
}
void Switchboard::store(int value) {
  // The value goes under whatever `key` holds at the time of the call, so one component can write
  // several preferences in turn.
  Engine::current().prefs().setInt(key, value);
}
void Switchboard::setTimeScale(float scale) {
  Engine::current().time().setTimeScale(scale);
}
void Switchboard::keepMe() {
  gameObject().keepAcrossLoads();
}

void Switchboard::describe(engine::TypeBuilder<Switchboard>& t) {
  t.name("Switchboard")
      .field("key", &Switchboard::key)
      .method("loadByName", &Switchboard::loadByName)
      .method("loadByIndex", &Switchboard::loadByIndex)
      .method("store", &Switchboard::store)
      .method("setTimeScale", &Switchboard::setTimeScale)
      .method("keepMe", &Switchboard::keepMe);
}

void AdWatcher::awake() {
  // The handler captures a reference instead of `this`, so a reward that arrives once the watcher
  // is gone finds null and is ignored.
  engine::Ref<AdWatcher> self(this);
  rewardHandler_ = engine::RewardBasedVideoAd::instance().addRewardHandler(
      [self](const engine::RewardBasedVideoAd&, const engine::Reward&) {
        if (AdWatcher* w = self.get()) ++w->rewards;
      });
}

void AdWatcher::onDestroy() {
  // The module is looked up first, so that tearing down without an ads module does not go through
  // the service instance.
  if (engine::findAdsModule())
    engine::RewardBasedVideoAd::instance().removeRewardHandler(rewardHandler_);
}

void AdWatcher::initialize() {
  const auto& settings = Engine::current().settings();
  // Test mode is on unless the settings turn it off, so a missing entry gives test ads.
  engine::videoAds().initialize(settings.getString("ads.gameId"),
                                settings.getBool("ads.testMode", true));
  engine::mobileAds().initialize(settings.getString("ads.appId"));
  // Assigning here means that a second initialize() replaces the banner held so far.
  banner_ = engine::BannerView("", engine::AdSize::smartBanner(), engine::AdPosition::Top);
  banner_.loadAd(engine::AdRequest::Builder().build());
}

void AdWatcher::watchDefault() {
  // When no ad is ready nothing is shown. This path passes no callback, so it leaves the finished,
  // skipped and failed counts alone.
  if (engine::videoAds().isReady()) engine::videoAds().show();
}

void AdWatcher::watchPlacement(std::string placement) {
  engine::Ref<AdWatcher> self(this);
  // Readiness is not checked first; the outcome is learned from the callback, which raises the one
  // counter matching its result.
  engine::videoAds().show(placement, {[self](engine::ShowResult r) {
                            AdWatcher* w = self.get();
                            if (!w) return;
                            if (r == engine::ShowResult::Finished) ++w->finished;
                            if (r == engine::ShowResult::Skipped) ++w->skipped;
                            if (r == engine::ShowResult::Failed) ++w->failed;
                          }});
}

void AdWatcher::watchRewarded() {
  // A single call either shows or loads, never both: with nothing loaded, the first call requests
  // an ad and a later one shows it. Rewards are counted by the handler added in awake().
  const auto rewarded = engine::RewardBasedVideoAd::instance();
  if (rewarded.isLoaded())
    rewarded.show();
  else
    rewarded.loadAd(engine::AdRequest::Builder().build(), "");
}

void AdWatcher::showBanner() {
  banner_.show();
}
void AdWatcher::hideBanner() {
  banner_.hide();
}

void AdWatcher::describe(engine::TypeBuilder<AdWatcher>& t) {
  t.name("AdWatcher")
      .state("finished", &AdWatcher::finished)
      .state("skipped", &AdWatcher::skipped)
      .state("failed", &AdWatcher::failed)
      .state("rewards", &AdWatcher::rewards)
      .method("initialize", &AdWatcher::initialize)
      .method("watchDefault", &AdWatcher::watchDefault)
      .method("watchPlacement", &AdWatcher::watchPlacement)
      .method("watchRewarded", &AdWatcher::watchRewarded)
      .method("showBanner", &AdWatcher::showBanner)
      .method("hideBanner", &AdWatcher::hideBanner);
}

void registerToys(engine::TypeRegistry& types) {
  types.add<Spinner>();
  types.add<Ticker>();
  types.add<Switchboard>();
  registerUiToys(types);
  registerRenderToys(types);
  types.add<AdWatcher>();
}

}  // namespace toys
