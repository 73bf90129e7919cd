/*
 * Keeps the single record in the engine's class-wide storage, which owns it through a unique_ptr.
 */
#include "frontend/showroom/GameManager.h"

#include "platform/core/engine.h"

namespace frontend {

using engine::Engine;

GameManager& GameManager::instance() {
  std::unique_ptr<GameManager>& GM = Engine::current().classFields<Statics>().GM;
  // Plain `new` is needed here: the constructor is private, so std::make_unique could not call it.
  if (!GM) GM.reset(new GameManager());
  return *GM;
}

GameManager* GameManager::existing() {
  return Engine::current().classFields<Statics>().GM.get();
}

void GameManager::describe(engine::RecordBuilder<GameManager>& t) {
  t.name("GameManager")
      .field("setingchose", &GameManager::setingchose)
      .field("levelpass", &GameManager::levelpass)
      .field("levelnois", &GameManager::levelnois)
      .field("levelopenis", &GameManager::levelopenis)
      .field("carsno", &GameManager::carsno);
}

}  // namespace frontend
