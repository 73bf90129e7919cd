/*
 * Gives an engine its physics: the module that owns the simulation world, then the physics
 * component types in the engine's type registry.
 */
#include "platform/physics/install.h"

#include "platform/physics/physics.h"

namespace engine {

void installPhysics(Engine& engine) {
  engine.addModule(std::make_unique<PhysicsModule>(engine));
  TypeRegistry& types = engine.types();
  types.add<Collider>();
  types.add<BoxCollider>();
  types.add<SphereCollider>();
  types.add<CapsuleCollider>();
  types.add<MeshCollider>();
  types.add<Rigidbody>();
  types.add<CharacterController>();
  types.add<NavMeshAgent>();
}

}  // namespace engine
