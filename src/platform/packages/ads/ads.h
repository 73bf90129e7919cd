#pragma once
// The two simulated ad services: video ads, and banners, interstitials and the rewarded video.

#include "platform/packages/ads/ad_types.h"
#include "platform/packages/ads/ads_module.h"
#include "platform/packages/ads/banner_view.h"
#include "platform/packages/ads/interstitial_ad.h"
#include "platform/packages/ads/mobile_ads.h"
#include "platform/packages/ads/reward_based_video_ad.h"
#include "platform/packages/ads/video_ads.h"
