/*
 * Turns objects by rate times frame time, so that the speed does not depend on the frame rate. The
 * four components share frameTime() and differ in axis, rate and space.
 */
#include "sceneeffects/motion/rotators.h"

namespace sceneeffects {

using engine::Engine;
using engine::Vec3;

namespace {
float frameTime() {
  return Engine::current().time().deltaTime();
}
}  // namespace

void EoleTurn::update() {
  transform().rotate(Vec3(15 * frameTime(), 0, 0));
}

void EoleTurn::describe(engine::TypeBuilder<EoleTurn>& t) {
  t.name("EoleTurn");
}

void EoleTurn1::update() {
  transform().rotate(Vec3(80 * frameTime(), 0, 0));
}

void EoleTurn1::describe(engine::TypeBuilder<EoleTurn1>& t) {
  t.name("EoleTurn1");
}

// Turns by up to one second's worth of speed: 90 with a draw of 0.5 gives 45 degrees.
void Rotate::start() {
  // Copies of one object start out of phase.
  transform().rotate(speed * Engine::current().random().value());
}

void Rotate::update() {
  transform().rotate(speed * frameTime());
}

void Rotate::describe(engine::TypeBuilder<Rotate>& t) {
  t.name("Rotate").field("speed", &Rotate::speed);
}

void RotatingZone::update() {
  // World space keeps the axis vertical even when the object is tilted.
  transform().rotate(Vec3(0, rotationSpeed * frameTime(), 0), engine::Space::World);
}

void RotatingZone::describe(engine::TypeBuilder<RotatingZone>& t) {
  t.name("RotatingZone").field("rotationSpeed", &RotatingZone::rotationSpeed);
}

}  // namespace sceneeffects
