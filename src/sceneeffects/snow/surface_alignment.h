#pragma once
// How a footprint lies on the surface a ray met.

#include "platform/core/math.h"

namespace sceneeffects {

/// The shortest rotation turning world up onto `normal`. Straight down, where every axis at
/// right angles would do, it is half a turn about world X.
engine::Quat alignToSurface(const engine::Vec3& normal);

}  // namespace sceneeffects
