#pragma once
// The front end's component types: splash, menus, level pages, loading screens, showrooms and
// ads, and the process-wide record.

#include "platform/core/type_info.h"

namespace frontend {

/// Registers every front-end component type.
void registerTypes(engine::TypeRegistry& types);

}  // namespace frontend
