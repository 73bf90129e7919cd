// The ad manager: one instance for the whole game, its identifiers from the settings, the
// nine hidden banner views, and the show operations with their fallbacks.

#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "frontend/ads/ADManager.h"
#include "frontend/support/frontend_rig.h"
#include "platform/packages/ads/ads_module.h"

namespace frontendtest {
namespace {

using engine::AdKind;
using frontend::ADManager;

// These three must equal the test units in the shipped settings, because the expected event texts
// are built from them.
constexpr const char* kTestBanner = "ca-app-pub-0000000000000000/1000000001";
constexpr const char* kTestInterstitial = "ca-app-pub-0000000000000000/1000000002";
constexpr const char* kTestRewarded = "ca-app-pub-0000000000000000/1000000003";

// The engine must have an ads module, since the pointer is dereferenced straight away.
engine::AdsModule& adsOf(testcommon::TestEngine& rig) {
  return *rig.engine().module<engine::AdsModule>();
}

/// A manager on a new object of an engine without a scene, started with `isTest`.
class ManagerRig : public testcommon::GameRig {
 public:
  explicit ManagerRig(bool isTest = true, const std::string& content = testcommon::shippedContent())
      : GameRig(content), manager(create("ADManager").addComponent<ADManager>()) {
    // The flag can be set after the component is added because the manager reads it only when it
    // starts, during the frame run next. Setting it after that frame would leave the choice of
    // units unchanged.
    manager.isTest = isTest;
    frames(1);
  }
  engine::AdsModule& ads() { return adsOf(*this); }
  /// The ad events from the `from`th on.
  std::vector<std::string> adsSince(std::size_t from) const {
    const std::vector<std::string> all = events("ad");
    // The start is clamped to the number of events, so asking from 40 when there are 38 gives an
    // empty list instead of an iterator past the end.
    return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
  }

