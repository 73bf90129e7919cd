/*
 * Registers a collider with the physics world while it is enabled and finds its rigid body;
 * without a world, enabling and disabling do nothing.
 */
#include "platform/physics/collider.h"

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"
#include "platform/physics/detail/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace engine {

// A disabled body is skipped and the climb goes on to the parent; null means none was found up to
// the root.
Rigidbody* Collider::attachedRigidbody() const {
  for (const GameObject* o = &gameObject(); o; o = o->transform().parent())
    for (Component* c : o->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(c); rb && rb->enabled()) return rb;
  return nullptr;
}

void Collider::onEnable() {
  if (PhysicsWorld* w = currentPhysicsWorld()) w->add(*this);
}

void Collider::onDisable() {
  if (PhysicsWorld* w = currentPhysicsWorld()) w->remove(*this);
}

void Collider::describe(TypeBuilder<Collider>& t) {
  t.name("Collider");
  t.field("isTrigger", &Collider::isTrigger);
  t.field("center", &Collider::center);
}

}  // namespace engine
