// The shipped level scene as data: every level loads cleanly, and the scene meets what the
// level-play components leave to it (never-empty containers in parking levels, a live
// health bar, end-step objects outside the level objects, seven weapons with damaging
// projectiles, the star images, the scenes the buttons load), and a level script that cannot
// win failing on the line that waited.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/game_run.h"
#include "common/test_engine.h"
#include "levelplay/controller/gamecntroler.h"
#include "levelplay/outcomes/BulletsDamage.h"
#include "levelplay/outcomes/collisiondetectionscript.h"
#include "levelplay/outcomes/collisionscript.h"
#include "levelplay/outcomes/collisononwaterdectn.h"
#include "levelplay/outcomes/reversecollision.h"
#include "levelplay/outcomes/triggringcollision.h"
#include "platform/packages/firstperson/fps_weapon.h"
#include "platform/ui/slider.h"

namespace {

constexpr int kParkingLevels[] = {1, 3, 12, 13, 16};

class ShippedLevel : public testcommon::GameRig {
 public:
  explicit ShippedLevel(int level) : GameRig(testcommon::shippedContent()) {
    prefs().setInt("Level", level);
    prefs().setInt("levelConditions", level);
    problems_ = loadProblems("level", 3);
  }

  bool loaded() const { return problems_.empty(); }
  std::string loadErrors() const { return testcommon::describe(problems_); }
  levelplay::gamecntroler& controller() { return on<levelplay::gamecntroler>("/gamecontroller"); }
  /// Every object of the scene, parents first.
  std::vector<engine::GameObject*> allObjects() {
    std::vector<engine::GameObject*> out;
    std::function<void(engine::GameObject&)> walk = [&](engine::GameObject& o) {
      out.push_back(&o);
      for (std::size_t i = 0; i < o.transform().childCount(); ++i) walk(*o.transform().child(i));
    };
    for (engine::GameObject* r : world().roots()) walk(*r);
    return out;
  }

