// Expectations on vectors and colours, transforms, timeline events, absent keys and build
// indices, run by the game binary against the shipped scenes.
#include <gtest/gtest.h>

#include "common/game_run.h"
#include "common/test_engine.h"

namespace {

// A script and the end it must come to: 0 when the expectations hold, 1 when one is judged and
// fails, 2 when it cannot be judged, such as three numbers for a colour, `<` between colours or a
// path with no object.
struct ExpectCase {
  const char* name;
  // Order within a script matters. A met event expectation uses up the event it found, so asking
  // for the same `open` twice fails the second time. After the game quits, the expectations
  // directly following still run, but the next other command ends the script: in QuitEndsTheRest
  // `frames 1` does so, and `expect scene nowhere`, which would fail, is never judged.
  const char* script;
  int status;
  const char* output;  // a part of what the run prints
};

class Expectations : public testing::TestWithParam<ExpectCase> {};

// With preferences in memory, a run starts with no stored keys. PrefAbsent relies on this: Level
// is absent and still reads as 0, whereas a stored 0 counts as present.
TEST_P(Expectations, HoldFailOrStopAsTheyShould) {
  const testcommon::GameRun run =
      testcommon::runGame(GetParam().script, {"--prefs", ":memory:", "--quiet", "--content",
                                              testcommon::shippedContent()});
  EXPECT_EQ(run.status, GetParam().status) << run.output;
  // The texts are looked for in a run made with --quiet, so PASS and the failure messages must be
  // printed even then.
  EXPECT_NE(run.output.find(GetParam().output), std::string::npos) << run.output;
}

// Tolerances follow `~`: blue 0.99 against 1 is 0.01 off, inside ~0.02 yet different by default.
// Rotations compare the resulting turn, so 0 90 0, 0 -270 0 and 180 270 180 are the same, and 0 80
// 0 is 10 degrees away, past ~1. The local position's tiny y is checked with ~1e-9, because a
// tolerance above 1.6e-05 would let 0 pass too. The level scene has build indices 2 and 3: loading
// by name gives 2, loading #3 keeps 3, and the name matches after either.
INSTANTIATE_TEST_SUITE_P(
    Cases, Expectations,
    testing::Values(
        // Colours: four numbers, one by one within the tolerance, only == and !=.
        ExpectCase{"ColourHolds",
                   "load main_scene\nframes 1\n"
                   "expect field /Canvas/settings/steering Image.color == 0 0 1 1\n",
                   0, "PASS"},
        ExpectCase{"ColourDiffers",
                   "load main_scene\nframes 1\n"
                   "expect field /Canvas/settings/steering Image.color == 1 0 1 1\n",
                   1, "found (0, 0, 1, 1)"},
        ExpectCase{"ColourWithinTolerance",
                   "load main_scene\nframes 1\n"
                   "expect field /Canvas/settings/steering Image.color == 0 0 0.99 1 ~0.02\n"
                   "expect field /Canvas/settings/steering Image.color != 0 0 0.99 1\n",
                   0, "PASS"},
        ExpectCase{"ColourNeedsFourNumbers",
                   "load main_scene\nframes 1\n"
                   "expect field /Canvas/settings/steering Image.color == 0 0 1\n",
                   2, "expected 4 numbers"},
        ExpectCase{"ColourHasNoOrder",
                   "load main_scene\nframes 1\n"
                   "expect field /Canvas/settings/steering Image.color < 0 0 1 1\n",
                   2, "only with == or !="},
        ExpectCase{"VectorTwo",
                   "load main_scene\nexpect field /Canvas/menu/play RectTransform.size == 220 80\n",
                   0, "PASS"},
        ExpectCase{"VectorThree",
                   "load level\nexpect field /world/ground BoxCollider.size == 500 1 400\n", 0,
                   "PASS"},
        ExpectCase{
            "ScalarTakesOneWord",
            "load main_scene\nexpect field /menucontroller lodingcntrl.loadingrot == true false\n",
            2, "usage: field"},
        // Transforms.
        ExpectCase{"RotationIsTheTurnNotTheAngles",
                   "load suvpage\nframes 1\ntap /Canvas/lvl2\n"
                   "expect rotation /SUV 0 90 0 ~0.001\nexpect rotation /SUV 0 -270 0 ~0.001\n"
                   "expect rotation /SUV 180 270 180 ~0.001\n",
                   0, "PASS"},
        ExpectCase{"RotationOff",
                   "load suvpage\nframes 1\ntap /Canvas/lvl2\nexpect rotation /SUV 0 80 0 ~1\n", 1,
                   "10 degrees away"},
        ExpectCase{"ScaleAndLocalPosition",
                   "load main_scene\nexpect scale /Canvas/menu 0 0 0\n"
                   "expect localposition /Canvas/menu 700 -1.525879e-05 0 ~1e-9\n"
                   "expect scale /Canvas/menu/play 1 1 1\n",
                   0, "PASS"},
        ExpectCase{"ScaleOff", "load main_scene\nexpect scale /Canvas/menu 1 1 1\n", 1,
                   "found (0, 0, 0)"},
        ExpectCase{"TransformOfNothing", "load main_scene\nexpect scale /nothing 1 1 1\n", 2,
                   "no object at /nothing"},
        // Events since the last met one.
        ExpectCase{"EventSeenOnce",
                   "load main_scene\nwait 3.6\ntap /Canvas/menu/rate\n"
                   "expect event open \"carparking\"\nexpect event open \"carparking\"\n",
                   1, "found 0 other open events"},
        ExpectCase{
            "EventOfAnotherKind",
            "load main_scene\nwait 3.6\ntap /Canvas/menu/rate\nexpect event sound \"carparking\"\n",
            1, "other sound events"},
        ExpectCase{"EventKindUnknown", "load main_scene\nexpect event noise \"\"\n", 2,
                   "unknown event kind noise"},
        // Quitting: the expectations right after still run, nothing else does.
        ExpectCase{"QuitThenExpect",
                   "load playmenu\nframes 1\ntap /Canvas/exit\ntap /Canvas/exitdialog/yes\n"
                   "expect event quit \"\"\nexpect event vibration \"\"\n",
                   1, "found 0 other vibration events"},
        ExpectCase{"QuitEndsTheRest",
                   "load playmenu\nframes 1\ntap /Canvas/exit\ntap /Canvas/exitdialog/yes\n"
                   "expect event quit \"\"\nframes 1\nexpect scene nowhere\n",
                   0, "PASS"},
        // Absent keys.
        ExpectCase{"PrefAbsent", "expect pref Level absent\nexpect pref Level == 0\n", 0, "PASS"},
        ExpectCase{"PrefStoredZeroIsNotAbsent", "prefs set Level 0\nexpect pref Level absent\n", 1,
                   "found 0"},
        ExpectCase{"PrefAbsentOnlyWord", "expect pref Level present\n", 2, "pref KEY absent"},
        // Build indices: the level scene stands under two.
        ExpectCase{"SceneIndex", "load #3\nexpect scene #3\nexpect scene level\n", 0, "PASS"},
        ExpectCase{"SceneOtherIndex", "load #3\nexpect scene #2\n", 1, "found \"level\" (#3)"},
        ExpectCase{"SceneByNameTakesTheFirstIndex", "load level\nexpect scene #2\n", 0, "PASS"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
