#pragma once
// Plain records the physics layer hands to game code: contacts, ray hits, force modes, flags.

#include <cstdint>
#include <vector>

#include "platform/core/fwd.h"
#include "platform/core/math.h"

namespace engine {

class Rigidbody;

/// How a force or torque given to a rigid body is applied.
enum class ForceMode {
  Force,          ///< continuous, in newtons (newton metres): applied over the next physics step
  Acceleration,   ///< continuous, ignoring mass
  Impulse,        ///< instant change of momentum
  VelocityChange  ///< instant change of velocity, ignoring mass
};

/// Where a character controller's last move touched something (bit flags).
enum class CollisionFlags : std::uint32_t { None = 0, Sides = 1, Above = 2, Below = 4 };

/// Bitwise or of two flag sets.
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return CollisionFlags(std::uint32_t(a) | std::uint32_t(b));
}
/// Bitwise and of two flag sets.
constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
  return CollisionFlags(std::uint32_t(a) & std::uint32_t(b));
}
/// True when `flags` holds every bit of `bit`.
constexpr bool hasFlag(CollisionFlags flags, CollisionFlags bit) {
  return bit != CollisionFlags::None && (flags & bit) == bit;
}

/// One point of contact, seen from the receiving collider.
struct ContactPoint {
  Vec3 point{0};         ///< world position, midway between the two surfaces
  Vec3 normal{0, 1, 0};  ///< unit normal pointing from the other collider toward this one
  float separation = 0;  ///< distance between the surfaces; negative while they overlap
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

/// A collision as one side sees it. Pointers are valid during the callback only.
struct Collision {
  Collider* collider = nullptr;        ///< the other collider
  GameObject* gameObject = nullptr;    ///< the other collider's own object
  Rigidbody* rigidbody = nullptr;      ///< the body the other collider belongs to, if any
  std::vector<ContactPoint> contacts;  ///< empty for collision exit
  Vec3 relativeVelocity{0};  ///< the other side's velocity minus this side's, before the step
};

/// The nearest hit of a ray cast. `collider` is valid until the world changes.
struct RaycastHit {
  Vec3 point{0};
  Vec3 normal{0, 1, 0};  ///< surface normal at the hit, facing the ray
  float distance = 0;    ///< from the ray origin
  Collider* collider = nullptr;
};

/// Whether queries see trigger colliders.
enum class TriggerQuery { Ignore, Collide };

}  // namespace engine
