#pragma once
// The game as the tests run it: everything the shipped game has, plus the toy components.

#include "platform/core/engine.h"

namespace toys {

/// The shipped game's set-up, then the toys registered.
void setupGameWithToys(engine::Engine& engine);

}  // namespace toys
