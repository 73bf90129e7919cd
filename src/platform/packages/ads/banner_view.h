#pragma once
// A banner view of the banner service, owned by the component that creates it. A loaded view
// is on screen unless hidden; after destroy every call is logged and does nothing.

#include <string>

#include "platform/packages/ads/ad_types.h"

namespace engine {

class BannerView {
 public:
  /// No view: every call is logged and does nothing (assign a created view to use it).
  BannerView() = default;
  /// Creates a view for an ad unit (empty is accepted) of a size at a screen position.
  BannerView(std::string adUnitId, AdSize size, AdPosition position);
  /// Takes over the other view; the other is left as no view.
  BannerView(BannerView&& other) noexcept;
  /// Takes over the other view; this one leaves the screen first.
  BannerView& operator=(BannerView&& other) noexcept;
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;
  ~BannerView();

  /// Loads an ad; refused before the service is initialised, empty when the network has none.
  void loadAd(const AdRequest& request);
  /// Shows the view (it appears once loaded); refused before the service is initialised.
  void show();
  /// Hides the view.
  void hide();
  /// Destroys the view; later calls are logged and do nothing.
  void destroy();

  /// True once an ad was loaded into the view (and it is not destroyed).
  bool isLoaded() const { return live_ && loaded_; }
  /// The view's own shown or hidden state (shown until hidden).
  bool isShown() const { return live_ && shown_; }
  /// Loaded and shown: on screen.
  bool isVisible() const { return isLoaded() && isShown(); }
  /// True after destroy.
  bool isDestroyed() const { return destroyed_; }
  /// The ad unit it was created with.
  const std::string& adUnitId() const { return adUnitId_; }
  /// The size it was created with.
  AdSize size() const { return size_; }
  /// The position it was created with.
  AdPosition position() const { return position_; }
  /// Width on the current screen (the smart banner spans it).
  int widthInPixels() const;

 private:
  std::string describe() const;
  bool usable(const char* op);
  void sync();
  void release() noexcept;

  std::string adUnitId_;
  AdSize size_ = AdSize::banner();
  AdPosition position_ = AdPosition::Top;
  bool live_ = false;
  bool destroyed_ = false;
  bool loaded_ = false;
  bool shown_ = true;
  bool counted_ = false;  // counted among the service's visible banners
};

}  // namespace engine
