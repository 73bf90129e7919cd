#pragma once
// The game's single ad component: it sets up both ad services, keeps nine hidden banner
// views, an interstitial and the rewarded video, and offers scene buttons the operations that
// show them. Its first instance lives on across scene loads; later ones remove themselves.

#include <cstdint>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"
#include "platform/packages/ads/ads.h"

namespace frontend {

class ADManager : public engine::Component {
 public:
  bool isTest = false;

  void awake() override;
  void start() override;
  void onDestroy() override;

  /// The single instance; with none yet, the first loaded one becomes it and is kept.
  static ADManager* Instance();

  void InitilizeBannerAds();
  void RequestRewardBasedVideo();

  void ShowBannerTopLeft();
  void HideBannerTopLeft();
  void ShowBannerTopRight();
  void HideBannerTopRight();
  void ShowBannerBottomLeft();
  void HideBannerBottomLeft();
  void ShowBannerBottomRight();
  void HideBannerBottomRight();
  void ShowBannerTopLeftLarge();
  void HideBannerTopLeftLarge();
  void ShowBannerTopRightLarge();
  void HideBannerTopRightLarge();
  void ShowBannerBottomLeftLarge();
  void HideBannerBottomLeftLarge();
  void ShowBannerBottomRightLarge();
  void HideBannerBottomRightLarge();
  void ShowBannerSmart();
  void HideBannerSmart();

  void ShowInterstitial();
  void DestroyInterstitial();
  void GamePlay();
  void Exit();
  void BackPress();
  void ShowRewarded();

  /// The rewarded video's reward event; grants nothing.
  void HandleRewardBasedVideoRewarded(const engine::RewardBasedVideoAd& sender,
                                      const engine::Reward& args);

  static void describe(engine::TypeBuilder<ADManager>& t);

 private:
  /// The class-wide single instance, kept for the engine's life.
  static engine::Ref<ADManager>& _instance();

  void InitilizeVideoAds();
  void RequestInterstitial();
  engine::AdRequest createAdRequest();
  /// The result of the video service's rewarded placement; does nothing.
  void RewardedVideoEvent(engine::ShowResult result);

  engine::RewardBasedVideoAd rewardBasedVideo;
  engine::InterstitialAd interstitial;
  engine::BannerView bannerViewSmart;
  engine::BannerView bannerViewTopLeft;
  engine::BannerView bannerViewTopRight;
  engine::BannerView bannerViewBottomLeft;
  engine::BannerView bannerViewBottomRight;
  engine::BannerView bannerViewTopLeftLarge;
  engine::BannerView bannerViewTopRightLarge;
  engine::BannerView bannerViewBottomLeftLarge;
  engine::BannerView bannerViewBottomRightLarge;
  std::string bannerSmart;
  std::string bannerTL;
  std::string bannerTR;
  std::string bannerBL;
  std::string bannerBR;
  std::string interstitialID;
  std::string rewardedVideoID;
  std::string videoGameID;
  int largeBannerWidth = 280;
  int largeBannerHeight = 250;
  std::uint64_t rewardSubscription_ = 0;  // 0: not subscribed to the reward event
};

}  // namespace frontend
