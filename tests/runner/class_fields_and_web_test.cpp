// The script words for class-wide fields (TYPE::FIELD in `expect field` and `print`) and the
// `web` command, run by the game binary against the shipped scenes.
#include <gtest/gtest.h>

#include "common/game_run.h"
#include "common/test_engine.h"

namespace {

// One script and how its run must end: status 0 when it plays through with its expectations met, 1
// when an expectation fails, 2 when a command cannot be carried out as written, such as an unknown
// class or a missing word.
struct ScriptCase {
  // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  const char* script;
  int status;
  const char* output;  // a part of what the run prints
};

class ClassFieldsAndWeb : public testing::TestWithParam<ScriptCase> {};

// Preferences are kept in memory, so no case sees coins or settings stored by another.
TEST_P(ClassFieldsAndWeb, RunAsTheyShould) {
  const testcommon::GameRun run = testcommon::runGame(
      GetParam().script, {"--prefs", ":memory:", "--content", testcommon::shippedContent()});
  EXPECT_EQ(run.status, GetParam().status) << run.output;
  EXPECT_NE(run.output.find(GetParam().output), std::string::npos) << run.output;
}

// GameManager's fields can be read only once the record is made: the showroom has it after a
// frame, main_scene right after loading does not. There an expectation fails with 1, while print
// just says so and ends with 0. `until` needs no `frames` before it, as it lets time pass while it
// waits. In WebAnswerGrantsTheReward the reply is due 0.1 s after the tap, which `wait 0.1` just
// covers. The refused web lines use an unknown word, lack the answer's text, give silent a delay,
// or give a negative delay.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClassFieldsAndWeb,
    testing::Values(
        ScriptCase{"RecordField",
                   "load showroom\nframes 1\nexpect field GameManager::carsno == 0\n", 0, "PASS"},
        ScriptCase{"RecordFieldDiffers",
                   "load showroom\nframes 1\nexpect field GameManager::setingchose == 3\n", 1,
                   "found 2"},
        ScriptCase{"ComponentClassField",
                   "load showroom\nframes 1\nexpect field selectcar::b < 1\n", 0, "PASS"},
        ScriptCase{"RecordNotMadeYet", "load main_scene\nexpect field GameManager::carsno == 0\n",
                   1, "GameManager does not exist yet"},
        ScriptCase{"UnknownClass", "load main_scene\nexpect field Nobody::carsno == 0\n", 2,
                   "no class-wide fields of Nobody"},
        ScriptCase{"UnknownField", "load main_scene\nexpect field GameManager::cars == 0\n", 2,
                   "GameManager has no class-wide field cars"},
        ScriptCase{"MissingValue", "load main_scene\nexpect field GameManager::carsno ==\n", 2,
                   "usage: field"},
        ScriptCase{"UntilOnAClassField",
                   "load showroom\nuntil field GameManager::carsno == 0 within 1\n", 0, "PASS"},
        ScriptCase{"PrintRecordField", "load showroom\nframes 1\nprint GameManager::levelnois\n", 0,
                   "GameManager::levelnois = 1"},
        ScriptCase{"PrintRecordNotMadeYet", "load main_scene\nprint GameManager::carsno\n", 0,
                   "GameManager::carsno: GameManager does not exist yet"},
        ScriptCase{"PrintShowsClassFieldsOfAComponent",
                   "load showroom\nframes 1\nprint /showroom\n", 0, "selectcar::b = 0"},
        ScriptCase{"WebAnswerGrantsTheReward",
                   "load showroom\nframes 1\nweb probe answer \"pong\" after 0.1\n"
                   "tap /Canvas/reward\nwait 0.1\nexpect pref coin == 500\n",
                   0, "PASS"},
        ScriptCase{"WebByAddress",
                   "load showroom\nframes 1\nweb https://carparking.example.org/ping empty\n"
                   "tap /Canvas/reward\nframes 1\nexpect log \"no connection\"\n",
                   0, "PASS"},
        ScriptCase{"WebUnknownAnswer", "web probe maybe\n", 2, "usage: web"},
        ScriptCase{"WebAnswerNeedsText", "web probe answer\n", 2, "usage: web"},
        ScriptCase{"WebSilentTakesNoDelay", "web probe silent after 1\n", 2, "usage: web"},
        ScriptCase{"WebBadDelay", "web probe refused after -1\n", 2, "after takes seconds"},
        ScriptCase{"WebBackToTheNetwork", "web probe refused\nweb probe network\n", 0, "PASS"}),
    [](const testing::TestParamInfo<ScriptCase>& info) { return info.param.name; });

}  // namespace
