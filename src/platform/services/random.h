#pragma once
// Seeded random numbers whose sequence is the same on every platform and standard library.

#include <cstdint>
#include <random>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

class Random {
 public:
  /// Starts the sequence for `seed`.
  explicit Random(std::uint32_t seed) : engine_(seed) {}
  /// Restarts the sequence for `seed`.
  void reseed(std::uint32_t seed) { engine_.seed(seed); }

  /// A float in [0, 1], both ends included.
  float value();
  /// A float between `min` and `max`, both included, in either order.
  float range(float min, float max);
  /// An int in [min, max); `min` when max <= min.
  int range(int min, int max);
  /// A point uniformly inside the unit ball.
  glm::vec3 insideUnitSphere();
  /// A point uniformly inside the unit disc.
  glm::vec2 insideUnitCircle();

 private:
  double unit();

  // mt19937's output is fixed by the standard; the distributions are not, so we map it ourselves.
  std::mt19937 engine_;
};

}  // namespace engine
