#pragma once
// `game play`: runs a play script headless and prints the timeline.

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Engine;
}

namespace play {

/// Adds the modules and component types a run may use (the shipped game's, or more for tests).
using GameSetup = std::function<void(engine::Engine&)>;

struct PlayOptions {
  std::string script;  // "-" reads standard input
  std::string prefs;   // empty: the user's data directory
  std::string content;
  std::string settings;
  int fps = 60;
  std::uint32_t seed = 1;
  bool quiet = false;
};

struct RunOptions {
  std::string prefs;  // empty: the user's data directory
  std::string content;
  std::string settings;
  std::uint32_t seed = 1;
  int width = 1280;  // the window's size in pixels
  int height = 720;
  bool quiet = false;
};

/// Runs one play script on an engine that `setup` prepared; returns the exit status (0 met,
/// 1 unmet, 2 script or content error).
int runPlay(const PlayOptions& options, const GameSetup& setup);

/// Plays the game in a window from build index 0 until it is closed or the game quits; returns
/// the exit status (0 closed cleanly, 2 no OpenGL, no display or a content error, 3 a
/// preference change not stored).
int runWindow(const RunOptions& options, const GameSetup& setup);

/// The `game` command line: parses `argv` and runs its subcommand with `setup`.
int runCommandLine(int argc, char** argv, const GameSetup& setup);

}  // namespace play
