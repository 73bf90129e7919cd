#pragma once
// Object paths in scripts, with an index for objects that share a name: "/Clouds/cloud_01[2]".

#include <string_view>

#include "platform/core/engine.h"

namespace play {

/// The object at `path` from the scene root. A segment "NAME[N]" means the N-th object (from 0,
/// in scene order) named NAME among its siblings, unless an object is named "NAME[N]" itself,
/// which then wins. Hidden objects are never found.
engine::GameObject* findIndexedPath(const engine::World& world, std::string_view path);

}  // namespace play
