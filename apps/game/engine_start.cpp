/*
 * Fills the configuration from the options, creates the engine, runs the setup on it and only then
 * loads the build list; a failed creation or load returns null with the reason in `error`.
 */
#include "game/engine_start.h"

namespace play {

std::unique_ptr<engine::Engine> startEngine(const StartOptions& o, const GameSetup& setup,
                                            std::string& error) {
  engine::EngineConfig config;
  config.contentDir = o.content;
  config.prefsPath = o.prefs.empty() ? engine::PrefsStore::defaultPath("carparking") : o.prefs;
  config.settingsOverride = o.settings;
  config.seed = o.seed;
  auto engine = engine::Engine::create(config, error);
  if (!engine) return nullptr;
  setup(*engine);
  if (!engine->scenes().loadBuildList(error)) return nullptr;
  return engine;
}

}  // namespace play
