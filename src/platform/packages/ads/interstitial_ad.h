#pragma once
// An interstitial of the banner service, owned by the component that creates it. A show uses
// the loaded ad up; after destroy every call is logged and does nothing.

#include <string>

#include "platform/packages/ads/ad_types.h"

namespace engine {

class InterstitialAd {
 public:
  /// No interstitial: every call is logged and does nothing.
  InterstitialAd() = default;
  /// Creates an interstitial for an ad unit (empty is accepted).
  explicit InterstitialAd(std::string adUnitId);
  /// Takes over the other interstitial; the other is left as none.
  InterstitialAd(InterstitialAd&& other) noexcept;
  /// Takes over the other interstitial; the other is left as none.
  InterstitialAd& operator=(InterstitialAd&& other) noexcept;
  InterstitialAd(const InterstitialAd&) = delete;
  InterstitialAd& operator=(const InterstitialAd&) = delete;

  /// Loads an ad; refused before the service is initialised, empty when the network has none.
  void loadAd(const AdRequest& request);
  /// Whether an ad is loaded (always no once destroyed).
  bool isLoaded() const;
  /// Shows the loaded ad and uses it up; does nothing (but log) when none is loaded.
  void show();
  /// Destroys the interstitial; later calls are logged and do nothing.
  void destroy();

  /// True after destroy.
  bool isDestroyed() const { return destroyed_; }
  /// The ad unit it was created with.
  const std::string& adUnitId() const { return adUnitId_; }

 private:
  const char* refusal() const;
  const char* gone() const;

  std::string adUnitId_;
  bool live_ = false;
  bool destroyed_ = false;
  bool loaded_ = false;
};

}  // namespace engine
