/*
 * Runs an interstitial from creation through load and show to destroy, writing each step to the
 * timeline. A single check, refusal, decides both what isLoaded answers and whether show goes
 * ahead, so the two agree as long as the state does not change between them.
 */
#include "platform/packages/ads/interstitial_ad.h"

#include <fmt/format.h>

#include "platform/packages/ads/ads_module.h"

namespace engine {

InterstitialAd::InterstitialAd(std::string adUnitId) : adUnitId_(std::move(adUnitId)), live_(true) {
  adsModule().record(fmt::format("interstitial create \"{}\"", adUnitId_));
}

InterstitialAd::InterstitialAd(InterstitialAd&& other) noexcept
    : adUnitId_(std::move(other.adUnitId_)),
      live_(other.live_),
      destroyed_(other.destroyed_),
      loaded_(other.loaded_) {
  // destroyed_ is left alone on the source, so a moved-from object normally explains itself as
  // never created.
  other.live_ = other.loaded_ = false;
}

InterstitialAd& InterstitialAd::operator=(InterstitialAd&& other) noexcept {
  if (this == &other) return *this;
  adUnitId_ = std::move(other.adUnitId_);
  live_ = other.live_;
  destroyed_ = other.destroyed_;
  loaded_ = other.loaded_;
  other.live_ = other.loaded_ = false;
  return *this;
}

const char* InterstitialAd::gone() const {
  return destroyed_ ? "the interstitial was destroyed" : "no interstitial was created";
}

// Returns null when a show may go ahead, otherwise the reason for the log. The order matters: a
// missing object comes first, then the set-up, then a forced answer, and the object's own loaded_
// last. A forced false thus refuses even a loaded ad, and a forced true allows a show with none.
const char* InterstitialAd::refusal() const {
  if (!live_) return gone();
  AdsModule& ads = adsModule();
  // A script's forced answer stands in for the network, never for the set-up.
  if (!ads.mobile().isInitialized()) return "the banner service is not initialised";
  if (const auto forced = ads.forced(AdKind::Interstitial))
    return *forced ? nullptr : "no ad loaded";
  return loaded_ ? nullptr : "no ad loaded";
}

void InterstitialAd::loadAd(const AdRequest&) {
  AdsModule& ads = adsModule();
  if (!live_) {
    ads.record("interstitial load");
    ads.warn(fmt::format("interstitial load ignored: {}", gone()));
    return;
  }
  if (!ads.mobile().isInitialized()) {
    ads.record(fmt::format("interstitial load \"{}\"", adUnitId_));
    ads.warn("interstitial load ignored: the banner service is not initialised");
    return;
  }
  // A load without fill keeps an ad obtained earlier.
  loaded_ = loaded_ || ads.config().fill;
  ads.record(fmt::format("interstitial load \"{}\": {}", adUnitId_,
                         ads.config().fill ? "filled" : "no fill"));
}

bool InterstitialAd::isLoaded() const {
  AdsModule& ads = adsModule();
  const char* why = refusal();
  ads.record(fmt::format("interstitial loaded: {}", why ? "no" : "yes"));
  // Only a question to a missing object earns a warning; "no ad loaded" is an ordinary answer.
  if (!live_) ads.warn(fmt::format("interstitial loaded asked of nothing: {}", gone()));
  return why == nullptr;
}

void InterstitialAd::show() {
  AdsModule& ads = adsModule();
  ads.record("interstitial show");
  if (const char* why = refusal()) {
    ads.warn(fmt::format("interstitial show ignored: {}", why));
    return;
  }
  // Each show needs a new load, unless a forced true answer is in place. Nothing plays over time
  // here, so the show is counted at once.
  loaded_ = false;
  ads.countShown(AdKind::Interstitial);
}

void InterstitialAd::destroy() {
  AdsModule& ads = adsModule();
  ads.record("interstitial destroy");
  if (!live_) {
    ads.warn(fmt::format("interstitial destroy ignored: {}", gone()));
    return;
  }
  live_ = false;
  destroyed_ = true;
  loaded_ = false;
}

}  // namespace engine
