#pragma once
// Copies of live objects: the tree, its components and their field values.

#include "platform/core/fwd.h"
#include "platform/core/math.h"

namespace engine {

/// Copies a live object with its children, components and field values. References inside the
/// copied tree point into the copy; references outside it stay. Without `parent` the copy is a
/// root at the original's world pose; with one it is that object's child at the original's local
/// pose. The copy wakes at once and starts like any new object.
GameObject& copyObject(const GameObject& original, GameObject* parent = nullptr);

/// Copies a live object (as above) and puts the copy's root at a world pose.
GameObject& copyObject(const GameObject& original, const Vec3& position, const Quat& rotation,
                       GameObject* parent = nullptr);

}  // namespace engine
