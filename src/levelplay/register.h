#pragma once
// The level scenes' component types.

#include "platform/core/type_info.h"

namespace levelplay {

/// Registers every level-play component type.
void registerTypes(engine::TypeRegistry& types);

}  // namespace levelplay
