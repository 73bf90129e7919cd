/*
 * Parses the arguments into one of two option sets and starts the matching mode, a headless script
 * run or a window. Both sets get their defaults before parsing, so an option left out keeps its
 * default. The result is the exit code: 2 for bad arguments, otherwise what the chosen run
 * returns.
 */
#include <CLI/CLI.hpp>

#include <fmt/format.h>

#include "game/numbers.h"
#include "game/play.h"

namespace play {

int runCommandLine(int argc, char** argv, const GameSetup& setup) {
  CLI::App app{
      "The parking game: plays scripts headless and prints their timeline, or plays in a window."};
  app.require_subcommand(1);
  PlayOptions o;
  o.script = std::string(GAME_DEFAULT_CONTENT_DIR) + "/demo.play";
  o.content = GAME_DEFAULT_CONTENT_DIR;
  CLI::App* playCmd = app.add_subcommand("play", "Run a play script (default: the demo)");
  playCmd->add_option("SCRIPT", o.script, "Play script; - reads standard input");
  playCmd->add_option("--prefs", o.prefs, "Preference store file; :memory: keeps nothing");
  playCmd->add_option("--content", o.content, "Content folder (scenes, templates, settings)");
  playCmd->add_option("--settings", o.settings, "Settings that override content/settings.json");
  playCmd->add_option("--fps", o.fps, "Frames per second of the fixed frame time");
  playCmd->add_option("--seed", o.seed, "Seed of the engine's random numbers");
  playCmd->add_flag("--quiet", o.quiet, "Print only failures and the final summary");

  RunOptions r;
  r.content = GAME_DEFAULT_CONTENT_DIR;
  std::string size;
  CLI::App* runCmd = app.add_subcommand("run", "Play in a window: the mouse is a finger");
  runCmd->add_option("--size", size, "Window size in pixels, WxH (default 1280x720)");
  runCmd->add_option("--prefs", r.prefs, "Preference store file; :memory: keeps nothing");
  runCmd->add_option("--content", r.content, "Content folder (scenes, templates, settings)");
  runCmd->add_option("--settings", r.settings, "Settings that override content/settings.json");
  runCmd->add_option("--seed", r.seed, "Seed of the engine's random numbers");
  runCmd->add_flag("--quiet", r.quiet, "Print no timeline");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // CLI11 reports a help request through the same exception, with exit code 0. That 0 is kept,
    // and every other code becomes 2.
    const int code = app.exit(e);
    return code == 0 ? 0 : 2;
  }
  if (runCmd->parsed()) {
    // The size is parsed after the subcommand is known. When --size is absent the text is empty,
    // and width and height keep the values RunOptions starts with.
    if (!size.empty() && !parseSize(size, r.width, r.height)) {
      fmt::print(stderr, "--size {} is not WxH (1 to {} pixels each)\n", size, kMaxPictureEdge);
      return 2;
    }
    return runWindow(r, setup);
  }
  // Exactly one subcommand is required, so if it was not `run` it was `play`.
  return runPlay(o, setup);
}

}  // namespace play
