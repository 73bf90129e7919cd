// The runner's screen and input commands as a script sees them: what counts as an unmet
// expectation (status 1) and what as a script error (status 2).

#include <gtest/gtest.h>

#include "ui/support/game_run.h"

namespace uitest {
namespace {

struct Case {
  const char* line;
  int status;
  const char* says;
};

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
  for (const Case& c : cases) {
    const GameRun run = playScript(std::string("load ui_panel\nframes 1\n") + c.line + "\n");
    EXPECT_EQ(run.status, c.status) << c.line << "\n" << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << c.line << "\n" << run.output;
    if (c.status != 0) {
      EXPECT_NE(run.output.find("test.play:3:"), std::string::npos) << c.line << "\n" << run.output;
    }
  }
}

TEST(ScriptCommandsTest, ARefusedTapCallsNothing) {
  const GameRun run = playScript(
      "load ui_panel\nframes 1\nset /Canvas/plus Button.interactable false\ntap /Canvas/plus\n");
  EXPECT_EQ(run.status, 1) << run.output;
  const GameRun after = playScript(
      "load ui_panel\nframes 1\nset /Canvas/plus Button.enabled false\nset /Canvas/plus "
      "Button.enabled true\ntap /Canvas/plus\nexpect field /Canvas/tally Tally.count == 1\n");
  EXPECT_EQ(after.status, 0) << after.output;
}

}  // namespace
}  // namespace uitest
