#pragma once
// The scene effects' component types (sky, snow, lightning, reflections, rotators, ...).

#include "platform/core/type_info.h"

namespace sceneeffects {

/// Registers every scene-effect component type.
void registerTypes(engine::TypeRegistry& types);

}  // namespace sceneeffects
