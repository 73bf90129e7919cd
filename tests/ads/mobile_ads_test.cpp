/*
 * Checks interstitials, banner views and rewarded videos against the ad module, using its shown
 * counts, visible-banner count and recorded texts as evidence. Most tests start from a fixture
 * that has already initialised the service; the last one builds its own engine so that it can call
 * everything before that step. Rewarded tests advance frames by hand, because the reward arrives
 * only once the simulated video has run its length.
 */
#include <utility>
#include <vector>

#include "ads/support/ads_fixture.h"

namespace engine::testing {
namespace {

class MobileAdsTest : public AdsTest {
 protected:
  // The base constructor has already added the ad module by the time this runs, so the service has
  // a module to work with.
  MobileAdsTest() { mobileAds().initialize(""); }
  static AdRequest request() { return AdRequest::Builder().build(); }
};

TEST_F(MobileAdsTest, InterstitialIsUsedUpByAShowAndLoadedAgain) {
  InterstitialAd ad("");
  EXPECT_FALSE(ad.isLoaded());
  ad.loadAd(request());
  EXPECT_TRUE(ad.isLoaded());
  ad.show();
  EXPECT_FALSE(ad.isLoaded());
  // Nothing is loaded at this point, so the second show must leave the count at 1.
  ad.show();
  EXPECT_EQ(ads_.shown(AdKind::Interstitial), 1);
  ad.loadAd(request());
  ad.show();
  EXPECT_EQ(ads_.shown(AdKind::Interstitial), 2);
}

TEST_F(MobileAdsTest, InterstitialCallsAfterDestroyAreHarmlessAndLogged) {
  InterstitialAd ad("unit");
  ad.loadAd(request());
  ad.destroy();
  // From here on the calls hit a destroyed ad. The load, the isLoaded question, the show and the
  // second destroy produce the four warnings listed below, in that order.
  ad.loadAd(request());
  EXPECT_FALSE(ad.isLoaded());
  ad.show();
  ad.destroy();
  EXPECT_TRUE(ad.isDestroyed());
  EXPECT_EQ(ads_.shown(AdKind::Interstitial), 0);
  for (const char* text : {"interstitial load ignored: the interstitial was destroyed",
                           "interstitial loaded asked of nothing: the interstitial was destroyed",
                           "interstitial show ignored: the interstitial was destroyed",
                           "interstitial destroy ignored: the interstitial was destroyed"})
    EXPECT_TRUE(warned(text)) << text;
  // Not even a script's forced answer revives it.
  ads_.force(AdKind::Interstitial, true);
  EXPECT_FALSE(ad.isLoaded());
  // A default-constructed ad never had anything behind it, and it is reported with a different
  // warning from a destroyed one.
  InterstitialAd none;
  none.show();
  EXPECT_TRUE(warned("no interstitial was created"));
}

// Readiness has two sources: the outcome of the load, and an answer forced by a script, which wins
// while it is set.
TEST_F(MobileAdsTest, NoFillAndScriptAnswersDecideInterstitialReadiness) {
  setFill(false);
  InterstitialAd ad("");
  ad.loadAd(request());
  EXPECT_FALSE(ad.isLoaded());
  EXPECT_TRUE(recorded("interstitial load \"\": no fill"));
  // The forced yes makes the ad ready although its load found no fill, and the show that follows
  // counts as a real one.
  ads_.force(AdKind::Interstitial, true);
  EXPECT_TRUE(ad.isLoaded());
  ad.show();
  EXPECT_EQ(ads_.shown(AdKind::Interstitial), 1);
  // Now the reverse: the load can be filled, but the forced no hides it.
  ads_.force(AdKind::Interstitial, false);
  setFill(true);
  ad.loadAd(request());
  EXPECT_FALSE(ad.isLoaded());
  // Clearing the forced answer uncovers the load made meanwhile, so the ad is ready without
  // loading again.
  ads_.force(AdKind::Interstitial, std::nullopt);
  EXPECT_TRUE(ad.isLoaded());
}

// Two of the views share the bottom right corner on purpose: showing or destroying one must not
// change the other.
TEST_F(MobileAdsTest, BannerViewsKeepTheirOwnShownOrHiddenState) {
  BannerView smart("", AdSize::smartBanner(), AdPosition::Top);
  BannerView corner("", AdSize::banner(), AdPosition::BottomRight);
  BannerView large("", AdSize(280, 250), AdPosition::BottomRight);
  EXPECT_FALSE(smart.isVisible()) << "nothing on screen before a load";
  for (BannerView* v : {&smart, &corner, &large}) v->loadAd(request());
  EXPECT_EQ(ads_.visibleBanners(), 3) << "a loaded view is on screen unless hidden";
  for (BannerView* v : {&smart, &corner, &large}) v->hide();
  corner.show();
  EXPECT_FALSE(smart.isShown());
  EXPECT_TRUE(corner.isShown());
  EXPECT_FALSE(large.isShown());
  EXPECT_EQ(ads_.visibleBanners(), 1);
  // Showing a view that is already on screen must not count it twice.
  corner.show();
  EXPECT_EQ(ads_.visibleBanners(), 1);
  large.show();
  // With corner destroyed, its show is ignored, and the one banner still visible is large.
  corner.destroy();
  corner.show();
  EXPECT_FALSE(corner.isShown());
  EXPECT_TRUE(large.isVisible());
  EXPECT_EQ(ads_.visibleBanners(), 1);
  EXPECT_TRUE(warned("banner show ignored: the view was destroyed"));
  for (const char* text : {"banner create top smart \"\"", "banner load bottom right 280x250",
                           "banner hide top smart", "banner destroy bottom right 320x50"})
    EXPECT_TRUE(recorded(text)) << text;
}

// Follows a banner through moves: exactly one object owns the view at a time, and the view leaves
// the screen with its last owner.
TEST_F(MobileAdsTest, BannerViewsThatGoAwayLeaveTheScreen) {
  BannerView kept;
  {
    BannerView view("unit", AdSize::banner(), AdPosition::TopLeft);
    view.loadAd(request());
    // The moved-from view is destroyed at the end of this block. The banner must survive that,
    // since kept now owns it.
    kept = std::move(view);
    EXPECT_EQ(ads_.visibleBanners(), 1);
  }
  EXPECT_TRUE(kept.isVisible());
  EXPECT_EQ(kept.adUnitId(), "unit");
  EXPECT_EQ(ads_.visibleBanners(), 1);
  // Assigning over kept drops the loaded "unit" banner. The new one has not been loaded, so the
  // count falls to 0 rather than staying at 1.
  kept = BannerView("", AdSize::banner(), AdPosition::TopRight);
  EXPECT_EQ(ads_.visibleBanners(), 0);
  // The loaded banner is moved into a temporary scope and disappears with it. That leaves kept
  // empty, so its show is reported as if no view had been created.
  kept.loadAd(request());
  { BannerView gone(std::move(kept)); }
  EXPECT_EQ(ads_.visibleBanners(), 0);
  kept.show();
  EXPECT_TRUE(warned("banner show ignored: no banner view was created"));
}

// Only the width follows the screen: on 1920 x 1080 the smart banner is 1920 wide, the standard
// one stays at 320, and the smart height is still 50.
TEST_F(MobileAdsTest, SmartBannerSpansTheScreen) {
  engine_.device().setScreenSize(1920, 1080);
  EXPECT_EQ(BannerView("", AdSize::smartBanner(), AdPosition::Top).widthInPixels(), 1920);
  EXPECT_EQ(BannerView("", AdSize::banner(), AdPosition::Top).widthInPixels(), 320);
  EXPECT_EQ(AdSize::smartBanner().height(), 50);
}

// The subscribers tag their entries with 1 and 2, so got shows who was called, in which order and
// with what amount.
TEST_F(MobileAdsTest, RewardReachesEverySubscriberOncePerFinishedShow) {
  std::vector<std::pair<int, double>> got;
  const auto rewarded = RewardBasedVideoAd::instance();
  ads_.setConfig({.videoSeconds = 1.5, .reward = {"coins", 10}});
  const auto first = rewarded.addRewardHandler(
      [&](const RewardBasedVideoAd&, const Reward& r) { got.emplace_back(1, r.amount); });
  const auto second = rewarded.addRewardHandler(
      [&](const RewardBasedVideoAd&, const Reward& r) { got.emplace_back(2, r.amount); });
  rewarded.loadAd(request(), "");
  ASSERT_TRUE(rewarded.isLoaded());
  rewarded.show();
  EXPECT_FALSE(rewarded.isLoaded()) << "used up while it plays";
  // The 1.5 s video lasts 90 frames, so after 89 no reward may have arrived. The 200 further
  // frames also show that it is not paid a second time.
  rig_.frames(89);
  EXPECT_TRUE(got.empty());
  rig_.frames(200);
  EXPECT_EQ(got, (std::vector<std::pair<int, double>>{{1, 10}, {2, 10}}));
  // The earlier show used up the load, so this one does nothing and got stays at two entries.
  rewarded.show();
  rig_.frames(100);
  EXPECT_EQ(got.size(), 2u) << "a show needs a new load";

  rewarded.removeRewardHandler(first);
  // The second handler is still subscribed here, so an unchanged size proves that the skipped
  // result itself withholds the reward.
  ads_.setResult(ShowResult::Skipped);
  rewarded.loadAd(request(), "");
  rewarded.show();
  rig_.frames(100);
  EXPECT_EQ(got.size(), 2u) << "a skipped ad grants nothing";
  ads_.setResult(ShowResult::Finished);
  rewarded.loadAd(request(), "");
  rewarded.show();
  rig_.frames(100);
  EXPECT_EQ(got.back(), std::make_pair(2, 10.0));
  EXPECT_EQ(got.size(), 3u);
  // Two finished shows and one skipped show make 3; the attempt without a load is not counted.
  EXPECT_EQ(ads_.shown(AdKind::Rewarded), 3);
  // The handler holds a reference to the local got, so it must not stay subscribed once the test
  // ends.
  rewarded.removeRewardHandler(second);
}

TEST_F(MobileAdsTest, HandlerMayUnsubscribeTheOtherDuringTheEvent) {
  const auto rewarded = RewardBasedVideoAd::instance();
  int calls = 0;
  std::uint64_t later = 0;
  // The lambda captures later by reference because the second handler's id is not known yet. It is
  // filled in below, before the event fires.
  rewarded.addRewardHandler([&](const RewardBasedVideoAd& sender, const Reward&) {
    ++calls;
    sender.removeRewardHandler(later);
  });
  later = rewarded.addRewardHandler([&](const RewardBasedVideoAd&, const Reward&) { ++calls; });
  rewarded.loadAd(request(), "");
  rewarded.show();
  rig_.frames(100);
  // The first handler runs and removes the second before its turn comes, so a removal takes effect
  // within the event being delivered.
  EXPECT_EQ(calls, 1);
}

// Uses a plain TEST because the MobileAdsTest constructor would already have initialised the
// service.
TEST(MobileAdsUninitialisedTest, LoadsAndShowsBeforeInitialiseDoNothing) {
  Engine engine;
  AdsModule& ads = engine.addModule(std::make_unique<AdsModule>(engine, AdsConfig{}));
  const AdRequest request = AdRequest::Builder().build();
  BannerView banner("", AdSize::banner(), AdPosition::TopLeft);
  banner.loadAd(request);
  banner.show();
  InterstitialAd interstitial("");
  interstitial.loadAd(request);
  interstitial.show();
  const auto rewarded = RewardBasedVideoAd::instance();
  rewarded.loadAd(request, "");
  rewarded.show();
  EXPECT_FALSE(banner.isLoaded());
  EXPECT_FALSE(interstitial.isLoaded());
  EXPECT_FALSE(rewarded.isLoaded());
  EXPECT_EQ(ads.visibleBanners(), 0);
  EXPECT_EQ(ads.shown(AdKind::Interstitial) + ads.shown(AdKind::Rewarded), 0);
  // A script's forced answers do not stand in for the set-up either.
  ads.force(AdKind::Interstitial, true);
  ads.force(AdKind::Rewarded, true);
  EXPECT_FALSE(interstitial.isLoaded());
  EXPECT_FALSE(rewarded.isLoaded());
  // Repeats the shows under forced readiness: a yes from the script must not get past the missing
  // initialisation.
  interstitial.show();
  rewarded.show();
  EXPECT_EQ(ads.shown(AdKind::Interstitial) + ads.shown(AdKind::Rewarded), 0);
  EXPECT_TRUE(engine.log().contains("banner show ignored: the banner service is not initialised"));
  EXPECT_TRUE(
      engine.log().contains("rewarded load ignored: the banner service is not initialised"));
  mobileAds().initialize("app");
  EXPECT_TRUE(mobileAds().isInitialized());
  EXPECT_EQ(mobileAds().appId(), "app");
}

}  // namespace
}  // namespace engine::testing
