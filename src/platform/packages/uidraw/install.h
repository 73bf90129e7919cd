#pragma once
// Adds the UI's drawing to an engine.

#include "platform/core/engine.h"

namespace engine {

/// Adds the module that draws the UI over the screen's cameras; install it after the render
/// module and the UI.
void installUiDrawing(Engine& engine);

}  // namespace engine
