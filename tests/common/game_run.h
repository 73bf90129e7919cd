#pragma once
// Runs the `game` binary of this build on a script and collects its status and output.

#include <string>
#include <vector>

namespace testcommon {

struct GameRun {
  int status = -1;     // the exit status; -1 when the game did not exit normally
  std::string output;  // standard output and standard error together
};

/// Plays `script` (written to a temporary "test.play") with `options` after the script's path.
GameRun runGame(const std::string& script, const std::vector<std::string>& options);

/// Plays `script` on the content folder `content` with preferences in memory, quietly; `extra`
/// options follow those.
GameRun playOn(const std::string& content, const std::string& script,
               const std::vector<std::string>& extra = {});

}  // namespace testcommon
