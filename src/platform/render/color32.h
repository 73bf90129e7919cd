#pragma once
// Colours as four bytes, the way textures store their pixels.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/color.h"

namespace engine {

/// Red, green, blue and alpha, each 0 to 255.
struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  friend bool operator==(Color32, Color32) = default;
};

/// A colour channel 0 to 1 as a byte, rounded to nearest; out-of-range values are clamped.
inline std::uint8_t toByte(float v) {
  if (!(v > 0)) return 0;  // also NaN
  return static_cast<std::uint8_t>(std::lround(std::min(v, 1.0f) * 255.0f));
}

/// A colour as bytes.
inline Color32 toColor32(const Color& c) {
  return {toByte(c.x), toByte(c.y), toByte(c.z), toByte(c.w)};
}

/// Bytes as a colour, each channel 0 to 1.
inline Color toColor(Color32 c) {
  constexpr float k = 1.0f / 255.0f;
  return {c.r * k, c.g * k, c.b * k, c.a * k};
}

}  // namespace engine
