// The level controller where a play script cannot reach: rotations, scales, build indices,
// exact waits, counts past the 32-bit range and lists shorter than the level number.

#include <climits>
#include <optional>

#include <gtest/gtest.h>

#include "levelplay/controller/timeManager.h"
#include "levelplay/outcomes/triggringcollision.h"
#include "levelplay/support/level_rig.h"
#include "platform/packages/ads/ads_module.h"
#include "platform/packages/firstperson/fps_weapon.h"

namespace leveltest {
namespace {

using engine::Vec3;

constexpr const char* kWeapon = "/FpsPlayer/view/PlayerWeapon/weapon";

engine::FpsWeapon& weapon(LevelRig& rig, int i) {
  return rig.on<engine::FpsWeapon>(kWeapon + std::to_string(i));
}

struct Placement {
  int level;
  Vec3 position;
  std::optional<float> yaw;  // none: the scene's rotation (0, 45, 0) stays
  bool shown;                // Main_player is inactive in the scene
};

class SetUpTable : public ::testing::TestWithParam<Placement> {};

TEST_P(SetUpTable, PlacesThePlayer) {
  const Placement& p = GetParam();
  LevelRig rig(p.level);
  rig.frames(1);
  const engine::Transform& t = rig.object("/Main_player").transform();
  EXPECT_NEAR(t.position().x, p.position.x, 1e-3f);
  EXPECT_NEAR(t.position().y, p.position.y, 1e-3f);
  EXPECT_NEAR(t.position().z, p.position.z, 1e-3f);
  const Vec3 euler = t.eulerAngles();
  EXPECT_NEAR(euler.x, 0, 1e-3f);
  EXPECT_NEAR(euler.y, p.yaw.value_or(45), 1e-3f);
  EXPECT_NEAR(euler.z, 0, 1e-3f);
  EXPECT_EQ(rig.object("/Main_player").activeSelf(), p.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, SetUpTable,
    ::testing::Values(Placement{1, {972.0998f, 38.7f, 998.0599f}, 296.3319f, true},
                      Placement{2, {972.0998f, 38.7f, 998.0599f}, 296.3319f, true},
                      Placement{3, {1031.24f, 38.7f, 999.85f}, 296.3319f, false},
                      Placement{4, {1084.044f, 54.5f, 991.9343f}, 296.3319f, false},
                      Placement{9, {1084.044f, 54.5f, 991.9343f}, 296.3319f, false},
                      Placement{10, {1062.44f, 38.308f, 973.77f}, 278.8409f, false},
                      Placement{11, {982.2f, 38.308f, 994.5f}, 100.787f, false},
                      Placement{12, {982.2f, 38.308f, 994.5f}, 129.0295f, false},
                      Placement{13, {984.1172f, 38.308f, 995.0901f}, std::nullopt, false},
                      Placement{14, {1088.32f, 38.308f, 1043.96f}, std::nullopt, false},
                      Placement{15, {1061.2f, 38.308f, 993.0f}, std::nullopt, false},
                      Placement{16, {0, 0, -50}, std::nullopt, false},
                      Placement{0, {0, 0, -50}, std::nullopt, false}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

TEST(Hud, PauseButtonIsScaledToNothingWhileHidden) {
  LevelRig rig(1);
  rig.frames(1);
  engine::GameObject& pause = rig.object("/Canvas/HUD/pausebtn");
  EXPECT_EQ(pause.transform().localScale(), Vec3(0));
  EXPECT_FALSE(pause.activeSelf());
  rig.startGame();
  EXPECT_EQ(pause.transform().localScale(), Vec3(1));
  EXPECT_TRUE(pause.activeSelf());
}

TEST(Watch, ChildCountIsFreshWhenTheStartSequenceEnds) {
  LevelRig rig(7);
  rig.world().createObject("second", &rig.object("/targets/targets7"));
  rig.engine().time().setTimeScale(0);  // no physics step in the first frame: only the start counts
  rig.frames(1);
  EXPECT_EQ(rig.controller().childcount, 2);
  EXPECT_EQ(rig.controller().Enemies, 0);  // the watch itself has not run
}

TEST(Watch, AmmunitionSumDoesNotWrapToZero) {
  LevelRig rig(1);
  rig.frames(2);
  engine::FpsWeapon& w = weapon(rig, 0);
  w.ammo = INT_MIN;
  w.bulletsLeft = INT_MIN;  // 32-bit sum: 0
  rig.frames(3);
  EXPECT_FALSE(rig.active("/Canvas/HUD/watchvideo"));
  w.ammo = INT_MAX;
  w.bulletsLeft = INT_MAX;
  rig.frames(3);
  EXPECT_FALSE(rig.active("/Canvas/HUD/watchvideo"));
  w.ammo = 0;
  w.bulletsLeft = 0;
  rig.frames(3);
  EXPECT_TRUE(rig.active("/Canvas/HUD/watchvideo"));
}

TEST(Watch, AdForAnActiveWeaponOutsideTheListChangesNothing) {
  for (int bad : {-1, 7, INT_MAX, INT_MIN}) {
    LevelRig rig(1);
    rig.frames(2);
    for (int i = 0; i < 7; ++i) weapon(rig, i).bulletsLeft = 1;
    rig.engine().module<engine::AdsModule>()->force(engine::AdKind::Video, true);
    rig.controller().ActiveWeapon = bad;
    rig.controller().watchad();
    EXPECT_EQ(rig.engine().module<engine::AdsModule>()->shown(engine::AdKind::Video), 1) << bad;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(weapon(rig, i).bulletsLeft, 1) << bad << " " << i;
  }
}

struct Leave {
  const char* name;
  void (levelplay::gamecntroler::*press)();
  int buildIndex;
};

class LeaveButtons : public ::testing::TestWithParam<Leave> {};

TEST_P(LeaveButtons, LoadTheirBuildIndexAtTheEndOfTheFrame) {
  LevelRig rig(5);
  rig.prefs().setInt("Level", 5);
  rig.frames(2);
  (rig.controller().*GetParam().press)();
  EXPECT_EQ(rig.engine().scenes().currentBuildIndex(), 2);  // loaded as build index 2
  rig.frames(1);
  EXPECT_EQ(rig.engine().scenes().current(), "level");
  EXPECT_EQ(rig.engine().scenes().currentBuildIndex(), GetParam().buildIndex);
  EXPECT_EQ(rig.engine().scenes().loadCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Buttons, LeaveButtons,
                         ::testing::Values(Leave{"next", &levelplay::gamecntroler::next_level, 3},
                                           Leave{"skip", &levelplay::gamecntroler::skip_level, 2},
                                           Leave{"replay", &levelplay::gamecntroler::replay_game,
                                                 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LeaveButtons, MainMenuLoadsTheLoadingSceneAQuarterSecondLater) {
  LevelRig rig(5);
  rig.frames(2);
  rig.engine().time().setTimeScale(0);  // as under an end dialog
  rig.frames(1);
  rig.controller().btnmainmenu();
  rig.frames(14);
  EXPECT_EQ(rig.engine().scenes().current(), "level");
  rig.frames(1);
  EXPECT_EQ(rig.engine().scenes().current(), "loadingscene");
}

TEST(LeaveButtons, SkipLeavesTheTimeScaleAsItFindsIt) {
  LevelRig rig(5);
  rig.frames(2);
  rig.engine().time().setTimeScale(0);
  rig.controller().skip_level();
  EXPECT_EQ(rig.engine().time().timeScale(), 0);
  EXPECT_EQ(rig.prefs().getInt("levelConditions"), 6);
}

TEST(MissingLevel, SeventeenAfterTheLastLevelOfSixteen) {
  LevelRig rig(16);
  rig.frames(2);
  rig.controller().next_level();
  rig.frames(1);  // the new scene is built; it starts in the next frame
  auto& c = rig.controller();
  c.levelsdata.resize(16);
  c.destructible.resize(16);
  // No container counts no targets, and the trigger point would win at once: watch the
  // controller alone.
  rig.on<levelplay::triggringcollision>("/triggringpoint").check = false;
  rig.frames(1);
  EXPECT_EQ(c.levelNumber(), 17);
  EXPECT_TRUE(
      rig.logged("level 17 has no entry in levelsdata (16 entries), destructible (16 "
                 "entries); its level steps are skipped"));
  EXPECT_EQ(c.targetContainer(), nullptr);
  EXPECT_TRUE(rig.active("/triggringpoint"));
  EXPECT_TRUE(c.gameoverchk && c.levelcompltchk && c.timeoverchk && c.pausechk);
  // Everything else still works: HUD, clock, watch, pause.
  rig.startGame();
  EXPECT_TRUE(rig.active("/Canvas/HUD/timerdialog"));
  EXPECT_FALSE(rig.on<levelplay::timeManager>("/timemanager").pause);
  weapon(rig, 0).bulletsLeft = 0;
  rig.frames(3);
  EXPECT_TRUE(rig.active("/Canvas/HUD/watchvideo"));
  EXPECT_EQ(c.childcount, 0);
  c.btnpause();
  rig.frames(1);
  EXPECT_TRUE(rig.active("/Canvas/dialogs/pausedialog"));
}

TEST(MissingLevel, ZeroReportsBothListsOnce) {
  LevelRig rig(std::nullopt);
  rig.frames(30);
  int reports = 0;
  for (const auto& line : rig.logLines())
    if (line.find("has no entry") != std::string::npos) {
      ++reports;
      EXPECT_NE(line.find("level 0 has no entry in levelsdata (23 entries), destructible (23 "
                          "entries)"),
                std::string::npos)
          << line;
    }
  EXPECT_EQ(reports, 1);
}

TEST(MissingLevel, ShortWeaponListSkipsOnlyTheMissingWeapons) {
  LevelRig rig(14);
  rig.controller().weapons.resize(3);
  rig.frames(3);
  EXPECT_EQ(weapon(rig, 0).ammo, 30);
  EXPECT_EQ(weapon(rig, 1).ammo, 10);
  EXPECT_FALSE(weapon(rig, 4).haveWeapon);
  EXPECT_TRUE(rig.logged("level 14 set-up: weapons[4] has no FpsWeapon (3 weapons in the scene)"));
  EXPECT_TRUE(rig.logged("level 14 set-up: weapons[6] has no FpsWeapon"));
  // The watch skips what the list lacks.
  rig.controller().weapons.clear();
  rig.frames(3);
  EXPECT_EQ(rig.controller().ActiveWeapon, 0);
}

}  // namespace
}  // namespace leveltest
