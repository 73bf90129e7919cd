// The hazards with real contacts: which tags count for which hazard and gate, exact delays,
// vibration, the barrel's log lines, and pending steps once the level is being left.

#include <stdexcept>

#include <gtest/gtest.h>

#include "levelplay/controller/timeManager.h"
#include "levelplay/outcomes/barrelgameover.h"
#include "levelplay/outcomes/collisiondetectionscript.h"
#include "levelplay/outcomes/collisononwaterdectn.h"
#include "levelplay/support/level_rig.h"
#include "platform/audio/audio.h"
#include "platform/physics/physics_types.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/slider.h"

namespace leveltest {
namespace {

using engine::Vec3;

// Where each hazard stands in the fixture; an intruder is put just inside it.
Vec3 inside(const std::string& hazard) {
  if (hazard == "collisiondetect") return Vec3(0.8f, 0, 0);
  if (hazard == "water") return Vec3(100.8f, 0, 0);
  return Vec3(200.5f, 0, 0);
}

struct Touch {
  const char* hazard;
  const char* intruder;  // object under /intruders, tagged for its name
  bool gate;             // the controller's gameoverchk at the contact
  bool counts;
};

class TagTable : public ::testing::TestWithParam<Touch> {};

TEST_P(TagTable, EndsTheLevelOnlyForItsTags) {
  const Touch& t = GetParam();
  LevelRig rig(1);
  rig.frames(2);
  rig.startGame();
  rig.controller().gameoverchk = t.gate;
  rig.object(std::string("/intruders/") + t.intruder).transform().setPosition(inside(t.hazard));
  rig.seconds(0.7f);
  EXPECT_EQ(rig.active("/Canvas/dialogs/gameoverdialog"), t.counts);
  EXPECT_EQ(rig.engine().time().timeScale(), t.counts ? 0.0f : 1.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Hazards, TagTable,
    ::testing::Values(
        Touch{"collisiondetect", "deadly", false, true},
        Touch{"collisiondetect", "groundblock", false, true},
        Touch{"collisiondetect", "enemy", false, true},
        Touch{"collisiondetect", "traffic", true, true},
        Touch{"collisiondetect", "traffic", false, false},
        Touch{"collisiondetect", "waterblock", true, false},
        Touch{"collisiondetect", "barrelblock", true, false},
        Touch{"collisiondetect", "plain", true, false}, Touch{"water", "waterblock", false, true},
        Touch{"water", "playerblock", false, true}, Touch{"water", "traffic", true, false},
        Touch{"water", "deadly", true, false}, Touch{"barrel", "deadly", false, true},
        Touch{"barrel", "barrelblock", false, true}, Touch{"barrel", "endbarrier", false, true},
        Touch{"barrel", "waterblock", true, true}, Touch{"barrel", "waterblock", false, false},
        Touch{"barrel", "traffic", true, false}, Touch{"barrel", "plain", true, false}),
    [](const auto& info) {
      return std::string(info.param.hazard) + "_" + info.param.intruder +
             (info.param.gate ? "_open" : "_closed");
    });

TEST(GameOverEntry, OpensTheDialogOneSecondLaterWithoutVibrating) {
  LevelRig rig(1);
  rig.frames(2);
  rig.startGame();
  rig.controller().gameover();
  rig.frames(59);
  EXPECT_FALSE(rig.active("/Canvas/dialogs/gameoverdialog"));
  EXPECT_EQ(rig.engine().time().timeScale(), 1);
  rig.frames(1);
  EXPECT_TRUE(rig.active("/Canvas/dialogs/gameoverdialog"));
  EXPECT_EQ(rig.engine().time().timeScale(), 0);
  EXPECT_EQ(rig.engine().device().vibrations(), 0);
}

TEST(GameOverEntry, ACountedContactVibratesAndEndsHalfASecondLater) {
  LevelRig rig(1);
  rig.frames(2);
  rig.startGame();
  // At 60 frames a second not every frame has a physics step: find the frame of the contact.
  rig.object("/intruders/deadly").transform().setPosition(inside("collisiondetect"));
  rig.waitUntil([&] { return rig.engine().device().vibrations() != 0; }, 5);
  ASSERT_EQ(rig.engine().device().vibrations(), 1);
  rig.frames(29);
  EXPECT_FALSE(rig.active("/Canvas/dialogs/gameoverdialog"));
  rig.frames(1);
  EXPECT_TRUE(rig.active("/Canvas/dialogs/gameoverdialog"));
  EXPECT_EQ(rig.engine().time().timeScale(), 0);
}

TEST(GameOverEntry, HealthWatchStartsAStepEveryPhysicsStepUntilFrozen) {
  LevelRig rig(1);
  rig.frames(2);
  rig.startGame();
  rig.on<engine::Slider>("/Canvas/HUD/HealthBar").setValue(0);
  const std::size_t before = rig.engine().scheduler().waitingCount();
  rig.frames(6);  // 0.1 s: five physics steps
  EXPECT_EQ(rig.engine().scheduler().waitingCount(), before + 5);
  rig.seconds(1.2f);
  EXPECT_EQ(rig.engine().time().timeScale(), 0);
  EXPECT_EQ(rig.engine().device().vibrations(), 0);
}

TEST(Barrel, WritesItsThreeLinesInOrder) {
  LevelRig rig(1);
  rig.frames(2);
  rig.startGame();
  auto barrelLines = [&] {
    std::vector<std::string> out;
    for (const auto& l : rig.logLines())
      if (l.rfind("not enter", 0) == 0) out.push_back(l);
    return out;
  };
  rig.object("/intruders/plain").transform().setPosition(inside("barrel"));
  rig.frames(3);
  EXPECT_EQ(barrelLines(), (std::vector<std::string>{"not enter enrer", "not enter enrer1"}));
  rig.object("/intruders/barrelblock").transform().setPosition(inside("barrel") + Vec3(0, 0, 0.3f));
  rig.frames(3);
  EXPECT_EQ(barrelLines(),
            (std::vector<std::string>{"not enter enrer", "not enter enrer1", "not enter enrer",
                                      "not enter enrer1", "not enter enrer2"}));
}

TEST(Hazards, WithoutTheControllerAContactDoesNothing) {
  LevelRig rig(1);
  rig.frames(2);
  rig.object("/gamecontroller").setActive(false);
  rig.object("/intruders/deadly").transform().setPosition(inside("collisiondetect"));
  rig.object("/intruders/waterblock").transform().setPosition(inside("water"));
  rig.object("/intruders/barrelblock").transform().setPosition(inside("barrel"));
  rig.seconds(0.5f);
  EXPECT_EQ(rig.engine().device().vibrations(), 0);
  EXPECT_FALSE(engine::audio().paused());
  EXPECT_TRUE(rig.logged("not enter enrer"));
  EXPECT_FALSE(rig.logged("not enter enrer1"));
  EXPECT_FALSE(rig.on<engine::Rigidbody>("/Main_player").isKinematic());
}

TEST(Hazards, ACollisionWithoutAnObjectIsIgnored) {
  LevelRig rig(1);
  rig.frames(2);
  const engine::Collision empty;
  rig.on<levelplay::collisiondetectionscript>("/hazards/collisiondetect").onCollisionEnter(empty);
  rig.on<levelplay::collisononwaterdectn>("/hazards/water").onCollisionEnter(empty);
  rig.seconds(0.6f);
  EXPECT_EQ(rig.engine().time().timeScale(), 1);
}

// Each end step, started by name with a short wait.
struct Pending {
  const char* name;
  const char* path;
  const char* type;
  const char* step;
  const char* dialog;
  bool pausesAndClears;  // the end step itself pauses audio and clears the gates
};

engine::Component& startPending(LevelRig& rig, const Pending& p) {
  engine::GameObject& o = rig.object(p.path);
  engine::Component* c = o.getComponent(*rig.engine().types().find(p.type));
  if (!c || c->startStep(p.step, 0.1f) != engine::CallStatus::Ok) throw std::runtime_error(p.step);
  return *c;
}

class EndSteps : public ::testing::TestWithParam<Pending> {};

TEST_P(EndSteps, HideTheHudShowTheirDialogAndFreeze) {
  const Pending& p = GetParam();
  LevelRig rig(1);
  rig.frames(2);
  rig.startGame();
  startPending(rig, p);
  rig.frames(5);
  EXPECT_TRUE(rig.active("/Canvas/HUD/timerdialog"));
  rig.frames(1);
  EXPECT_FALSE(rig.active("/Canvas/HUD/timerdialog"));
  EXPECT_FALSE(rig.active("/levels/level1"));
  EXPECT_TRUE(rig.active(p.dialog));
  EXPECT_EQ(rig.engine().time().timeScale(), 0);
  EXPECT_EQ(engine::audio().paused(), p.pausesAndClears);
  EXPECT_EQ(rig.controller().gameoverchk, !p.pausesAndClears);
}

TEST_P(EndSteps, DoNothingOnceTheMainMenuButtonWasPressed) {
  const Pending& p = GetParam();
  LevelRig rig(1);
  rig.frames(2);
  rig.startGame();
  startPending(rig, p);
  rig.controller().btnmainmenu();
  rig.frames(14);
  EXPECT_FALSE(rig.active(p.dialog));
  EXPECT_EQ(rig.engine().time().timeScale(), 1);
  rig.frames(1);
  EXPECT_EQ(rig.engine().scenes().current(), "loadingscene");
}

INSTANTIATE_TEST_SUITE_P(
    Steps, EndSteps,
    ::testing::Values(Pending{"hazard", "/hazards/collisiondetect", "collisiondetectionscript",
                              "gameovedely", "/Canvas/dialogs/gameoverdialog", true},
                      Pending{"water", "/hazards/water", "collisononwaterdectn", "gameovedely",
                              "/Canvas/dialogs/gameoverdialog", false},
                      Pending{"barrel", "/hazards/barrel", "barrelgameover", "gameovedely",
                              "/Canvas/dialogs/gameoverdialog", false},
                      Pending{"timeover", "/timemanager", "timeManager", "timeoverdely",
                              "/Canvas/dialogs/timeoverdialog", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimeOver, ClearsTheGatesAndShowsItsDialogAfterATenthOfASecond) {
  LevelRig rig(1);
  rig.frames(2);
  rig.startGame();
  rig.on<levelplay::timeManager>("/timemanager").timeoverfun();
  auto& c = rig.controller();
  EXPECT_FALSE(c.gameoverchk || c.levelcompltchk || c.timeoverchk || c.pausechk);
  EXPECT_FALSE(rig.active("/Canvas/HUD/timerdialog"));
  rig.frames(5);
  EXPECT_FALSE(rig.active("/Canvas/dialogs/timeoverdialog"));
  rig.frames(1);
  EXPECT_TRUE(rig.active("/Canvas/dialogs/timeoverdialog"));
  EXPECT_EQ(rig.engine().time().timeScale(), 0);
}

}  // namespace
}  // namespace leveltest
