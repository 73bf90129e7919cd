#pragma once
// Adds this engine area's module and component types to an engine.

#include "platform/core/engine.h"

namespace engine {

/// Adds the module (if any) and registers the component types of this area.
void installInput(Engine& engine);

}  // namespace engine
