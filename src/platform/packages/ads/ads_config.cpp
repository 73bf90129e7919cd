/*
 * Starts from the default answers and passes each default as the fallback for its setting.
 */
#include "platform/packages/ads/ads_config.h"

#include <algorithm>

namespace engine {

AdsConfig AdsConfig::fromSettings(const Settings& settings) {
  AdsConfig c;
  c.fill = settings.getBool("ads.fill", c.fill);
  // A negative length becomes 0; the reward amount has no such limit.
  c.videoSeconds = std::max(0.0, settings.getNumber("ads.videoSeconds", c.videoSeconds));
  c.reward.type = settings.getString("ads.rewardType", c.reward.type);
  c.reward.amount = settings.getNumber("ads.rewardAmount", c.reward.amount);
  return c;
}

}  // namespace engine