  // Refers to a component in the rig's own world, so it is valid only as long as the rig. The base
  // class is built first, which is why the initialiser can already call create().
  ADManager& manager;
};

// The first three fields pick the set-up, and the strings are the identifiers its events must then
// carry.
struct Identifiers {
  const char* name;
  bool isTest;
  bool shippedSettings;
  std::string banner, interstitial, rewarded, gameId;
};

class ChosenIdentifiers : public ::testing::TestWithParam<Identifiers> {};

// The whole set-up, in order: each view is created, loaded and hidden before the next.
TEST_P(ChosenIdentifiers, EveryViewIsCreatedLoadedAndHiddenInTheTablesOrder) {
  const Identifiers& p = GetParam();
  ManagerRig rig(p.isTest, p.shippedSettings ? testcommon::shippedContent() : fixtureContent());
  // The list grows to 32 entries: this one, three for each of nine views, and four for the other
  // ad kinds. It is compared as a whole, so an extra, lost or swapped event fails the test.
  std::vector<std::string> expected = {"mobile initialize \"\""};
  // The order matters: the smart banner first, then the four small corners, then the four large
  // ones. Each pair is also the text that the service writes for the view.
  const std::pair<const char*, const char*> views[] = {
      {"top", "smart"},          {"top left", "320x50"},     {"top right", "320x50"},
      {"bottom left", "320x50"}, {"bottom right", "320x50"}, {"top left", "280x250"},
      {"top right", "280x250"},  {"bottom left", "280x250"}, {"bottom right", "280x250"}};
  for (const auto& [position, size] : views) {
    expected.push_back(fmt::format("banner create {} {} \"{}\"", position, size, p.banner));
    expected.push_back(fmt::format("banner load {} {}: filled", position, size));
    expected.push_back(fmt::format("banner hide {} {}", position, size));
  }
  expected.push_back(fmt::format("interstitial create \"{}\"", p.interstitial));
  expected.push_back(fmt::format("interstitial load \"{}\": filled", p.interstitial));
  expected.push_back(fmt::format("rewarded load \"{}\": filled", p.rewarded));
  // The event ends in "test" in all four cases, also when isTest is false. The flag selects the ad
  // units, but neither this mode nor the game identifier.
  expected.push_back(fmt::format("video initialize \"{}\" test", p.gameId));
  EXPECT_EQ(rig.events("ad"), expected);
  EXPECT_EQ(rig.ads().visibleBanners(), 0);
  EXPECT_EQ(rig.problems(), 0);
}

// Both values of isTest are crossed with both content folders. The name of each row becomes part
// of the test's name, so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Settings, ChosenIdentifiers,
    ::testing::Values(Identifiers{"test_units", true, true, kTestBanner, kTestInterstitial,
                                  kTestRewarded, "1234567"},
                      Identifiers{"live_units_are_empty", false, true, "", "", "", "1234567"},
                      Identifiers{"no_settings_test_units", true, false, "", "", "", ""},
                      Identifiers{"no_settings_live_units", false, false, "", "", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SingleInstance, ALevelsManagerRemovesItsObjectAndTheMenusViewsStay) {
  FrontendRig rig("main_scene");
  rig.frames(2);
  // Taken before the level loads, so that the object found afterwards can be shown to be the same
  // one and not a new one with the same name.
  const engine::ObjectRef first(&rig.obj("/ADManager"));
  ADManager& kept = rig.on<ADManager>("/ADManager");
  EXPECT_EQ(ADManager::Instance(), &kept);
  // A banner is left showing across the load; it can stay visible only if the first manager's
  // views survive.
  kept.ShowBannerTopLeft();
  ASSERT_EQ(adsOf(rig).visibleBanners(), 1);

  rig.engine().scenes().load(3);
  rig.frames(1);  // the level wakes at the end of this frame: its manager asks to go
  rig.frames(1);
  ASSERT_EQ(rig.engine().scenes().current(), "level");
  int managers = 0;
  // Each comparison adds 0 or 1, which makes the sum the number of root objects with that name.
  for (engine::GameObject* root : rig.world().roots()) managers += root->name() == "ADManager";
  EXPECT_EQ(managers, 1);
  EXPECT_EQ(rig.find("/ADManager"), first.get());
  EXPECT_EQ(ADManager::Instance(), &kept);
  // The banner service was set up once more, and nothing else was made or destroyed.
  EXPECT_EQ(rig.eventCount("ad", "mobile initialize \"\""), 2);
  // Nine is one set of views. A second manager that had gone through its whole set-up would have
  // made it 18.
  EXPECT_EQ(rig.eventCount("ad", "banner create"), 9);
  EXPECT_EQ(rig.eventCount("ad", "video initialize"), 1);
  EXPECT_EQ(rig.eventCount("ad", "banner destroy"), 0);
  EXPECT_EQ(adsOf(rig).visibleBanners(), 1);
  // Hiding through the kept manager shows that it still holds the view made before the load, not
  // just that the banner is still on screen.
  kept.HideBannerTopLeft();
  EXPECT_EQ(adsOf(rig).visibleBanners(), 0);
}

TEST(SingleInstance, AManagerWokenAfterTheHeldOneIsGoneTakesOver) {
  FrontendRig rig("main_scene");
  rig.frames(1);
  engine::GameObject& spare = rig.create("spare");
  // Switched off before the component is added, so that the second manager does not wake while the
  // first is still the instance. Waking it then would make it a duplicate, like the level's
  // manager above.
  spare.setActive(false);
  spare.addComponent<ADManager>();
  rig.world().destroyImmediate(rig.obj("/ADManager"));
  EXPECT_EQ(ADManager::Instance(), nullptr) << "an inactive manager is not among the loaded ones";
  spare.setActive(true);  // wakes as the instance
  EXPECT_EQ(ADManager::Instance(), spare.getComponent<ADManager>());
  // The new instance must also outlive scene loads, or the next load would leave the game without
  // a manager.
  EXPECT_TRUE(spare.keptAcrossLoads());
}

// The two method names are sent as messages, and the view text is matched against the event log.
struct BannerOp {
  const char* show;
  const char* hide;
  const char* view;  // as the service writes it
};

class BannerOps : public ::testing::TestWithParam<BannerOp> {};

TEST_P(BannerOps, ShowAndHideActOnTheirOwnView) {
  ManagerRig rig;
  engine::GameObject& o = rig.manager.gameObject();
  // Calling by name also checks that the method can be reached by a message: an Ok status means
  // the name was found.
  EXPECT_EQ(o.sendMessage(GetParam().show), engine::CallStatus::Ok);
  EXPECT_EQ(rig.ads().visibleBanners(), 1);
  EXPECT_EQ(rig.eventCount("ad", fmt::format("banner show {}", GetParam().view)), 1);
  EXPECT_EQ(o.sendMessage(GetParam().hide), engine::CallStatus::Ok);
  EXPECT_EQ(rig.ads().visibleBanners(), 0);
  // Two hides are expected: one from the set-up, which hides each view after loading it, and one
  // from the call above.
  EXPECT_EQ(rig.eventCount("ad", fmt::format("banner hide {}", GetParam().view)), 2);
}

// Every row must pair a show and a hide of the same view. The show method's name doubles as the
// test name, so no method may appear twice.
INSTANTIATE_TEST_SUITE_P(
    Views, BannerOps,
    ::testing::Values(
        BannerOp{"ShowBannerTopLeft", "HideBannerTopLeft", "top left 320x50"},
        BannerOp{"ShowBannerTopRight", "HideBannerTopRight", "top right 320x50"},
        BannerOp{"ShowBannerBottomLeft", "HideBannerBottomLeft", "bottom left 320x50"},
        BannerOp{"ShowBannerBottomRight", "HideBannerBottomRight", "bottom right 320x50"},
        BannerOp{"ShowBannerTopLeftLarge", "HideBannerTopLeftLarge", "top left 280x250"},
        BannerOp{"ShowBannerTopRightLarge", "HideBannerTopRightLarge", "top right 280x250"},
        BannerOp{"ShowBannerBottomLeftLarge", "HideBannerBottomLeftLarge", "bottom left 280x250"},
        BannerOp{"ShowBannerBottomRightLarge", "HideBannerBottomRightLarge",
                 "bottom right 280x250"},
        BannerOp{"ShowBannerSmart", "HideBannerSmart", "top smart"}),
    [](const auto& info) { return std::string(info.param.show); });

// One call by name, with the two ads it may find ready and the counts that must follow from it.
struct VideoMoment {
  const char* method;
  bool videoReady;
  bool interstitialLoaded;
  int videos, interstitials, interstitialLoads;  // shown, and loads asked for by the call
};

class VideoMoments : public ::testing::TestWithParam<VideoMoment> {};

TEST_P(VideoMoments, AVideoWhenOneIsReadyElseTheFallback) {
  const VideoMoment& p = GetParam();
  ManagerRig rig;
  rig.ads().force(AdKind::Video, p.videoReady);
  rig.ads().force(AdKind::Interstitial, p.interstitialLoaded);
  // The set-up has already asked for one interstitial, so the count is taken here and subtracted
  // below, leaving just the loads caused by the call.
  const int loadsBefore = rig.eventCount("ad", "interstitial load \"");
  EXPECT_EQ(rig.manager.gameObject().sendMessage(p.method), engine::CallStatus::Ok);
  // Long enough for an ad to play out, so that anything done when it closes is counted too.
  rig.seconds(3);
  EXPECT_EQ(rig.ads().shown(AdKind::Video), p.videos);
  EXPECT_EQ(rig.ads().shown(AdKind::Interstitial), p.interstitials);
  EXPECT_EQ(rig.eventCount("ad", "interstitial load \"") - loadsBefore, p.interstitialLoads);
  EXPECT_EQ(rig.ads().shown(AdKind::Rewarded), 0);
  EXPECT_FALSE(rig.engine().device().quitRequested()) << "Exit does not quit";
}

// GamePlay falls back to the interstitial and asks for a new one whether or not one was there to
// show. ShowInterstitial does the same and ignores a ready video. Exit and BackPress have no
// fallback: without a video they show nothing and load nothing.
INSTANTIATE_TEST_SUITE_P(Operations, VideoMoments,
                         ::testing::Values(VideoMoment{"GamePlay", true, true, 1, 0, 0},
                                           VideoMoment{"GamePlay", false, true, 0, 1, 1},
                                           VideoMoment{"GamePlay", false, false, 0, 0, 1},
                                           VideoMoment{"ShowInterstitial", true, true, 0, 1, 1},
                                           VideoMoment{"ShowInterstitial", true, false, 0, 0, 1},
                                           VideoMoment{"Exit", true, true, 1, 0, 0},
                                           VideoMoment{"Exit", false, true, 0, 0, 0},
                                           VideoMoment{"BackPress", true, true, 1, 0, 0},
                                           VideoMoment{"BackPress", false, true, 0, 0, 0}),
                         [](const auto& info) {
                           // Gives names such as GamePlay_videoReady_interstitialLoaded. The
                           // method alone would not do, since it repeats between rows and test
                           // names must be unique.
                           return fmt::format("{}_video{}_interstitial{}", info.param.method,
                                              info.param.videoReady ? "Ready" : "Unready",
                                              info.param.interstitialLoaded ? "Loaded" : "Missing");
                         });

// At most one of the three counts is 1 in each row: a video, else a rewarded ad, else a new load.
struct RewardedCase {
  const char* name;
  bool videoReady;
  bool rewardedLoaded;
  int videos, rewardeds, rewardedLoads;  // shown, and loads asked for by the call
};

class Rewarded : public ::testing::TestWithParam<RewardedCase> {};

TEST_P(Rewarded, TheVideoPlacementThenTheRewardedVideoThenANewLoadAndNothingIsGranted) {
  const RewardedCase& p = GetParam();
  ManagerRig rig;
  // A known balance, read again at the end to show that no path through ShowRewarded changes it.
  rig.prefs().setInt("coin", 5);
  rig.ads().force(AdKind::Video, p.videoReady);
  rig.ads().force(AdKind::Rewarded, p.rewardedLoaded);
  // Marks the end of the set-up events, so that adsSince(before) returns only what the call
  // produced.
  const std::size_t before = rig.events("ad").size();
  rig.manager.ShowRewarded();
  rig.seconds(3);  // any ad plays to its end
  EXPECT_EQ(rig.ads().shown(AdKind::Video), p.videos);
  EXPECT_EQ(rig.ads().shown(AdKind::Rewarded), p.rewardeds);
  // The one taken off is the load made during set-up. A rewarded ad that was shown is not replaced
  // here; only the case with nothing to show asks for a load.
  EXPECT_EQ(rig.eventCount("ad", "rewarded load \"") - 1, p.rewardedLoads);
  EXPECT_EQ(rig.ads().shown(AdKind::Interstitial), 0);
  if (p.videos) {
    EXPECT_EQ(rig.eventCount("ad", "video show rewardedVideo"), 1);
    EXPECT_EQ(rig.eventCount("ad", "video result rewardedVideo finished"), 1);
  }
  // The service reports a granted reward, yet the coins checked below stay at 5, so the manager
  // itself pays nothing out.
  if (p.rewardeds) {
    EXPECT_EQ(rig.eventCount("ad", "rewarded grants"), 1);
  }
  // The full trace of the last resort: the video is asked first, then the rewarded ad, and only
  // after both say no is a load sent.
  if (!p.videos && !p.rewardeds) {
    EXPECT_EQ(
        rig.adsSince(before),
        (std::vector<std::string>{"video ready rewardedVideo: no", "rewarded loaded: no",
                                  fmt::format("rewarded load \"{}\": filled", kTestRewarded)}));
  }
  EXPECT_EQ(rig.prefs().getInt("coin"), 5);
  EXPECT_EQ(rig.logCount("", engine::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, Rewarded,
                         ::testing::Values(RewardedCase{"video_placement", true, true, 1, 0, 0},
                                           RewardedCase{"rewarded_video", false, true, 0, 1, 0},
                                           RewardedCase{"neither_reloads", false, false, 0, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Interstitial, CallsAfterItIsDestroyedAreHarmless) {
  ManagerRig rig;
  rig.manager.DestroyInterstitial();
  // With a video ready GamePlay would never reach the destroyed interstitial, so the video is
  // forced away first.
  rig.ads().force(AdKind::Video, false);
  rig.manager.GamePlay();
  rig.manager.ShowInterstitial();
  rig.manager.DestroyInterstitial();
  rig.seconds(1);
  EXPECT_EQ(rig.ads().shown(AdKind::Interstitial), 0);
  EXPECT_EQ(rig.eventCount("ad", "interstitial create"), 1) << "nothing makes it again";
  // The late calls must be reported as problems, but not at error level, which the next check
  // rules out.
  EXPECT_GT(rig.problems("the interstitial was destroyed"), 0);
  EXPECT_EQ(rig.logCount("", engine::LogLevel::Error), 0);
  rig.manager.ShowBannerSmart();
  EXPECT_EQ(rig.ads().visibleBanners(), 1) << "the rest still works";
}

TEST(BadInput, WithoutIdentifiersEveryOperationStillWorks) {
  ManagerRig rig(true, fixtureContent());
  // The order counts. The nine shows come first so that all banners are visible together, the
  // hides follow the full-screen ads, and InitilizeBannerAds comes after the hides so that its new
  // views are the last ones made.
  const char* operations[] = {"ShowBannerTopLeft",
                              "ShowBannerTopRight",
                              "ShowBannerBottomLeft",
                              "ShowBannerBottomRight",
                              "ShowBannerTopLeftLarge",
                              "ShowBannerTopRightLarge",
                              "ShowBannerBottomLeftLarge",
                              "ShowBannerBottomRightLarge",
                              "ShowBannerSmart",
                              "GamePlay",
                              "Exit",
                              "BackPress",
                              "ShowRewarded",
                              "ShowInterstitial",
                              "RequestRewardBasedVideo",
                              "HideBannerTopLeft",
                              "HideBannerTopRight",
                              "HideBannerBottomLeft",
                              "HideBannerBottomRight",
                              "HideBannerTopLeftLarge",
                              "HideBannerTopRightLarge",
                              "HideBannerBottomLeftLarge",
                              "HideBannerBottomRightLarge",
                              "HideBannerSmart",
                              "InitilizeBannerAds",
                              "DestroyInterstitial"};
  for (const char* op : operations) {
    EXPECT_EQ(rig.manager.gameObject().sendMessage(op), engine::CallStatus::Ok) << op;
    // This is the ninth show and nothing has been hidden yet, so all nine views must be visible at
    // this point.
    if (std::string(op) == "ShowBannerSmart") {
      EXPECT_EQ(rig.ads().visibleBanners(), 9);
    }
    // Lets a full-screen ad finish before the next operation asks for another.
    rig.seconds(3);
  }
  EXPECT_EQ(rig.ads().visibleBanners(), 0);
  EXPECT_EQ(rig.ads().shown(AdKind::Video), 4) << "GamePlay, Exit, BackPress, ShowRewarded";
  EXPECT_EQ(rig.ads().shown(AdKind::Interstitial), 1) << "ShowInterstitial";
  // Nine views from the set-up and nine more from calling InitilizeBannerAds by name.
  EXPECT_EQ(rig.eventCount("ad", "banner create"), 18);
  EXPECT_EQ(rig.problems(), 0);
}

TEST(BadInput, ARewardHandlerThatThrowsIsLoggedAndTheGameGoesOn) {
  ManagerRig rig;
  // Registered on the shared ad service rather than on the manager, so the rig must exist first.
  // The handler stays in place for both rewarded ads below.
  engine::mobileAds().rewardBasedVideo().addRewardHandler(
      [](const engine::RewardBasedVideoAd&, const engine::Reward&) {
        throw std::runtime_error("no coins today");
      });
  // A ready video would be shown instead, and the throwing handler would never run.
  rig.ads().force(AdKind::Video, false);
  rig.manager.ShowRewarded();
  rig.seconds(3);
  EXPECT_EQ(rig.ads().shown(AdKind::Rewarded), 1);
  EXPECT_EQ(rig.logCount("rewarded reward handler threw: no coins today", engine::LogLevel::Error),
            1);
  // A shown rewarded ad is not loaded again by itself, so a new one is requested before the second
  // show. That show proves the exception did not leave the service stuck.
  rig.manager.RequestRewardBasedVideo();
  rig.manager.ShowRewarded();
  rig.seconds(3);
  EXPECT_EQ(rig.ads().shown(AdKind::Rewarded), 2);
  EXPECT_TRUE(rig.exists("/ADManager"));
}

}  // namespace
}  // namespace frontendtest
