/*
 * Keeps the object at a set distance from a target, facing it. start() takes yaw and pitch from
 * the current rotation; update() changes them by mouse movement and the distance by the wheel,
 * then rebuilds rotation and position from those three numbers. Without a target nothing changes.
 */
#include "sceneeffects/demo/PlanetMouseOrbit.h"

#include <cmath>

#include "platform/input/input.h"

namespace sceneeffects {

using engine::Engine;
using engine::Vec3;

void PlanetMouseOrbit::start() {
  const Vec3 angles = transform().eulerAngles();
  // The names cross over: x is the yaw, an angle about Y, and y the pitch, about X.
  x = angles.y;
  y = angles.x;
}

void PlanetMouseOrbit::update() {
  engine::GameObject* around = target.get();
  if (!around) return;
  const engine::Input& in = engine::input();
  x += in.getAxis("Mouse X") * xSpeed * 0.02f;
  y -= in.getAxis("Mouse Y") * ySpeed * 0.02f;
  // The step grows with the distance: wheel 0.1, frame time 0.02, zoomRate 25 and distance 10 give
  // 0.5, leaving 9.5.
  distance -= in.getAxis("Mouse ScrollWheel") * Engine::current().time().deltaTime() *
              static_cast<float>(zoomRate) * std::fabs(distance);
  y = ClampAngle(y, static_cast<float>(yMinLimit), static_cast<float>(yMaxLimit));
  const engine::Quat rotation = engine::quatFromEuler(Vec3(y, x, 0));
  transform().setRotation(rotation);
  transform().setPosition(rotation * Vec3(0, 0, -distance) + around->transform().position());
}

float PlanetMouseOrbit::ClampAngle(float angle, float min, float max) {
  // At most one turn is removed: 400 becomes 40, but 800 only 440.
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  // Not std::clamp: its result is undefined when min is above max.
  if (angle < min) return min;
  if (angle > max) return max;
  return angle;
}

void PlanetMouseOrbit::describe(engine::TypeBuilder<PlanetMouseOrbit>& t) {
  t.name("PlanetMouseOrbit")
      .field("target", &PlanetMouseOrbit::target)
      .field("distance", &PlanetMouseOrbit::distance)
      .field("xSpeed", &PlanetMouseOrbit::xSpeed)
      .field("ySpeed", &PlanetMouseOrbit::ySpeed)
      .field("yMinLimit", &PlanetMouseOrbit::yMinLimit)
      .field("yMaxLimit", &PlanetMouseOrbit::yMaxLimit)
      .field("zoomRate", &PlanetMouseOrbit::zoomRate)
      .state("x", &PlanetMouseOrbit::x)
      .state("y", &PlanetMouseOrbit::y);
}

}  // namespace sceneeffects
