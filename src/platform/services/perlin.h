#pragma once
// Smooth 2-D gradient noise for procedural variation.

namespace engine {

/// Improved Perlin noise at (x, y) mapped to [0, 1]; exactly 0.5 on integer lattice points.
float perlinNoise(float x, float y);

}  // namespace engine
