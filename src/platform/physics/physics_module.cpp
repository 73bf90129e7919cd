/*
 * Connects the engine to the physics world that the module owns: queries and settings are
 * forwarded to it, a frame hook steps it, and destroyed components are removed from it. Other code
 * reaches the module through physics(), which looks it up in the current engine.
 */
#include "platform/physics/physics_module.h"

#include <stdexcept>

#include "platform/physics/detail/physics_world.h"

namespace engine {

PhysicsModule::PhysicsModule(Engine& engine) : world_(std::make_unique<PhysicsWorld>(engine)) {}

// Defined here because the header only forward-declares PhysicsWorld, and unique_ptr needs the
// complete type to delete it.
PhysicsModule::~PhysicsModule() = default;

bool PhysicsModule::raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                            unsigned layerMask, TriggerQuery triggers) {
  return world_->raycast(origin, direction, maxDistance, hit, layerMask, triggers);
}

Vec3 PhysicsModule::gravity() const {
  return world_->gravity();
}

void PhysicsModule::setGravity(Vec3 gravity) {
  world_->setGravity(gravity);
}

void PhysicsModule::setSleepingAllowed(bool allowed) {
  world_->setSleepingAllowed(allowed);
}

std::uint64_t PhysicsModule::stepCount() const {
  return world_->stepCount();
}

std::size_t PhysicsModule::touchingPairs() const {
  return world_->touchingPairs();
}

std::uint64_t PhysicsModule::poseSyncs() const {
  return world_->poseSyncs();
}

void PhysicsModule::physicsStep(float dt) {
  world_->step(dt);
}

void PhysicsModule::joinFrame(FrameHooks& frame) {
  // The step length is the fixed delta, not the frame's time. The hook captures this, so the
  // module must outlive the hook's last call.
  frame.add(FramePhase::PhysicsStep, ModuleOrder::Physics,
            [this] { physicsStep(Time::kFixedDelta); });
}

void PhysicsModule::componentDestroyed(Component& c) {
  // Colliders and bodies leave on disable; this catches any destroyed without one.
  world_->forget(c);
}

PhysicsModule& physics() {
  auto* m = Engine::current().module<PhysicsModule>();
  if (!m) throw std::logic_error("physics is not installed");
  return *m;
}

}  // namespace engine
