/*
 * Puts the fixed options first and the caller's `extra` after them, then runs the script on the
 * game with the toys.
 */
#include "ui/support/game_run.h"

#include "ui/support/ui_rig.h"

namespace uitest {

GameRun playScript(const std::string& script, const std::vector<std::string>& extra) {
  std::vector<std::string> options = {"--prefs", ":memory:", "--quiet", "--content", fixtureDir()};
  options.insert(options.end(), extra.begin(), extra.end());
  return testcommon::runGame(script, options, testcommon::Runner::GameWithToys);
}

}  // namespace uitest