 private:
  std::vector<engine::LoadError> problems_;
};

bool insideLevelObjects(const engine::GameObject& o) {
  return o.path().rfind("/levels/", 0) == 0;
}

class EveryLevel : public ::testing::TestWithParam<int> {};

TEST_P(EveryLevel, StartsAndPlaysWithoutWarningsWithItsOwnObjects) {
  const int level = GetParam();
  ShippedLevel s(level);
  ASSERT_TRUE(s.loaded()) << s.loadErrors();
  s.frames(3);
  s.controller().startGame();
  s.frames(30);
  EXPECT_EQ(s.events("warning"), std::vector<std::string>{});
  EXPECT_EQ(s.events("error"), std::vector<std::string>{});
  ASSERT_NE(s.controller().targetContainer(), nullptr);
  char own[32];
  std::snprintf(own, sizeof own, "/levels/level%02d", level);
  EXPECT_TRUE(s.find(own)->activeInHierarchy());
  // Only the level being played is ever shown.
  for (int other = 1; other <= 17; ++other) {
    std::snprintf(own, sizeof own, "/levels/level%02d", other);
    if (other != level) {
      EXPECT_FALSE(s.find(own)->activeSelf()) << own;
    }
  }
}

TEST_P(EveryLevel, HealthBarIsAboveZeroFromTheFirstPhysicsStep) {
  ShippedLevel s(GetParam());
  ASSERT_TRUE(s.loaded()) << s.loadErrors();
  EXPECT_GT(s.controller().HealthBar.get()->value(), 0);
  s.frames(2);
  EXPECT_GT(s.controller().HealthBar.get()->value(), 0);
  EXPECT_FALSE(s.find("/Canvas/gameoverdialog")->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::Range(1, 18));

TEST(ParkingLevels, ContainerIsNeverEmptySoOnlyTheBayWins) {
  for (int level : kParkingLevels) {
    ShippedLevel s(level);
    ASSERT_TRUE(s.loaded()) << s.loadErrors();
    s.frames(1);
    EXPECT_GT(s.controller().childcount, 0) << "level " << level;
    s.controller().startGame();
    s.frames(120);
    EXPECT_GT(s.controller().childcount, 0) << "level " << level;
    EXPECT_FALSE(s.find("/Canvas/levelcomplete")->activeSelf()) << "level " << level;
  }
}

TEST(EndSteps, ComponentsWhoseStepsOutliveHudOffStandOutsideTheLevelObjects) {
  ShippedLevel s(1);
  ASSERT_TRUE(s.loaded()) << s.loadErrors();
  int spots = 0;
  for (engine::GameObject* o : s.allObjects()) {
    const bool step = o->getComponent<levelplay::reversecollision>() ||
                      o->getComponent<levelplay::triggringcollision>() ||
                      o->getComponent<levelplay::collisononwaterdectn>() ||
                      o->getComponent<levelplay::collisionscript>();
    if (step) {
      EXPECT_FALSE(insideLevelObjects(*o)) << o->path();
    }
    if (o->getComponent<levelplay::reversecollision>()) ++spots;
  }
  EXPECT_EQ(spots, static_cast<int>(std::size(kParkingLevels)));
  EXPECT_EQ(s.controller().trigringobj.get()->name(), "triggringpoint");
  // The car carries the hazard that the health watch and the breakable targets call.
  ASSERT_NE(s.controller().collisiondetect.get(), nullptr);
  EXPECT_EQ(&s.controller().collisiondetect.get()->gameObject(), s.controller().Main_player.get());
}

TEST(Weapons, SevenWeaponsEachLaunchAProjectileThatDamagesTargets) {
  ShippedLevel s(10);
  ASSERT_TRUE(s.loaded()) << s.loadErrors();
  const auto& weapons = s.controller().weapons;
  ASSERT_EQ(weapons.size(), 7u);
  for (const auto& w : weapons) {
    auto* weapon = w.get()->getComponent<engine::FpsWeapon>();
    ASSERT_NE(weapon, nullptr) << w.get()->path();
    engine::GameObject* shot = s.engine().scenes().instantiate(weapon->projectile);
    ASSERT_NE(shot, nullptr) << weapon->projectile.name;
    const auto* damage = shot->getComponent<levelplay::BulletsDamage>();
    ASSERT_NE(damage, nullptr) << weapon->projectile.name;
    EXPECT_GT(damage->Damage, 0);
  }
}

TEST(Dialogs, StarImagesAreOnTheDialogTheControllerShows) {
  ShippedLevel s(2);
  ASSERT_TRUE(s.loaded()) << s.loadErrors();
  auto* trigger = s.find("/triggringpoint")->getComponent<levelplay::triggringcollision>();
  ASSERT_EQ(trigger->levelcompletdialog.get(), s.controller().levlecompletedialog.get());
  for (const char* star : {"star (1)", "star (2)", "star (3)"})
    EXPECT_NE(trigger->levelcompletdialog.get()->transform().find(star), nullptr) << star;
}

TEST(BuildList, EverySceneTheLevelLoadsIsThere) {
  ShippedLevel s(1);
  const auto& build = s.engine().scenes().buildList();
  ASSERT_GE(build.size(), 4u);
  EXPECT_EQ(build[2], "level");
  EXPECT_EQ(build[3], "level");
  std::vector<std::string> names(build.begin(), build.end());
  for (const char* scene : {"main_scene", "loadingscene", "MainMenu"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), scene), names.end()) << scene;
    std::vector<engine::LoadError> errors;
    EXPECT_TRUE(s.engine().scenes().loadNow(scene, -1, errors)) << scene;
  }
  for (int i : {0, 1}) {
    std::vector<engine::LoadError> errors;
    EXPECT_TRUE(s.engine().scenes().loadNow(build[i], i, errors)) << build[i];
  }
}

TEST(LevelScripts, OneThatCannotWinFailsOnTheLineThatWaitedInVain) {
  // Level 1 started, the car never driven.
  const testcommon::GameRun run =
      testcommon::playOn(testcommon::shippedContent(),
                         "prefs set Level 1\nprefs set levelConditions 1\nload \"#3\"\n"
                         "frames 2\ntap /Canvas/dialoguebox/startbtn\nbutton down Brake\n"
                         "until active /Canvas/levelcomplete true within 3\n"
                         "expect pref Level == 2\n");
  EXPECT_EQ(run.status, 1) << run.output;
  EXPECT_NE(run.output.find(".play:7: until active /Canvas/levelcomplete true: not met within 3 s"),
            std::string::npos)
      << run.output;
  EXPECT_EQ(run.output.find("PASS"), std::string::npos) << run.output;
}

}  // namespace
