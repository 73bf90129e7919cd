#pragma once
// Runs the `game` binary of this build (or `game-test`, which adds the toys) on a script and
// collects its status and output.

#include <string>
#include <vector>

namespace testcommon {

struct GameRun {
  int status = -1;     // the exit status; -1 when the game did not exit normally
  std::string output;  // standard output and standard error together
};

/// Which build of the runner plays: the shipped `game`, or `game-test` with the toy components.
enum class Runner { Game, GameWithToys };

/// Runs the runner with `args` after "game" ("play", a script, options ...).
GameRun runGameWith(const std::vector<std::string>& args, Runner runner = Runner::Game);

/// Plays `script` (written to a temporary "test.play") with `options` after the script's path.
GameRun runGame(const std::string& script, const std::vector<std::string>& options,
                Runner runner = Runner::Game);

/// Plays `script` on the content folder `content` with preferences in memory, quietly; `extra`
/// options follow those.
GameRun playOn(const std::string& content, const std::string& script,
               const std::vector<std::string>& extra = {}, Runner runner = Runner::Game);

}  // namespace testcommon
