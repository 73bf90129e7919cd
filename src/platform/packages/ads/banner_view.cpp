/*
 * Runs a banner view through create, load, show, hide and destroy, and keeps the module's count of
 * visible banners in step. Calls that act on the view first pass usable, which logs and refuses
 * them when there is no live view. Those that change visibility set their flags and then call
 * sync, which reports the difference to the module.
 */
#include "platform/packages/ads/banner_view.h"

#include <fmt/format.h>

#include "platform/core/engine.h"
#include "platform/packages/ads/ads_module.h"

namespace engine {

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : adUnitId_(std::move(adUnitId)), size_(size), position_(position), live_(true) {
  adsModule().record(fmt::format("banner create {} \"{}\"", describe(), adUnitId_));
}

BannerView::BannerView(BannerView&& other) noexcept
    : adUnitId_(std::move(other.adUnitId_)),
      size_(other.size_),
      position_(other.position_),
      live_(other.live_),
      destroyed_(other.destroyed_),
      loaded_(other.loaded_),
      shown_(other.shown_),
      counted_(other.counted_) {
  // The count now belongs to the new view. If counted_ stayed set here, the other's destructor
  // would subtract the same banner again.
  other.live_ = other.loaded_ = other.counted_ = false;
}

BannerView& BannerView::operator=(BannerView&& other) noexcept {
  if (this == &other) return *this;
  // Must run before counted_ is overwritten, or the banner this view had on screen would stay in
  // the count for good.
  release();
  adUnitId_ = std::move(other.adUnitId_);
  size_ = other.size_;
  position_ = other.position_;
  live_ = other.live_;
  destroyed_ = other.destroyed_;
  loaded_ = other.loaded_;
  shown_ = other.shown_;
  counted_ = other.counted_;
  other.live_ = other.loaded_ = other.counted_ = false;
  return *this;
}

BannerView::~BannerView() {
  release();
}

// Uses findAdsModule because adsModule throws when there is no module, and an exception leaving a
// noexcept function ends the program.
void BannerView::release() noexcept {
  // A view that goes away takes its banner off the screen.
  if (counted_)
    if (AdsModule* m = findAdsModule()) m->changeVisibleBanners(-1);
  counted_ = false;
}

std::string BannerView::describe() const {
  return fmt::format("{} {}", adPositionName(position_), size_.describe());
}

bool BannerView::usable(const char* op) {
  if (live_) return true;
  AdsModule& ads = adsModule();
  ads.record(fmt::format("banner {}", op));
  ads.warn(fmt::format("banner {} ignored: {}", op,
                       destroyed_ ? "the view was destroyed" : "no banner view was created"));
  return false;
}

// counted_ remembers what was last reported, so only changes are sent: a first filled load of a
// shown view adds 1, a second adds nothing, and a hide subtracts 1.
void BannerView::sync() {
  const bool visible = isVisible();
  if (visible == counted_) return;
  adsModule().changeVisibleBanners(visible ? 1 : -1);
  counted_ = visible;
}

void BannerView::loadAd(const AdRequest&) {
  if (!usable("load")) return;
  AdsModule& ads = adsModule();
  if (!ads.mobile().isInitialized()) {
    ads.record(fmt::format("banner load {}", describe()));
    ads.warn("banner load ignored: the banner service is not initialised");
    return;
  }
  // A view keeps the ad it has when a later load finds none.
  loaded_ = loaded_ || ads.config().fill;
  // Logs the answer to this load, not the view's state: a loaded view can report "no fill" and
  // stay loaded.
  ads.record(
      fmt::format("banner load {}: {}", describe(), ads.config().fill ? "filled" : "no fill"));
  // shown_ starts true, so the first filled load puts the banner on screen without a call to show.
  sync();
}

void BannerView::show() {
  if (!usable("show")) return;
  AdsModule& ads = adsModule();
  ads.record(fmt::format("banner show {}", describe()));
  if (!ads.mobile().isInitialized()) {
    ads.warn("banner show ignored: the banner service is not initialised");
    return;
  }
  // Before a load this only notes the wish; the banner appears when loadAd fills it.
  shown_ = true;
  sync();
}

void BannerView::hide() {
  if (!usable("hide")) return;
  adsModule().record(fmt::format("banner hide {}", describe()));
  shown_ = false;
  sync();
}

void BannerView::destroy() {
  if (!usable("destroy")) return;
  adsModule().record(fmt::format("banner destroy {}", describe()));
  live_ = false;
  destroyed_ = true;
  loaded_ = false;
  // Comes after the flags are cleared, so that isVisible is false and a counted banner is taken
  // off the count.
  sync();
}

int BannerView::widthInPixels() const {
  return size_.widthOn(Engine::current().device().screenWidth());
}

}  // namespace engine
