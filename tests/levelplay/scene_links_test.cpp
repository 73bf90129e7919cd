// Scene data that lacks links: mandatory ones refuse the scene, optional ones are skipped with a
// line in the debug log, and nothing crashes.

#include <algorithm>

#include <gtest/gtest.h>

#include "levelplay/controller/timeManager.h"
#include "levelplay/support/level_rig.h"
#include "platform/physics/physics_types.h"

namespace leveltest {
namespace {

bool hasError(const std::vector<std::string>& errors, const std::string& needle) {
  return std::any_of(errors.begin(), errors.end(),
                     [&](const std::string& e) { return e.find(needle) != std::string::npos; });
}

TEST(MandatoryLinks, AnUnlinkedControllerIsRefusedNamingEveryOne) {
  const std::vector<std::string> errors = loadErrors("controller_unlinked");
  const char* required[] = {
      "HealthBar",      "Main_player",         "collisiondetect", "leveltext",
      "EnemyText",      "timemangerobj",       "dialoguebox",     "buttons",
      "AllBtn",         "timerdialog",         "pausebtn",        "pausedialog",
      "gameoverdialog", "levlecompletedialog", "trigringobj"};
  for (const char* field : required)
    EXPECT_TRUE(hasError(
        errors, std::string("/gamecontroller gamecntroler.") + field + ": required, but not set"))
        << field;
  EXPECT_TRUE(hasError(errors, "/timemanager timeManager.timer: required, but not set"));
  // Exactly those: the optional links are not asked for.
  EXPECT_EQ(errors.size(), std::size(required) + 1);
  for (const char* optional : {"novideo", "FpsPlayer", "PlayerWeapon", "WalkStick", "watchvideo",
                               "levleallgamecomplet", "timeoverdialog", "weapons", "levelsdata"})
    EXPECT_FALSE(hasError(errors, std::string("gamecntroler.") + optional + ":")) << optional;
}

TEST(MandatoryLinks, TheClockHazardAndControllerLinksMustCarryTheirComponents) {
  const struct {
    const char* scene;
    const char* error;
  } cases[] = {
      {"controller_wrong_links",
       "gamecntroler.collisiondetect: \"/plain\" has no collisiondetectionscript"},
      {"controller_wrong_links", "gamecntroler.timemangerobj: \"/plain\" has no timeManager"},
      {"outcomes_wrong_links", "triggringcollision.gamecontroller: \"/plain\" has no gamecntroler"},
      {"outcomes_wrong_links", "triggringcollision.timemanage: \"/plain\" has no timeManager"},
  };
  for (const auto& c : cases) EXPECT_TRUE(hasError(loadErrors(c.scene), c.error)) << c.error;
}

TEST(MandatoryLinks, TheFixtureLevelLoads) {
  EXPECT_EQ(loadErrors("level"), std::vector<std::string>{});
}

class OptionalLinks : public ::testing::TestWithParam<int> {};

TEST_P(OptionalLinks, AMinimalSceneRunsEveryKindOfLevel) {
  LevelRig rig(GetParam(), "controller_minimal");
  rig.frames(3);
  auto& c = rig.controller();
  c.startGame();
  rig.frames(3);
  c.watchad();
  c.wait();
  c.btnpause();
  rig.frames(2);
  EXPECT_TRUE(rig.active("/ui/pausedialog"));
  c.resume_game();
  rig.on<levelplay::timeManager>("/timemanager").timeoverfun();
  rig.seconds(0.5f);
  EXPECT_EQ(rig.engine().time().timeScale(), 0);
  EXPECT_TRUE(rig.logged("has no entry in levelsdata (0 entries), destructible (0 entries)"));
  EXPECT_TRUE(rig.logged("novideo is not set; hiding it skipped"));
  EXPECT_TRUE(rig.logged("the controller's timeoverdialog is not set; not shown"));
}

INSTANTIATE_TEST_SUITE_P(Levels, OptionalLinks, ::testing::Values(0, 1, 5, 10, 14, 22, 23, 17));

TEST(OptionalLinks, TheOnFootSetUpLogsEachLinkItSkipsOnce) {
  LevelRig rig(6, "controller_minimal");
  rig.frames(3);
  const auto lines = rig.logLines();
  for (const char* needle :
       {"WalkStick is not set; hiding it skipped",
        "PlayerWeapon (with an FpsWeaponSwitcher) is not set; the first-weapon index skipped",
        "FpsPlayer (with an InputControl) is not set; the next-weapon request skipped",
        "level 6 set-up: weapons[0] is not set; skipped",
        "level 6 set-up: weapons[1] is not set; skipped",
        "level 6 set-up: weapons[5] has no FpsWeapon (0 weapons in the scene); skipped"}) {
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [&](const std::string& l) { return l.find(needle) != std::string::npos; }),
        1)
        << needle;
  }
}

TEST(OptionalLinks, AHazardEndWithoutAPlayerBodyIsLogged) {
  LevelRig rig(1, "controller_minimal");
  rig.frames(2);
  // The water hazard makes the player kinematic; here Main_player carries no body.
  auto* water = rig.engine().types().find("collisononwaterdectn");
  engine::GameObject& pool = rig.world().createObject("pool");
  pool.addComponent(*water);
  engine::Component* hazard = pool.getComponent(*water);
  ASSERT_EQ(hazard->startStep("gameovedely", 0.1f), engine::CallStatus::Ok);
  rig.frames(1);
  engine::Collision touch;
  touch.gameObject = &pool;
  pool.setTag("Player");
  hazard->onCollisionEnter(touch);
  EXPECT_TRUE(rig.logged("Main_player has no Rigidbody; not made kinematic"));
  rig.seconds(0.5f);
  EXPECT_TRUE(rig.active("/ui/gameoverdialog"));
}

}  // namespace
}  // namespace leveltest
