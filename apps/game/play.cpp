#include "game/play.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include <fmt/format.h>

#include "game/session.h"
#include "platform/core/engine.h"

namespace play {

namespace {
bool readScript(const std::string& path, std::string& text) {
  if (path == "-") {
    std::stringstream buf;
    buf << std::cin.rdbuf();
    text = buf.str();
    return true;
  }
  std::ifstream in(path);
  if (!in) return false;
  std::stringstream buf;
  buf << in.rdbuf();
  text = buf.str();
  return true;
}
}  // namespace

int runPlay(const PlayOptions& o, const GameSetup& setup) {
  std::string text;
  if (!readScript(o.script, text)) {
    fmt::print(stderr, "{}: cannot read the script\n", o.script);
    return 2;
  }
  std::vector<ScriptLine> lines;
  std::string error;
  const std::string name = o.script == "-" ? "<stdin>" : o.script;
  if (!parseScript(name, text, lines, error)) {
    fmt::print(stderr, "{}\n", error);
    return 2;
  }
  if (o.fps <= 0 || o.fps > 10000) {
    fmt::print(stderr, "--fps must be between 1 and 10000\n");
    return 2;
  }

  engine::EngineConfig config;
  config.contentDir = o.content;
  config.prefsPath = o.prefs.empty() ? engine::PrefsStore::defaultPath("carparking") : o.prefs;
  config.settingsOverride = o.settings;
  config.seed = o.seed;
  auto engine = engine::Engine::create(config, error);
  if (!engine) {
    fmt::print(stderr, "{}\n", error);
    return 2;
  }
  setup(*engine);
  if (!engine->scenes().loadBuildList(error)) {
    fmt::print(stderr, "{}\n", error);
    return 2;
  }

  Language language;
  addCoreLanguage(language);
  addCoreConditions(language);
  addGameLanguage(language);
  SessionOptions so;
  so.fps = o.fps;
  so.quiet = o.quiet;
  Session session(*engine, language, so);
  return session.run(lines);
}

}  // namespace play
