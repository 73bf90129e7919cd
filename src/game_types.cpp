#include "game_types.h"

#include "toys/toy_components.h"

void setupGame(engine::Engine& engine) {
  toys::registerToys(engine.types());
}
