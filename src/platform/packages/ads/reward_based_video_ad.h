#pragma once
// A handle to the banner service's single shared rewarded video. It holds nothing, so a
// component may keep one as a field; every call goes to the current engine's service.

#include <cstdint>
#include <string>

#include "platform/packages/ads/ad_types.h"
#include "platform/packages/ads/rewarded_video.h"

namespace engine {

class RewardBasedVideoAd {
 public:
  /// The shared rewarded video (the same as mobileAds().rewardBasedVideo()).
  static RewardBasedVideoAd instance() { return {}; }

  /// Loads an ad for `adUnitId` (empty is accepted).
  void loadAd(const AdRequest& request, const std::string& adUnitId) const;
  /// Whether an ad is loaded and nothing plays.
  bool isLoaded() const;
  /// Plays the loaded ad; does nothing (but log) when none is loaded.
  void show() const;
  /// Subscribes to the reward event, raised once per show watched to its end; returns the
  /// id that unsubscribes.
  std::uint64_t addRewardHandler(RewardHandler handler) const;
  /// Unsubscribes; an unknown id is ignored.
  void removeRewardHandler(std::uint64_t id) const;
};

}  // namespace engine
