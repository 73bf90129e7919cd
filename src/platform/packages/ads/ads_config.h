#pragma once
// What the simulated ad network answers, read from the "ads" settings.

#include "platform/packages/ads/ad_types.h"
#include "platform/services/settings.h"

namespace engine {

struct AdsConfig {
  bool fill = true;         // "ads.fill": loads and readiness find an ad
  double videoSeconds = 2;  // "ads.videoSeconds": unscaled seconds a video or rewarded ad plays
  // "ads.rewardType", "ads.rewardAmount": what a rewarded video watched to its end grants
  Reward reward{"reward", 1};

  /// Reads the "ads" settings; absent or mistyped values keep the defaults (seconds at least 0).
  static AdsConfig fromSettings(const Settings& settings);
};

}  // namespace engine
