#pragma once
// An upright capsule moved by code, sliding along what it hits; not pushed by physics.

#include "platform/physics/collider.h"
#include "platform/physics/physics_fields.h"
#include "platform/physics/physics_types.h"

namespace engine {

class CharacterController : public Collider {
 public:
  /// End to end, caps included; code may change it between moves.
  PositiveFloat height{2.0f};
  PositiveFloat radius{0.5f};
  /// Gap kept between the capsule and what it touches.
  float skinWidth = 0.02f;

  /// Moves by a world displacement, sliding along what it hits; says where it touched.
  CollisionFlags move(Vec3 displacement);
  /// True when the last move touched something below.
  bool isGrounded() const { return grounded_; }
  /// Where the last move touched something.
  CollisionFlags collisionFlags() const { return flags_; }
  /// The last move's actual displacement over the frame or step time it was made in.
  Vec3 velocity() const { return velocity_; }

  ShapeDesc shape() const override;
  static void describe(TypeBuilder<CharacterController>& t);

 private:
  friend class PhysicsWorld;
  CollisionFlags flags_ = CollisionFlags::None;
  bool grounded_ = false;
  Vec3 velocity_{0};
};

}  // namespace engine
