/*
 * Forwards each call to the one rewarded video of the current engine's ad service. The handle
 * passes on no state of its own, so all handles act on the same ad and handlers. The lookup
 * happens on every call and throws std::logic_error when the ad module is not installed.
 */
#include "platform/packages/ads/reward_based_video_ad.h"

#include "platform/packages/ads/ads_module.h"

namespace engine {

void RewardBasedVideoAd::loadAd(const AdRequest& request, const std::string& adUnitId) const {
  mobileAds().rewarded().loadAd(request, adUnitId);
}

bool RewardBasedVideoAd::isLoaded() const {
  return mobileAds().rewarded().isLoaded();
}

void RewardBasedVideoAd::show() const {
  mobileAds().rewarded().show();
}

std::uint64_t RewardBasedVideoAd::addRewardHandler(RewardHandler handler) const {
  return mobileAds().rewarded().addRewardHandler(std::move(handler));
}

void RewardBasedVideoAd::removeRewardHandler(std::uint64_t id) const {
  mobileAds().rewarded().removeRewardHandler(id);
}

}  // namespace engine
