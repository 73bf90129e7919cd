#include <CLI/CLI.hpp>

#include "game/play.h"

namespace play {

int runCommandLine(int argc, char** argv, const GameSetup& setup) {
  CLI::App app{"The parking game, headless: plays scripts and prints their timeline."};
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
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    const int code = app.exit(e);
    return code == 0 ? 0 : 2;
  }
  return runPlay(o, setup);
}

}  // namespace play
