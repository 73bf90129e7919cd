#pragma once
// The engine as the game runs it: every module and every component type it ships.

#include "platform/core/engine.h"

/// Adds the engine modules and registers the built-in and game component types.
void setupGame(engine::Engine& engine);
