// The runner as a script sees it: what counts as an unmet expectation (status 1) and what as a
// script, scene or settings error (status 2), each naming where it failed.

#include <span>

#include <gtest/gtest.h>

#include "ui/support/ui_rig.h"

namespace uitest {
namespace {

using testcommon::GameRun;

// `line` may hold several script lines joined by newlines, so a case can act and then check the
// effect. `says` is a substring looked for anywhere in the run's output, not the whole message.
struct Case {
  const char* line;
  int status;
  const char* says;
};

// Plays each case as the third line after loading the panel; a failure must name that line.
void playOnPanel(std::span<const Case> cases) {
  // Every case gets its own run and a freshly loaded panel, so a count raised or a label changed
  // by one case can't reach the next.
  for (const Case& c : cases) {
    const GameRun run = playScript(std::string("load ui_panel\nframes 1\n") + c.line + "\n");
    EXPECT_EQ(run.status, c.status) << c.line << "\n" << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.line << "\n" << run.output;
    if (c.status != 0) {
      EXPECT_NE(run.output.find("test.play:3:"), std::string::npos) << c.line << "\n" << run.output;
    }
  }
}

// The status separates two kinds of refusal. A button that exists but can't be pressed now gives
// 1, because the game could have been in another state. An element of the wrong kind, a missing
// path or an unreadable argument gives 2, because no state of the panel would make that line work.
TEST(ScriptCommandsTest, TapsClicksAndPointersOnUnusableElementsFail) {
  const Case cases[] = {
      {"tap /Canvas/plus", 0, "PASS"},
      {"tap /Canvas/locked", 1, "not interactable"},
      {"tap /Canvas/off", 1, "disabled"},
      {"tap /Canvas/hidden", 1, "not active"},
      {"tap /Canvas/group/inner", 1, "not active"},
      {"tap /Canvas/label", 2, "has no Button"},
      {"tap /Canvas/nobody", 2, "no object at /Canvas/nobody"},
      {"click /Canvas/hidden", 1, "not active"},
      {"pointer down /Canvas/hidden 1 1", 1, "not active"},
      {"pointer down /Canvas/label 1 1", 2, "takes no pointer events"},
      {"pointer sideways /Canvas/wheel 1 1", 2, "usage"},
      {"key down hyper", 2, "unknown key"},
      {"gui slider \"Volume:\" loud", 2, "usage"},
      {"expect text /Canvas/label \"nothing\"", 1, "found \"ready\""},
      {"expect text /Canvas/tally \"x\"", 2, "has no Text"},
      {"expect audio paused", 1, "found playing"},
      {"expect opened \"https://example.org/\"", 1, "no link opened"},
  };
  playOnPanel(cases);
}

// The same word is judged by the method's parameter: 2.5 is refused by `add`, which wants a whole
// number, while 42 reaches `say` as text. A missing argument gets the same message as one of the
// wrong kind. The passing cases read the label afterwards, which proves that the value arrived and
// not merely that the call was accepted.
TEST(ScriptCommandsTest, CallReadsItsArgumentInTheKindTheMethodTakes) {
  const Case cases[] = {
      {"call /Canvas/tally Tally.add 3\nexpect text /Canvas/label \"count 3\"", 0, "PASS"},
      {"call /Canvas/tally Tally.add 2.5", 2, "add takes a whole number argument"},
      {"call /Canvas/tally Tally.add", 2, "add takes a whole number argument"},
      {"call /Canvas/tally Tally.scale 2\nexpect text /Canvas/label \"scale 2\"", 0, "PASS"},
      {"call /Canvas/tally Tally.scale x", 2, "scale takes a number argument"},
      // A number word is a text too.
      {"call /Canvas/tally Tally.say 42\nexpect text /Canvas/label \"42\"", 0, "PASS"},
      {"call /Canvas/tally Tally.say", 2, "say takes a text argument"},
      {"call /Canvas/tally Tally.shout hi", 2, "Tally has no method shout"},
  };
  playOnPanel(cases);
}

TEST(ScriptCommandsTest, ARefusedTapCallsNothing) {
  // Clearing the flag from the script must refuse the tap with status 1, as it does for a button
  // the scene itself locks.
  const GameRun run = playScript(
      "load ui_panel\nframes 1\nset /Canvas/plus Button.interactable false\ntap /Canvas/plus\n");
  EXPECT_EQ(run.status, 1) << run.output;
  // The button is switched off and on again before the tap, so one press must bring the count from
  // 0 to exactly 1.
  const GameRun after = playScript(
      "load ui_panel\nframes 1\nset /Canvas/plus Button.enabled false\nset /Canvas/plus "
      "Button.enabled true\ntap /Canvas/plus\nexpect field /Canvas/tally Tally.count == 1\n");
  EXPECT_EQ(after.status, 0) << after.output;
}

// The panel's script with its timeline printed, as a designer runs it.
GameRun playAloud(const std::string& script) {
  // These are the options of `playScript` without `--quiet`, which would keep the timeline out of
  // the output.
  return testcommon::runGame(script,
                             {"--prefs", ":memory:", "--content", testcommon::fixture("ui")},
                             testcommon::Runner::GameWithToys);
}

// A finger on a button that may be gone: the press lands only where the plain tap would, and
// the timeline says why nothing was pressed; a wrong element is still an error.
TEST(ScriptCommandsTest, TapIfActivePressesAButtonThatIsThereAndPassesOverOneThatIsNot) {
  // The refusals that give status 1 for a plain tap give 0 here, with the reason in the output.
  // The text for the hidden button starts at the end of the time stamp and runs to the line break,
  // which pins the layout of the whole entry. The plus and locked cases also read the count, 1
  // after a press and 0 after a skipped one, and show that the script goes on after the tap.
  const Case cases[] = {
      {"tap /Canvas/plus ifactive\nexpect field /Canvas/tally Tally.count == 1", 0, "PASS"},
      {"tap /Canvas/hidden ifactive", 0,
       "s] tap       /Canvas/hidden: not pressed, the button is not active\n"},
      {"tap /Canvas/group/inner ifactive", 0, "not pressed, the button is not active"},
      {"tap /Canvas/off ifactive", 0, "not pressed, the button is disabled"},
      {"tap /Canvas/locked ifactive\nexpect field /Canvas/tally Tally.count == 0", 0,
       "not pressed, the button is not interactable"},
      {"tap /Canvas/label ifactive", 2, "has no Button"},
      {"tap /Canvas/nobody ifactive", 2, "no object at /Canvas/nobody"},
      {"tap /Canvas/plus sometimes", 2, "usage: tap PATH [ifactive]"},
  };
  // `playOnPanel` won't do here: it plays quietly, and the reasons looked for are timeline
  // entries.
  for (const Case& c : cases) {
    const GameRun run = playAloud(std::string("load ui_panel\nframes 1\n") + c.line + "\n");
    EXPECT_EQ(run.status, c.status) << c.line << "\n" << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.line << "\n" << run.output;
  }
}

// Narration goes on the timeline at the frame it is reached, words joined by one blank; the
// game sees nothing of it, and a quiet run prints none.
TEST(ScriptCommandsTest, SayPutsTheScriptsNarrationOnTheTimeline) {
  // The two blanks after "Level" and the quotes are there to be dropped. The `nolog` line passes
  // only if the narration stays out of the log that expectations search.
  const GameRun run =
      playAloud("load ui_panel\nframes 3\nsay Level  one: \"park it\"\nexpect nolog \"park\"\n");
  EXPECT_EQ(run.status, 0) << run.output;
  // Three frames have run when `say` is reached, and 3 steps of a sixtieth of a second make the
  // 0.050 s shown.
  EXPECT_NE(run.output.find("[     3     0.050s] say       Level one: park it\n"),
            std::string::npos)
      << run.output;
  const GameRun quiet = playScript("load ui_panel\nframes 1\nsay hello\n");
  EXPECT_EQ(quiet.status, 0) << quiet.output;
  EXPECT_EQ(quiet.output.find("hello"), std::string::npos) << quiet.output;
  const GameRun bare = playScript("say\n");
  EXPECT_EQ(bare.status, 2) << bare.output;
  EXPECT_NE(bare.output.find("usage: say TEXT"), std::string::npos) << bare.output;
}

TEST(ScriptCommandsTest, PrefsPrintShowsStoredAndMissingKeysAndNeedsOne) {
  // No scene is loaded, so the preference commands must work without one. The two answers are
  // matched as one string, which fixes their order to that of the keys asked for.
  const GameRun run = playScript("prefs set coin 280\nprefs print coin Level\n");
  EXPECT_EQ(run.status, 0) << run.output;
  EXPECT_NE(run.output.find("pref coin = 280\npref Level is not stored\n"), std::string::npos)
      << run.output;
  const GameRun bare = playScript("prefs print\n");
  EXPECT_EQ(bare.status, 2) << bare.output;
  EXPECT_NE(bare.output.find("usage: prefs set KEY N"), std::string::npos) << bare.output;
}

TEST(ScriptCommandsTest, BrokenInputStopsWithWhereAndStatusAndRunsNothing) {
  // Kept in a variable because the path is both an option and the start of the expected message,
  // followed by the line in the settings file.
  const std::string settings = testcommon::fixture("ui") + "/broken_settings.json";
  // `extra` goes to the runner after its usual options. `says` lists separate pieces because
  // messages hold parts the test leaves open. A scene that fails to load is reported at the script
  // line that loads it, with the scene file, object and field after that.
  const struct {
    const char* script;
    std::vector<std::string> extra;
    int status;
    std::vector<std::string> says;
  } cases[] = {
      {"load ui_panel\nframes 1\nexpect field /Canvas/tally Tally.count == 5\n",
       {},
       1,
       {"test.play:3: ", "found 0", "FAIL"}},
      // The whole script is checked before a frame runs.
      {"load ui_panel\nframes 1\nfrobnicate 3\n", {}, 2, {"test.play:3: unknown command"}},
      {"load ui_panel\nexpect weather sunny\n", {}, 2, {"test.play:2: unknown expectation"}},
      {"load ui_panel\nframes\n", {}, 2, {"test.play:2: usage: frames N"}},
      {"load ui_panel\ntap \"/Canvas\n", {}, 2, {"test.play:2: unterminated quote"}},
      {"load ui_panel\nshot view.png 0x0\n", {}, 2, {"test.play:2: ", "is not WxH"}},
      {"load nowhere\n", {}, 2, {"test.play:1: ", "not in the build list"}},
      {"frames 1\nload bad_binding_method\n",
       {},
       2,
       {"test.play:2: ", "bad_binding_method.json: /thing: Button.onClick"}},
      {"frames 1\n", {"--settings", settings}, 2, {settings + ":4: "}},
  };
  for (const auto& c : cases) {
    const GameRun run = playScript(c.script, c.extra);
    EXPECT_EQ(run.status, c.status) << c.script << "\n" << run.output;
    for (const std::string& s : c.says)
      EXPECT_NE(run.output.find(s), std::string::npos) << c.script << "\n" << run.output;
    // A script that could not be carried out must not also claim success, even if the lines before
    // the error were fine.
    if (c.status == 2) {
      EXPECT_EQ(run.output.find("PASS"), std::string::npos) << run.output;
    }
  }
}

}  // namespace
}  // namespace uitest
