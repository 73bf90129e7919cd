// The showroom scenes: the shipped ones load where the build list puts them, a scene without
// the links a showroom needs is refused naming each, the process-wide record is made on first
// use and kept, and the debug lines of a step come in their order.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/test_engine.h"
#include "frontend/showroom/GameManager.h"
#include "frontend/showroom/selectcar.h"

namespace showroomtest {
namespace {

using frontend::GameManager;
using testcommon::GameRig;

// Puts each error on a line of its own, with the line break in front, so the result can be
// streamed straight after a scene or field name. No errors give an empty string.
std::string listed(const std::vector<engine::LoadError>& errors) {
  std::string s;
  for (const auto& e : errors) s += "\n  " + e.text();
  return s;
}

// One rig loads all four scenes in turn, so the problem count at the end covers every load.
TEST(ShowroomScenes, EveryShippedShowroomLoadsAndTheBuildListNamesIt) {
  GameRig rig(testcommon::shippedContent());
  for (const char* scene : {"showroom", "showroom2", "carselection", "dancecar"}) {
    const auto errors = rig.loadProblems(scene);
    EXPECT_TRUE(errors.empty()) << scene << listed(errors);
    const auto& build = rig.engine().scenes().buildList();
    EXPECT_NE(std::find(build.begin(), build.end(), scene), build.end()) << scene;
  }
  // The position matters here, not just the presence: a scene inserted ahead of the showroom in
  // the build list fails this check.
  EXPECT_EQ(rig.engine().scenes().buildList()[1], "showroom");
  EXPECT_EQ(rig.problems(), 0);
}

TEST(ShowroomScenes, AShowroomWithoutItsLinksIsRefusedNamingEach) {
  // One object of the fixture scene: its path, its component type and the fields that must be
  // linked. Type and field are joined with a dot to match the error, as in "selectcar.CarRend".
  struct Unlinked {
    const char* path;
    const char* type;
    std::vector<const char*> fields;
  };
  const Unlinked cases[] = {
      {"/showroom", "selectcar", {"CarRend",    "CarRend2",   "tyres1",     "tyres2",     "tyres3",
                                  "tyres4",     "tyres5",     "lock_main",  "select1",    "next1",
                                  "back1",      "adbutt",     "carmodel",   "camera",     "coins",
                                  "unlockimg1", "unlockimg2", "unlockimg3", "unlockimg4", "adimage",
                                  "speed1",     "stering1",   "break1is"}},
      {"/showroom2",
       "selectcar10",
       {"needcoins", "Price", "lock_main", "select1", "next1", "back1", "adbutt", "carmodel",
        "carmodel2", "coins", "unlockimg1", "adimage", "speed1", "stering1", "break1is"}},
      {"/carselection", "carselection", {"carmodel", "nextbtn", "prevbtn", "camera"}},
      {"/dancecar", "dancecar", {"FL", "FR", "BR", "BL"}},
  };
  GameRig rig(testcommon::fixture("showroom"));
  const auto errors = rig.loadProblems("unlinked");
  std::size_t expected = 0;
  for (const Unlinked& c : cases) {
    for (const char* f : c.fields) {
      const std::string field = std::string(c.type) + "." + f;
      // File, object path, field and message must all match on the same error, so a right message
      // reported for the wrong object does not count.
      EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                              [&](const engine::LoadError& e) {
                                return e.file.ends_with("unlinked.json") &&
                                       e.objectPath == c.path && e.field == field &&
                                       e.message.find("required, but not set") != std::string::npos;
                              }))
          << field << listed(errors);
    }
    // The search above finds missing errors only. Comparing the total as well catches unexpected
    // ones: 23 + 15 + 4 + 4 fields make 46 errors. A newly required field therefore has to be
    // added to the table and left unlinked in the fixture.
    expected += c.fields.size();
  }
  // `color` of the showroom and `camera` of the second showroom are set in scenes but used by
  // nothing, so a scene may leave them out.
  EXPECT_EQ(errors.size(), expected) << listed(errors);
}

