/*
 * Records the set-up of the service and hands out rewarded video handles.
 */
#include "platform/packages/ads/mobile_ads.h"

#include <fmt/format.h>

#include "platform/packages/ads/ads_module.h"
#include "platform/packages/ads/reward_based_video_ad.h"

namespace engine {

void MobileAds::initialize(const std::string& appId) {
  ads_.record(fmt::format("mobile initialize \"{}\"", appId));
  // Nothing resets this, so a repeated call only replaces the identifier.
  initialized_ = true;
  appId_ = appId;
}

RewardBasedVideoAd MobileAds::rewardBasedVideo() {
  return {};
}

}  // namespace engine
