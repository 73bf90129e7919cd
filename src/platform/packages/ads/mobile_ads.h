#pragma once
// The banner and interstitial ad service, simulated. Banner views and interstitials are
// objects their owners keep (banner_view.h, interstitial_ad.h); the rewarded video is one
// shared object of this service, reached through RewardBasedVideoAd handles.

#include <string>

#include "platform/packages/ads/rewarded_video.h"

namespace engine {

class AdsModule;
class RewardBasedVideoAd;

class MobileAds {
 public:
  /// The service of the module `ads` (the module builds it).
  explicit MobileAds(AdsModule& ads) : ads_(ads), rewarded_(ads) {}
  MobileAds(const MobileAds&) = delete;
  MobileAds& operator=(const MobileAds&) = delete;

  /// Initialises the service; an empty application identifier is accepted, again is harmless.
  void initialize(const std::string& appId);
  /// True once initialised; loads and shows before that are refused.
  bool isInitialized() const { return initialized_; }
  /// The application identifier given last to initialize.
  const std::string& appId() const { return appId_; }

  /// A handle to the service's single shared rewarded video.
  RewardBasedVideoAd rewardBasedVideo();
  /// The shared rewarded video itself.
  RewardedVideo& rewarded() { return rewarded_; }

  /// Advances a playing rewarded video (the module calls it).
  void advance(double dt) { rewarded_.advance(dt); }

 private:
  AdsModule& ads_;
  bool initialized_ = false;
  std::string appId_;
  RewardedVideo rewarded_;
};

/// The banner and interstitial ad service of the current engine.
MobileAds& mobileAds();

}  // namespace engine
