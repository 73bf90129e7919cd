/*
 * Keeps one ad component alive across scene loads and drives banners, interstitials and rewarded
 * videos through two ad services. awake() settles which component is the instance, then start()
 * reads the identifiers from the settings before it creates the ads that need them. Banners are
 * loaded once and hidden, so their Show and Hide methods only switch visibility. Full-screen ads
 * are requested ahead and shown only when ready, with a fallback in GamePlay() and ShowRewarded().
 * Callbacks hold a handle rather than a plain pointer, because they can arrive after the component
 * is gone.
 */
#include "frontend/ads/ADManager.h"

namespace frontend {

namespace {

// The identifiers are settings (content/settings.json); the shipped ones are test values.
constexpr const char* kVideoGameId = "ads.gameId";           // the video service's game identifier
constexpr const char* kAppId = "ads.appId";                  // the banner service's application
constexpr const char* kTestBanner = "ads.testUnits.banner";  // the banner service's test units
constexpr const char* kTestInterstitial = "ads.testUnits.interstitial";
constexpr const char* kTestRewardedVideo = "ads.testUnits.rewardedVideo";

// The same placement must be used to ask for readiness and to show, or the check would say nothing
// about the video shown.
constexpr const char* kRewardedPlacement = "rewardedVideo";

/// A setting's text; a missing identifier is empty, which the ad services accept.
std::string setting(const char* key) {
  return engine::Engine::current().settings().getString(key);
}

// Held by the engine rather than in a static variable, so each engine has its own instance.
struct ClassFields {
  engine::Ref<ADManager> instance;
};

}  // namespace

// Returns the stored handle by reference, since Instance() and awake() assign through it.
engine::Ref<ADManager>& ADManager::_instance() {
  return engine::Engine::current().classFields<ClassFields>().instance;
}

// Finds the instance on demand, for callers that come before awake() has run. The first match
// among the world's roots wins and is remembered; with no match the result is null and the next
// call searches again.
ADManager* ADManager::Instance() {
  if (!_instance()) {
    for (engine::GameObject* root : engine::Engine::current().world().roots()) {
      ADManager* found = root->getComponentInChildren<ADManager>();
      if (!found) continue;
      _instance() = found;
      // Has to happen here: once the instance is set, awake() of this same component finds itself
      // registered and takes neither of its branches.
      found->gameObject().keepAcrossLoads();
      break;
    }
  }
  return _instance().get();
}

// The first component to arrive becomes the instance and survives scene loads; a later one gives
// way to it.
void ADManager::awake() {
  if (!_instance()) {
    _instance() = this;
    gameObject().keepAcrossLoads();
  } else if (_instance().get() != this) {
    // Removes the whole object, with whatever other components it carries, not just this one.
    gameObject().world().destroy(gameObject());
  }
  // Runs on every path above, and before start() creates banners from the service.
  engine::mobileAds().initialize(setting(kAppId));
}

void ADManager::start() {
  // Both branches overwrite the identifiers, so values placed in these fields beforehand have no
  // effect.
  if (isTest) {
    // One banner identifier serves all five fields; the views differ only in size and position.
    bannerSmart = bannerTL = bannerTR = bannerBL = bannerBR = setting(kTestBanner);
    interstitialID = setting(kTestInterstitial);
    rewardedVideoID = setting(kTestRewardedVideo);
  } else {
    bannerSmart = bannerTL = bannerTR = bannerBL = bannerBR = "";
    interstitialID = "";
    rewardedVideoID = "";
  }
  // The identifiers must be in place by now, because the two calls below pass them on to the
  // services.
  videoGameID = setting(kVideoGameId);
  InitilizeBannerAds();
  InitilizeVideoAds();
  rewardBasedVideo = engine::mobileAds().rewardBasedVideo();
  // The event outlives this component: it reaches it through a handle.
  const engine::Ref<ADManager> self(this);
  // The returned number is kept so that onDestroy() can take the handler off again.
  rewardSubscription_ = rewardBasedVideo.addRewardHandler(
      [self](const engine::RewardBasedVideoAd& sender, const engine::Reward& args) {
        // The handle gives null once the component is gone, and the reward event is then ignored.
        if (ADManager* m = self.get()) m->HandleRewardBasedVideoRewarded(sender, args);
      });
}

// Zero means no subscription, as for a component destroyed before its start(). Resetting it
// afterwards keeps a second call from removing the handler twice.
void ADManager::onDestroy() {
  if (rewardSubscription_ != 0) rewardBasedVideo.removeRewardHandler(rewardSubscription_);
  rewardSubscription_ = 0;
}

// Builds nine banner views from five identifiers, then the interstitial and the rewarded video. It
// can also be called by name through describe(); each call replaces the views and loads them anew.
void ADManager::InitilizeBannerAds() {
  // The size fields are read only here, so a later change shows only after this method runs again.
  const engine::AdSize large(largeBannerWidth, largeBannerHeight);
  const auto create = [](engine::BannerView& view, const std::string& id, engine::AdSize size,
                         engine::AdPosition position) {
    view = engine::BannerView(id, size, position);
    view.loadAd(engine::AdRequest::Builder().build());
    // Hidden straight after the request, so a banner stays off the screen until its Show method is
    // called.
    view.hide();
  };
  using engine::AdPosition;
  using engine::AdSize;
  create(bannerViewSmart, bannerSmart, AdSize::smartBanner(), AdPosition::Top);
  create(bannerViewTopLeft, bannerTL, AdSize::banner(), AdPosition::TopLeft);
  create(bannerViewTopRight, bannerTR, AdSize::banner(), AdPosition::TopRight);
  create(bannerViewBottomLeft, bannerBL, AdSize::banner(), AdPosition::BottomLeft);
  create(bannerViewBottomRight, bannerBR, AdSize::banner(), AdPosition::BottomRight);
  // The large views reuse the identifier of their corner but are separate objects, so each corner
  // has two banners that are switched independently.
  create(bannerViewTopLeftLarge, bannerTL, large, AdPosition::TopLeft);
  create(bannerViewTopRightLarge, bannerTR, large, AdPosition::TopRight);
  create(bannerViewBottomLeftLarge, bannerBL, large, AdPosition::BottomLeft);
  create(bannerViewBottomRightLarge, bannerBR, large, AdPosition::BottomRight);

  interstitial = engine::InterstitialAd(interstitialID);
  interstitial.loadAd(engine::AdRequest::Builder().build());
  // Must precede the request below, which loads through this member.
  rewardBasedVideo = engine::mobileAds().rewardBasedVideo();
  RequestRewardBasedVideo();
}

// Needs videoGameID, so start() sets that first.
void ADManager::InitilizeVideoAds() {
  // Always in test mode, whatever isTest holds.
  engine::videoAds().initialize(videoGameID, true);
}

// The identifier goes along with each request, unlike the interstitial, which receives its own at
// construction.
void ADManager::RequestRewardBasedVideo() {
  rewardBasedVideo.loadAd(engine::AdRequest::Builder().build(), rewardedVideoID);
}

// Loads the next ad into the existing interstitial, which keeps the identifier it was built with.
void ADManager::RequestInterstitial() {
  interstitial.loadAd(engine::AdRequest::Builder().build());
}

// A request with nothing set on its builder, the same as the other methods build in place.
engine::AdRequest ADManager::createAdRequest() {
  return engine::AdRequest::Builder().build();
}

// Each Show and Hide pair below acts on one view only; showing a banner hides no other.
void ADManager::ShowBannerTopLeft() {
  bannerViewTopLeft.show();
}
void ADManager::HideBannerTopLeft() {
  bannerViewTopLeft.hide();
}
void ADManager::ShowBannerTopRight() {
  bannerViewTopRight.show();
}
void ADManager::HideBannerTopRight() {
  bannerViewTopRight.hide();
}
void ADManager::ShowBannerBottomLeft() {
  bannerViewBottomLeft.show();
}
void ADManager::HideBannerBottomLeft() {
  bannerViewBottomLeft.hide();
}
void ADManager::ShowBannerBottomRight() {
  bannerViewBottomRight.show();
}
void ADManager::HideBannerBottomRight() {
  bannerViewBottomRight.hide();
}
// Acts on the large view alone: the normal banner in the same corner keeps its own state.
void ADManager::ShowBannerTopLeftLarge() {
  bannerViewTopLeftLarge.show();
}
void ADManager::HideBannerTopLeftLarge() {
  bannerViewTopLeftLarge.hide();
}
void ADManager::ShowBannerTopRightLarge() {
  bannerViewTopRightLarge.show();
}
void ADManager::HideBannerTopRightLarge() {
  bannerViewTopRightLarge.hide();
}
void ADManager::ShowBannerBottomLeftLarge() {
  bannerViewBottomLeftLarge.show();
}
void ADManager::HideBannerBottomLeftLarge() {
  bannerViewBottomLeftLarge.hide();
}
void ADManager::ShowBannerBottomRightLarge() {
  bannerViewBottomRightLarge.show();
}
void ADManager::HideBannerBottomRightLarge() {
  bannerViewBottomRightLarge.hide();
}
// The smart banner sits at the top on its own view, and showing it leaves the corner banners as
// they are.
void ADManager::ShowBannerSmart() {
  bannerViewSmart.show();
}
void ADManager::HideBannerSmart() {
  bannerViewSmart.hide();
}

// Requests the next ad whether or not one was shown. If none was loaded, this call displays
// nothing and the request prepares for a later one.
void ADManager::ShowInterstitial() {
  if (interstitial.isLoaded()) interstitial.show();
  RequestInterstitial();
}

void ADManager::DestroyInterstitial() {
  interstitial.destroy();
}

// Prefers a video and falls back to the interstitial. While a video is ready, the interstitial is
// neither shown nor requested again.
void ADManager::GamePlay() {
  if (engine::videoAds().isReady())
    engine::videoAds().show();
  else
    ShowInterstitial();
}

// Unlike GamePlay(), has no fallback: without a ready video nothing is shown.
void ADManager::Exit() {
  if (engine::videoAds().isReady()) engine::videoAds().show();
}

void ADManager::BackPress() {
  Exit();
}

// Tries the video service first, then the rewarded video of the banner service. The outcomes come
// back by different routes: the first through the callback given here, the second through the
// handler added in start().
void ADManager::ShowRewarded() {
  engine::VideoAds& video = engine::videoAds();
  if (video.isReady(kRewardedPlacement)) {
    const engine::Ref<ADManager> self(this);
    // The result arrives when the video ends, by which time the component may be gone; the handle
    // then gives null and the result is dropped.
    video.show(kRewardedPlacement, {[self](engine::ShowResult result) {
                 if (ADManager* m = self.get()) m->RewardedVideoEvent(result);
               }});
  } else if (rewardBasedVideo.isLoaded()) {
    rewardBasedVideo.show();
  } else {
    // Nothing is shown on this call; the request lets a later one find a loaded video.
    RequestRewardBasedVideo();
  }
}

void ADManager::HandleRewardBasedVideoRewarded(const engine::RewardBasedVideoAd&,
                                               const engine::Reward&) {}

void ADManager::RewardedVideoEvent(engine::ShowResult) {}

// Registers the members under fixed text names, so renaming a method in C++ leaves callers by name
// working only while its string stays the same. Only isTest is registered as a field; the
// identifiers and banner sizes are state.
void ADManager::describe(engine::TypeBuilder<ADManager>& t) {
  t.name("ADManager")
      .field("isTest", &ADManager::isTest)
      .state("bannerSmart", &ADManager::bannerSmart)
      .state("bannerTL", &ADManager::bannerTL)
      .state("bannerTR", &ADManager::bannerTR)
      .state("bannerBL", &ADManager::bannerBL)
      .state("bannerBR", &ADManager::bannerBR)
      .state("interstitialID", &ADManager::interstitialID)
      .state("rewardedVideoID", &ADManager::rewardedVideoID)
      .state("videoGameID", &ADManager::videoGameID)
      .state("largeBannerWidth", &ADManager::largeBannerWidth)
      .state("largeBannerHeight", &ADManager::largeBannerHeight)
      .method("InitilizeBannerAds", &ADManager::InitilizeBannerAds)
      .method("RequestRewardBasedVideo", &ADManager::RequestRewardBasedVideo)
      .method("ShowBannerTopLeft", &ADManager::ShowBannerTopLeft)
      .method("HideBannerTopLeft", &ADManager::HideBannerTopLeft)
      .method("ShowBannerTopRight", &ADManager::ShowBannerTopRight)
      .method("HideBannerTopRight", &ADManager::HideBannerTopRight)
      .method("ShowBannerBottomLeft", &ADManager::ShowBannerBottomLeft)
      .method("HideBannerBottomLeft", &ADManager::HideBannerBottomLeft)
      .method("ShowBannerBottomRight", &ADManager::ShowBannerBottomRight)
      .method("HideBannerBottomRight", &ADManager::HideBannerBottomRight)
      .method("ShowBannerTopLeftLarge", &ADManager::ShowBannerTopLeftLarge)
      .method("HideBannerTopLeftLarge", &ADManager::HideBannerTopLeftLarge)
      .method("ShowBannerTopRightLarge", &ADManager::ShowBannerTopRightLarge)
      .method("HideBannerTopRightLarge", &ADManager::HideBannerTopRightLarge)
      .method("ShowBannerBottomLeftLarge", &ADManager::ShowBannerBottomLeftLarge)
      .method("HideBannerBottomLeftLarge", &ADManager::HideBannerBottomLeftLarge)
      .method("ShowBannerBottomRightLarge", &ADManager::ShowBannerBottomRightLarge)
      .method("HideBannerBottomRightLarge", &ADManager::HideBannerBottomRightLarge)
      .method("ShowBannerSmart", &ADManager::ShowBannerSmart)
      .method("HideBannerSmart", &ADManager::HideBannerSmart)
      .method("ShowInterstitial", &ADManager::ShowInterstitial)
      .method("DestroyInterstitial", &ADManager::DestroyInterstitial)
      .method("GamePlay", &ADManager::GamePlay)
      .method("Exit", &ADManager::Exit)
      .method("BackPress", &ADManager::BackPress)
      .method("ShowRewarded", &ADManager::ShowRewarded);
}

}  // namespace frontend
