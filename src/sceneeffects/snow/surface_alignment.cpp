#include "sceneeffects/snow/surface_alignment.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace sceneeffects {

engine::Quat alignToSurface(const engine::Vec3& normal) {
  const engine::Vec3 up(0, 1, 0);
  const float length = glm::length(normal);
  // The same band that fromToRotation treats as opposite.
  if (length > 0 && glm::dot(normal / length, up) < -1 + 1e-6f)
    return glm::angleAxis(glm::pi<float>(), engine::Vec3(1, 0, 0));
  return engine::fromToRotation(up, normal);
}

}  // namespace sceneeffects
