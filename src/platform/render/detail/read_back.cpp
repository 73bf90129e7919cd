/*
 * Tests a rectangle against a target's size and logs a refused one with both sizes.
 */
#include "platform/render/detail/read_back.h"

#include <fmt/format.h>

#include "platform/core/engine.h"

namespace engine::detail {

bool readRectInside(const RectInt& s, int w, int h) {
  // Subtracting avoids the overflow x + width could cause; an empty rectangle at x == w still
  // passes.
  if (s.width >= 0 && s.height >= 0 && s.x >= 0 && s.y >= 0 && s.x <= w - s.width &&
      s.y <= h - s.height)
    return true;
  Engine::current().log().error(
      fmt::format("readPixels: rectangle ({}, {}, {} x {}) is outside the {} x {} target", s.x, s.y,
                  s.width, s.height, w, h));
  return false;
}

}  // namespace engine::detail
