#pragma once
// `game play`: runs a play script headless and prints the timeline.

#include <cstdint>
#include <string>

namespace play {

struct PlayOptions {
  std::string script;  // "-" reads standard input
  std::string prefs;   // empty: the user's data directory
  std::string content;
  std::string settings;
  int fps = 60;
  std::uint32_t seed = 1;
  bool quiet = false;
};

/// Runs one play script; returns the exit status (0 met, 1 unmet, 2 script or content error).
int runPlay(const PlayOptions& options);

}  // namespace play