// Uses existing(), which reports null while there is no record, to watch for its creation.
// instance() is called only once the record is known to be there, so that the test does not make
// it itself.
TEST(ProcessRecord, MadeOnFirstUseAndKeptAcrossScenes) {
  GameRig rig(testcommon::shippedContent());
  EXPECT_EQ(GameManager::existing(), nullptr);
  rig.load("main_scene");
  rig.frames(1);
  EXPECT_EQ(GameManager::existing(), nullptr) << "no showroom has used it yet";
  rig.load("showroom", 1);
  rig.frames(1);
  GameManager* made = GameManager::existing();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(&GameManager::instance(), made);
  EXPECT_EQ(made->setingchose, 2);
  EXPECT_EQ(made->levelpass, 0);
  EXPECT_EQ(made->levelnois, 1);
  EXPECT_EQ(made->levelopenis, 1);
  EXPECT_EQ(made->carsno, 0);
  // With this preference set, the step to the second car moves carsno from 0 to 1. That differs
  // from a new record's value, so a kept record can be told from one made afresh.
  rig.prefs().setInt("CAR2_asd2", 1);
  rig.on<frontend::selectcar>("/showroom").next();
  rig.load("showroom2");
  EXPECT_EQ(GameManager::existing(), made);
  // Must be checked before the next frame: loading alone leaves the 1 in place, and the second
  // showroom's first frame sets it back to 0.
  EXPECT_EQ(made->carsno, 1);
  rig.frames(1);
  EXPECT_EQ(made->carsno, 0);
}

// Orientation and coins are changed after the first frame has run, so only work repeated in later
// frames can pass, not work done once at start. The text follows the component's coin field, which
// is set directly here.
TEST(ShowroomFrame, EveryFrameShowsTheCoinsAndTurnsTheScreenLandscapeLeft) {
  GameRig rig(testcommon::shippedContent());
  rig.load("showroom", 1);
  rig.frames(1);
  auto& showroom = rig.on<frontend::selectcar>("/showroom");
  rig.engine().device().setOrientation(engine::ScreenOrientation::Portrait);
  showroom.coin = 1234;
  rig.frames(1);
  EXPECT_EQ(rig.engine().device().orientation(), engine::ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(rig.on<engine::Text>("/Canvas/coins").text, "1234");
}

// Returns the log lines written since the log held `from` lines, in their order. Take `from` from
// logLines().size() just before the steps to be watched; it must not exceed the present size.
std::vector<std::string> infoLines(GameRig& rig, std::size_t from) {
  std::vector<std::string> lines = rig.logLines();
  lines.erase(lines.begin(), lines.begin() + static_cast<long>(from));
  // The tweening package's warning about "easeinlinear" is no line of the showroom's.
  lines.erase(std::remove_if(
                  lines.begin(), lines.end(),
                  [](const std::string& l) { return l.find("easeinlinear") != std::string::npos; }),
              lines.end());
  return lines;
}

TEST(ShowroomLog, StepsAndBuysWriteTheirLinesInOrder) {
  GameRig rig(testcommon::shippedContent());
  rig.prefs().setInt("ONCE", 100);
  rig.prefs().setInt("coin", 100);
  rig.load("showroom", 1);
  rig.frames(1);
  auto& s = rig.on<frontend::selectcar>("/showroom");
  const std::size_t start = rig.logLines().size();
  for (int n = 0; n < 4; ++n) s.next();
  for (int n = 0; n < 4; ++n) s.back();
  // Four steps forward write the first six lines, up to "4"; the four steps back then count down
  // from "3" to "0".
  EXPECT_EQ(infoLines(rig, start), (std::vector<std::string>{" i is 1", "1", " i is 2", "tyre4",
                                                             "3", "4", "3", "2", "1", "0"}));
  const std::size_t buys = rig.logLines().size();
  s.adbutton();  // car 1: nothing to buy, no line
  s.next();
  s.adbutton();
  s.next();
  s.adbutton();
  s.next();
  s.adbutton();
  s.next();
  s.adbutton();
  s.adButton1();
  // The steps write the same six lines as before, and the buys add only "ok" after "3", "ok" after
  // "4", and "ok2" from adButton1. The buys on the second and third cars write nothing either.
  EXPECT_EQ(infoLines(rig, buys), (std::vector<std::string>{" i is 1", "1", " i is 2", "tyre4", "3",
                                                            "ok", "4", "ok", "ok2"}));
}

}  // namespace
}  // namespace showroomtest
