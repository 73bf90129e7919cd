#pragma once
// A smooth noise source: a point that drifts diagonally through 2-D Perlin noise.

#include "platform/core/math.h"

namespace sceneeffects {

class Noise {
 public:
  /// The current point in the noise plane.
  engine::Vec2 seed{0, 0};
  /// How far the point moves along each coordinate per second of frame time.
  float speed = 0;

  /// Starts at a random point of the unit square.
  explicit Noise(float speed);
  /// Advances the point by one frame and returns the noise there, nominally in [-1, 1].
  float Update();
};

}  // namespace sceneeffects
