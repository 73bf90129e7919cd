#pragma once
// Adds the touch-controls package's module and component types to an engine.

#include "platform/core/engine.h"

namespace engine {

/// Adds the touch-controls module and registers the on-screen button and stick; install it
/// right after the input area, so that it samples its frame just after the keys and pointers.
void installTouchControls(Engine& engine);

}  // namespace engine
