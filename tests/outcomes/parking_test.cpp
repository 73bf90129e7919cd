/*
 * Feeds contacts by hand to reversecollision and checks how the parking bar fills, when it wins
 * and what empties it. Each onTriggerStay with the rear collider adds increaseFillArea to the
 * slider until its value lands inside the open window from 99 to 101; leveladd then turns false,
 * which the tests read as the win. The front collider brings up the hint without filling, and an
 * exit sets the bar back to 0.
 */
#include <gtest/gtest.h>

#include "levelplay/controller/gamecntroler.h"
#include "levelplay/outcomes/reversecollision.h"
#include "outcomes/support/outcome_rig.h"
#include "platform/physics/collider.h"
#include "platform/ui/slider.h"

namespace outcomestest {
namespace {

using levelplay::reversecollision;

// The pointers belong to the scene inside rig and are valid only while it stays loaded; SetUp
// fetches them after two frames, before each test body.
class ParkingFill : public ::testing::Test {
 protected:
  OutcomeRig rig{"parking", 16};
  reversecollision* spot = nullptr;
  engine::Slider* bar = nullptr;
  engine::Collider* back = nullptr;
  engine::Collider* front = nullptr;

  void SetUp() override {
    rig.frames(2);
    spot = &rig.on<reversecollision>("/ParkingSpot");
    bar = &rig.on<engine::Slider>("/ParkingUI/Slidercontrol/bar");
    back = &rig.on<engine::Collider>("/Main_player/back");
    front = &rig.on<engine::Collider>("/Main_player/front");
  }
};

TEST(ParkingWin, WinsOnTheFirstValueStrictlyBetween99And101) {
  // Half steps reach exactly 99 on call 198, which is outside the window, and 99.5 on call 199.
  // With steps of 3, call 33 gives 99 and call 34 would give 102; a maximum of 100 holds it at 100
  // and wins, a maximum of 200 lets it pass. An empty or reversed range leaves the value as it was
  // set.
  const struct {
    const char* what;
    float min, max, start, step;
    int winningCall;  // 0: never
    float valueAfter;
  } cases[] = {
      {"half steps from empty", 0, 100, 0, 0.5f, 199, 99.5f},
      {"pinned at exactly 99", 0, 99, 0, 0.5f, 0, 99},
      {"from 99 to exactly 101", 0, 200, 99, 2, 0, 200},
      {"exactly 101 at the maximum", 0, 101, 100, 1, 0, 101},
      {"jump over the window onto a maximum inside it", 0, 100, 0, 3, 34, 100},
      {"jump over the window", 0, 200, 0, 3, 0, 200},
      {"minimum equal to maximum", 5, 5, 3, 0.5f, 0, 3},
      {"minimum above maximum", 10, 0, 50, 0.5f, 0, 50},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OutcomeRig fresh("parking", 16);
    fresh.frames(2);
    auto& s = fresh.on<reversecollision>("/ParkingSpot");
    auto& slider = fresh.on<engine::Slider>("/ParkingUI/Slidercontrol/bar");
    auto& rear = fresh.on<engine::Collider>("/Main_player/back");
    slider.setMaxValue(c.max);
    slider.setMinValue(c.min);
    slider.setValue(c.start);
    s.increaseFillArea = c.step;
    int wonAt = 0;
    // 400 calls are enough to reach the maximum in each case with a real range; stopping at the
    // first win keeps the slider at the winning value.
    for (int call = 1; call <= 400 && wonAt == 0; ++call) {
      s.onTriggerStay(rear);
      if (!s.leveladd) wonAt = call;
    }
    EXPECT_EQ(wonAt, c.winningCall);
    EXPECT_FLOAT_EQ(slider.value(), c.valueAfter);
    // Filling or not, the bar is shown while the rear is in the spot.
    EXPECT_TRUE(slider.enabled());
    EXPECT_TRUE(fresh.object("/ParkingUI/Slidercontrol/bar/fillarea").activeSelf());
  }
}

TEST_F(ParkingFill, LogsEachContactAndTheNewValue) {
  spot->onTriggerStay(*back);
  spot->onTriggerStay(*back);
  // Searching for "collided" also catches "else collided", so the lines are gathered before the
  // front collider makes contact.
  std::vector<std::string> lines;
  for (const std::string& l : rig.logLines())
    if (l.find("collided") != std::string::npos || l.rfind("filling", 0) == 0) lines.push_back(l);
  EXPECT_EQ(lines,
            (std::vector<std::string>{"collided", "filling area0.5", "collided", "filling area1"}));
  spot->onTriggerStay(*front);
  EXPECT_EQ(rig.logCount("else collided"), 1);
  EXPECT_TRUE(rig.object("/ParkingUI/reversetext").activeSelf());
}

TEST_F(ParkingFill, StandsStillWithoutTheGateWhileTheFrontStillShowsTheHint) {
  rig.on<levelplay::gamecntroler>("/gamecontroller").levelcompltchk = false;
  for (int i = 0; i < 5; ++i) spot->onTriggerStay(*back);
  EXPECT_EQ(bar->value(), 0);
  EXPECT_FALSE(bar->enabled());
  EXPECT_EQ(rig.logCount("collided"), 0);
  EXPECT_FALSE(spot->levelcompletis);
  spot->onTriggerStay(*front);
  EXPECT_TRUE(rig.object("/ParkingUI/reversetext").activeSelf());
  EXPECT_EQ(rig.logCount("else collided"), 1);
}

TEST_F(ParkingFill, AnyColliderLeavingEmptiesTheBar) {
  for (int i = 0; i < 20; ++i) spot->onTriggerStay(*back);
  spot->onTriggerStay(*front);
  ASSERT_EQ(bar->value(), 10);
  // This collider never entered the spot: an exit is not matched against what came in.
  spot->onTriggerExit(rig.on<engine::Collider>("/stray"));
  EXPECT_EQ(bar->value(), 0);
  EXPECT_FALSE(rig.object("/ParkingUI/reversetext").activeSelf());
  EXPECT_FALSE(rig.object("/ParkingUI/Slidercontrol/bar/fillarea").activeSelf());
  EXPECT_TRUE(bar->enabled());
  EXPECT_TRUE(rig.object("/ParkingUI/Slidercontrol").activeSelf());
  EXPECT_TRUE(spot->leveladd);
}

TEST(ParkingWin, LeavingTheLevelDropsThePendingDialogAndUnlock) {
  OutcomeRig rig("parking", 13);
  rig.prefs().setInt("Level", 13);
  rig.frames(2);
  auto& spot = rig.on<reversecollision>("/ParkingSpot");
  // 199 half steps bring the bar to 99.5, the first winning value, and leave the dialog and the
  // unlock waiting.
  for (int i = 0; i < 199; ++i) spot.onTriggerStay(rig.on<engine::Collider>("/Main_player/back"));
  ASSERT_FALSE(spot.leveladd);
  // Both waits end in the same frame; the dialog's step comes first.
  rig.on<levelplay::gamecntroler>("/gamecontroller").btnmainmenu();
  rig.seconds(0.3f);
  EXPECT_EQ(rig.engine().scenes().current(), "loadingscene");
  EXPECT_EQ(rig.prefs().getInt("Level"), 13);
}

}  // namespace
}  // namespace outcomestest
