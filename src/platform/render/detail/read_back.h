#pragma once
// The check every backend makes before it copies a rectangle out of a target.

#include "platform/render/texture.h"

namespace engine::detail {

/// True when `source` lies inside a target of `width` x `height`; else false, and logged.
bool readRectInside(const RectInt& source, int width, int height);

}  // namespace engine::detail
