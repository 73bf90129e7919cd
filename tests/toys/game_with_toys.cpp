/*
 * Passes one engine through the game's set-up, then extends its type registry.
 */
#include "toys/game_with_toys.h"

#include "game_types.h"
#include "toys/toy_components.h"

namespace toys {

void setupGameWithToys(engine::Engine& engine) {
  setupGame(engine);
  registerToys(engine.types());
}

}  // namespace toys
