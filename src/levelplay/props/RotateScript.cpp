/*
 * Spins its object at a steady rate, whatever the frame rate.
 */
#include "levelplay/props/RotateScript.h"

namespace levelplay {

using engine::Engine;

void RotateScript::update() {
  // A frame of 0.02 s turns it 90 * 0.02 = 1.8 degrees.
  transform().rotate(engine::Vec3(0, 0, 90 * Engine::current().time().deltaTime()));
}

void RotateScript::describe(engine::TypeBuilder<RotateScript>& t) {
  t.name("RotateScript");
}

}  // namespace levelplay
