// Loading phases held still at time scale 0: they start a timed step every frame, and keep
// every one, without growing with the frames spent frozen.

#include <gtest/gtest.h>

#include "frontend/levels/levelSelectionis.h"
#include "frontend/menus/lodingcntrl.h"
#include "frontend/screens/splashloded.h"
#include "frontend/support/frontend_rig.h"
#include "platform/input/input.h"

namespace frontendtest {
namespace {

void holdBackForAFrame(FrontendRig& rig) {
  engine::input().setKey("back", true);
  rig.frames(1);
  engine::input().setKey("back", false);
}

TEST(FrozenLoadingPhase, TheMenuKeepsEveryStepInWaitingEntriesThatDoNotGrow) {
  FrontendRig rig("main_scene");
  auto& menu = rig.on<frontend::lodingcntrl>("/menucontroller");
  rig.frames(30);
  holdBackForAFrame(rig);
  ASSERT_EQ(rig.e().time().timeScale(), 0);
  rig.frames(10);
  const std::size_t entries = rig.e().scheduler().waitingCount();
  const std::size_t starts = rig.e().scheduler().waitingStarts();
  rig.frames(5000);
  EXPECT_EQ(rig.e().scheduler().waitingCount(), entries);
  EXPECT_EQ(rig.e().scheduler().waitingStarts(), starts + 5000) << "one step a frozen frame";
  EXPECT_TRUE(menu.loadingrot);
  EXPECT_FALSE(rig.obj("/Canvas/menu").activeSelf());

  menu.nobtn();
  rig.frames(1);
  // 31 frames had passed before the freeze: the first step ends 3.5 s after the first frame.
  rig.frames(3 * 60 - 3);
  EXPECT_TRUE(menu.loadingrot);
  rig.frames(3);
  EXPECT_FALSE(menu.loadingrot);
  EXPECT_TRUE(rig.obj("/Canvas/menu").activeSelf());
  // Every step ends, the frozen ones together, each with its own reveal step; then nothing waits.
  rig.frames(4 * 60);
  EXPECT_EQ(rig.e().scheduler().waitingCount(), 0u);
  EXPECT_FALSE(menu.thishurdal);
}

TEST(FrozenLoadingPhase, APendingLevelStartWaitsAsLongAsTheClockStands) {
  FrontendRig rig("main_scene");
  rig.e().prefs().setInt("Level", 3);
  auto& page = rig.on<frontend::levelSelectionis>("/obj12");
  rig.frames(1);
  page.OpenLevel(2);
  rig.frames(1);
  rig.e().time().setTimeScale(0);
  rig.frames(2);
  const std::size_t entries = rig.e().scheduler().waitingCount();
  rig.frames(3000);
  EXPECT_EQ(rig.e().scheduler().waitingCount(), entries);
  EXPECT_EQ(rig.e().scenes().current(), "main_scene");
  rig.e().time().setTimeScale(1);
  rig.frames(3 * 60);
  EXPECT_EQ(rig.e().scenes().currentBuildIndex(), 3);
  EXPECT_EQ(rig.e().prefs().getInt("levelConditions"), 2);
}

TEST(FrozenLoadingPhase, TheSplashLoadsTheMenuOnceTheClockRuns) {
  FrontendRig rig("splash");
  rig.frames(1);
  rig.e().time().setTimeScale(0);
  rig.frames(2000);
  EXPECT_EQ(rig.e().scenes().current(), "splash");
  EXPECT_LE(rig.e().scheduler().waitingCount(), 2u);
  rig.e().time().setTimeScale(1);
  rig.frames(4 * 60);
  EXPECT_EQ(rig.e().scenes().current(), "main_scene");
}

}  // namespace
}  // namespace frontendtest
