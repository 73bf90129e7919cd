#include "platform/services/random.h"

#include <algorithm>
#include <limits>

namespace engine {

double Random::unit() {
  return static_cast<double>(engine_()) / std::numeric_limits<std::uint32_t>::max();
}

float Random::value() {
  return static_cast<float>(unit());
}

float Random::range(float min, float max) {
  double t = unit();
  // Computed in double so that t == 0 and t == 1 land exactly on the ends.
  auto v = static_cast<float>(min + (static_cast<double>(max) - min) * t);
  return std::clamp(v, std::min(min, max), std::max(min, max));
}

int Random::range(int min, int max) {
  if (max <= min) return min;
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Reject the top sliver of draws that would make some results more likely than others.
  std::uint64_t limit = (std::uint64_t{1} << 32) / span * span;
  std::uint64_t draw;
  do {
    draw = engine_();
  } while (draw >= limit);
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % span));
}

glm::vec3 Random::insideUnitSphere() {
  while (true) {
    glm::vec3 p(range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f));
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}

glm::vec2 Random::insideUnitCircle() {
  while (true) {
    glm::vec2 p(range(-1.0f, 1.0f), range(-1.0f, 1.0f));
    if (p.x * p.x + p.y * p.y <= 1.0f) return p;
  }
}

}  // namespace engine
