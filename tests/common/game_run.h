#pragma once
// Runs the `game` binary of this build on a script and collects its status and output.

#include <string>
#include <vector>

namespace uitest {

struct GameRun {
  int status = -1;
  std::string output;  // standard output and standard error together
};

/// Plays `script` with the ui fixture content, preferences in memory, quietly; `extra`
/// options follow those.
GameRun playScript(const std::string& script, const std::vector<std::string>& extra = {});

}  // namespace uitest
