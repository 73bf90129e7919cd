/*
 * Hands moves to the physics world when there is one, and otherwise shifts the transform directly,
 * ignoring a displacement that is not finite.
 */
#include "platform/physics/character_controller.h"

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"
#include "platform/physics/detail/physics_world.h"

namespace engine {

CollisionFlags CharacterController::move(Vec3 displacement) {
  if (PhysicsWorld* w = currentPhysicsWorld()) return w->move(*this, displacement);
  // Without a physics world there is nothing to hit.
  if (isFinite(displacement)) transform().translate(displacement, Space::World);
  return CollisionFlags::None;
}

ShapeDesc CharacterController::shape() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Capsule;
  d.radius = radius;
  d.height = height;
  // Axis 1 is Y, which keeps the capsule upright. Height counts both caps, so in buildShape the
  // defaults 2 and 0.5 leave a cylinder of 1 at scale 1.
  d.axis = 1;
  return d;
}

void CharacterController::describe(TypeBuilder<CharacterController>& t) {
  t.name("CharacterController");
  t.base<Collider>();
  t.field("height", &CharacterController::height);
  t.field("radius", &CharacterController::radius);
  t.field("skinWidth", &CharacterController::skinWidth);
  t.state("isGrounded", &CharacterController::grounded_);
  t.state("velocity", &CharacterController::velocity_);
}

}  // namespace engine
