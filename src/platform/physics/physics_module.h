#pragma once
// The physics module: one Bullet world per engine, stepped in the engine's fixed steps.

#include <cstdint>
#include <memory>

#include "platform/core/engine.h"
#include "platform/core/world.h"
#include "platform/physics/physics_types.h"

namespace engine {

class PhysicsWorld;

class PhysicsModule : public Module {
 public:
  explicit PhysicsModule(Engine& engine);
  ~PhysicsModule() override;

  /// Nearest collider along a ray within `maxDistance`, among the layers in `layerMask`.
  [[nodiscard]] bool raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                             unsigned layerMask = ~0u,
                             TriggerQuery triggers = TriggerQuery::Ignore);
  /// World gravity in metres per second squared.
  Vec3 gravity() const;
  /// Sets the world gravity.
  void setGravity(Vec3 gravity);
  /// Whether resting dynamic bodies may fall asleep (on by default).
  void setSleepingAllowed(bool allowed);
  /// Physics steps run so far.
  std::uint64_t stepCount() const;
  /// Collider pairs touching after the last step.
  std::size_t touchingPairs() const;
  /// Times a collider's pose was read again because its transform had changed (a collider
  /// whose transform did not change is not looked at).
  std::uint64_t poseSyncs() const;

  /// The world behind the components (physics internals only).
  PhysicsWorld& impl() { return *world_; }

  /// Steps the world by `dt` and delivers its contacts.
  void physicsStep(float dt);
  /// Steps in every physics step, after the components' steps.
  void joinFrame(FrameHooks& frame) override;
  void componentDestroyed(Component& c) override;

 private:
  std::unique_ptr<PhysicsWorld> world_;
};

/// The engine's physics module; throws when physics is not installed.
PhysicsModule& physics();

}  // namespace engine
