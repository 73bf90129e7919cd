#pragma once
// An engine as the game runs it, on the shipped content, for the benchmarks.

#include <memory>
#include <stdexcept>
#include <string>

#include "game_types.h"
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

}  // namespace benchsupport
