#pragma once
// An engine as the game runs it, on the shipped content, for the benchmarks.

#include <memory>
#include <stdexcept>
#include <string>

#include "game_types.h"
#include "levelplay/controller/gamecntroler.h"
#include "platform/core/engine.h"

namespace benchsupport {

/// Every module and component type on the content folder `contentDir` and its build list;
/// throws on failure.
inline std::unique_ptr<engine::Engine> gameEngine(const std::string& contentDir) {
  engine::EngineConfig config;
  config.contentDir = contentDir;
  std::string error;
  auto e = engine::Engine::create(config, error);
  if (!e) throw std::runtime_error(error);
  setupGame(*e);
  if (!e->scenes().loadBuildList(error)) throw std::runtime_error(error);
  return e;
}

/// Every module and component type, the shipped content and its build list; throws on failure.
inline std::unique_ptr<engine::Engine> shippedEngine() {
  return gameEngine(GAME_DEFAULT_CONTENT_DIR);
}

/// Runs `n` frames of 1/60 s.
inline void frames(engine::Engine& e, int n) {
  for (int i = 0; i < n; ++i) e.frame(1.0f / 60);
}

/// The object at a scene path; throws when there is none.
inline engine::GameObject& at(engine::Engine& e, const char* path) {
  engine::GameObject* o = e.world().findPath(path);
  if (!o) throw std::runtime_error(std::string("no object at ") + path);
  return *o;
}

/// The level scene under build index 3 playing `level`, past its briefing.
inline void startLevel(engine::Engine& e, int level) {
  e.prefs().setInt("Level", level);
  e.prefs().setInt("levelConditions", level);
  std::vector<engine::LoadError> errors;
  if (!e.scenes().loadNow("level", 3, errors)) throw std::runtime_error("level refused");
  frames(e, 2);
  at(e, "/gamecontroller").getComponent<levelplay::gamecntroler>()->startGame();
  frames(e, 1);
}

}  // namespace benchsupport
