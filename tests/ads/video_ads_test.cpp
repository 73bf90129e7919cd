/*
 * Covers video ads from readiness through show to the result callback, plus the reading of the ad
 * settings. A show reports its outcome later, while frames advance, so the tests call show, step
 * an exact number of frames and then compare the collected results. Refused shows also answer
 * through the callback, with Failed, but they do not raise the shown count.
 */
#include <optional>
#include <stdexcept>
#include <vector>

#include "ads/support/ads_fixture.h"

namespace engine::testing {
namespace {

class VideoAdsTest : public AdsTest {
 protected:
  /// Shows `placement` with a callback that appends to results_.
  void showCounted(const std::string& placement) {
    videoAds().show(placement, {[this](ShowResult r) { results_.push_back(r); }});
  }
  // Results in order of arrival, which lets a test check both how often and in what sequence
  // callbacks ran.
  std::vector<ShowResult> results_;
};

TEST(VideoAdsReadinessTest, FollowsInitialisationFillAndScript) {
  struct Case {
    bool initialized;
    bool fill;
    std::optional<bool> forced;
    bool ready;
  };
  // Columns are initialised, fill, forced answer and expected readiness. A forced answer overrides
  // the fill either way, as in the fourth and fifth rows, but cannot replace initialisation, as in
  // the last.
  const Case cases[] = {
      {false, true, std::nullopt, false},
      {true, true, std::nullopt, true},
      {true, false, std::nullopt, false},
      {true, true, false, false},
      {true, false, true, true},
      // The script stands in for the network, not for the set-up.
      {false, true, true, false},
  };
  for (const Case& c : cases) {
    // A new engine for each row keeps initialisation and forced answers from leaking into the
    // next.
    Engine engine;
    AdsModule& ads = engine.addModule(std::make_unique<AdsModule>(engine, AdsConfig{}));
    ads.setConfig({.fill = c.fill});
    ads.force(AdKind::Video, c.forced);
    if (c.initialized) videoAds().initialize("", false);
    EXPECT_EQ(videoAds().isReady(), c.ready) << c.initialized << c.fill << c.forced.has_value();
    EXPECT_EQ(videoAds().isReady("rewardedVideo"), c.ready);
  }
}

// Two shows are refused, but only the first carries a callback, so exactly one Failed is expected
// even after 200 frames.
TEST_F(VideoAdsTest, UnreadyPlacementShowsNothingAndFailsItsCallbackOnce) {
  videoAds().initialize("1234567", true);
  ads_.force(AdKind::Video, false);
  EXPECT_FALSE(videoAds().isReady("rewardedVideo"));
  showCounted("rewardedVideo");
  videoAds().show();
  EXPECT_TRUE(results_.empty()) << "the callback never runs inside show";
  rig_.frames(200);
  EXPECT_EQ(results_, std::vector<ShowResult>{ShowResult::Failed});
  EXPECT_EQ(ads_.shown(AdKind::Video), 0);
  EXPECT_FALSE(videoAds().isShowing());
  EXPECT_TRUE(warned("video show rewardedVideo ignored: no ad ready"));
  EXPECT_TRUE(warned("video show default ignored: no ad ready"));
}

// An uninitialised show is still written to the timeline, and its callback still gets Failed; only
// the ad itself is missing.
TEST_F(VideoAdsTest, ShowWithoutInitialisationLogsAndDoesNothing) {
  videoAds().show();
  showCounted("");
  rig_.frames(120);
  EXPECT_FALSE(videoAds().isInitialized());
  EXPECT_EQ(ads_.shown(AdKind::Video), 0);
  EXPECT_TRUE(recorded("video show default"));
  EXPECT_TRUE(warned("not initialised"));
  EXPECT_EQ(results_, std::vector<ShowResult>{ShowResult::Failed});
}

TEST_F(VideoAdsTest, ResultArrivesOnceAfterTheDurationInUnscaledTime) {
  for (ShowResult outcome : {ShowResult::Finished, ShowResult::Skipped, ShowResult::Failed}) {
    results_.clear();
    ads_.setResult(outcome);
    // With game time stopped, the result can only arrive if the ad runs on unscaled time.
    engine_.time().setTimeScale(0);
    videoAds().initialize("1234567", true);
    showCounted("rewardedVideo");
    EXPECT_TRUE(videoAds().isShowing());
    EXPECT_FALSE(videoAds().isReady()) << "one ad at a time";
    rig_.frames(89);  // 1.5 s is 90 frames
    EXPECT_TRUE(results_.empty()) << showResultName(outcome);
    // Frame 90 completes the 1.5 s and delivers the result; the 200 frames after it would expose a
    // second delivery.
    rig_.frames(1);
    EXPECT_EQ(results_, std::vector<ShowResult>{outcome});
    rig_.frames(200);
    EXPECT_EQ(results_.size(), 1u);
    EXPECT_TRUE(videoAds().isReady());
  }
  // All three ads really played, so the one that ended as Failed counts as shown too, unlike a
  // refused show.
  EXPECT_EQ(ads_.shown(AdKind::Video), 3);
  EXPECT_TRUE(recorded("video result rewardedVideo skipped"));
}

TEST_F(VideoAdsTest, ShowWhilePlayingIsRefusedAndTheFirstStillEnds) {
  videoAds().initialize("", false);
  showCounted("a");
  showCounted("b");
  // One frame is enough for the refused "b" to report Failed while "a" is still playing. The next
  // 90 frames take "a" past its end, so its Finished comes second.
  rig_.frames(1);
  EXPECT_EQ(results_, std::vector<ShowResult>{ShowResult::Failed});
  rig_.frames(90);
  EXPECT_EQ(results_, (std::vector<ShowResult>{ShowResult::Failed, ShowResult::Finished}));
  EXPECT_EQ(ads_.shown(AdKind::Video), 1);
  EXPECT_TRUE(warned("video show b ignored: an ad is playing"));
}

// The first ad must already count as over when its callback runs, otherwise the show of "second"
// inside it would be refused as overlapping.
TEST_F(VideoAdsTest, CallbackMayShowTheNextAdAndMayThrow) {
  videoAds().initialize("", false);
  int calls = 0;
  videoAds().show("first", {[&](ShowResult) {
                    ++calls;
                    showCounted("second");
                    // Thrown after the nested show, so the test can see that the exception is
                    // logged and the second ad carries on regardless.
                    throw std::runtime_error("boom");
                  }});
  rig_.frames(90);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(videoAds().isShowing());
  EXPECT_TRUE(engine_.log().contains("video result callback threw: boom"));
  // The second ad started on frame 90 and needs its own 90 frames. Its result goes to results_,
  // while calls stays at 1.
  rig_.frames(90);
  EXPECT_EQ(results_, std::vector<ShowResult>{ShowResult::Finished});
  EXPECT_EQ(calls, 1);
}

TEST_F(VideoAdsTest, EveryCallIsOnTheTimeline) {
  videoAds().initialize("1234567", true);
  EXPECT_TRUE(videoAds().isInitialized());
  EXPECT_TRUE(videoAds().isTestMode());
  EXPECT_EQ(videoAds().gameId(), "1234567");
  // The answer is ignored here; the call is made for the "video ready default: yes" entry it
  // leaves on the timeline.
  videoAds().isReady();
  videoAds().show();
  rig_.frames(90);
  for (const char* text : {"video initialize \"1234567\" test", "video ready default: yes",
                           "video show default", "video result default finished"})
    EXPECT_TRUE(recorded(text)) << text;
}

TEST(AdsModuleTest, MissingModuleIsAClearError) {
  Engine engine;
  // The lookup returns null for a missing module, whereas videoAds() throws a logic_error whose
  // text has to name installAds.
  EXPECT_EQ(findAdsModule(), nullptr);
  try {
    videoAds();
    FAIL() << "expected an error";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("installAds"), std::string::npos);
  }
}

TEST(AdsConfigTest, ReadsTheAdsSettings) {
  const AdsConfig given = AdsConfig::fromSettings(Settings::fromJson(nlohmann::json::parse(
      R"({"ads": {"fill": false, "videoSeconds": 3.5, "rewardType": "coins",
                  "rewardAmount": 10}})")));
  EXPECT_FALSE(given.fill);
  EXPECT_DOUBLE_EQ(given.videoSeconds, 3.5);
  EXPECT_EQ(given.reward.type, "coins");
  EXPECT_DOUBLE_EQ(given.reward.amount, 10);
  // Unsuitable values must not break the load: the text "yes" for fill ends as true, the negative
  // duration becomes 0, and the absent reward type equals that of a default AdsConfig.
  const AdsConfig odd = AdsConfig::fromSettings(
      Settings::fromJson(nlohmann::json::parse(R"({"ads": {"fill": "yes", "videoSeconds": -1}})")));
  EXPECT_TRUE(odd.fill);
  EXPECT_DOUBLE_EQ(odd.videoSeconds, 0);
  EXPECT_EQ(odd.reward.type, AdsConfig{}.reward.type);
}

}  // namespace
}  // namespace engine::testing
