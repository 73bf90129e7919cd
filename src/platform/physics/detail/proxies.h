#pragma once
// What the physics world keeps for each registered collider and rigid body: the Bullet
// objects that stand for it and the state last exchanged with its component.

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/physics/collider.h"
#include "platform/physics/detail/bullet_shapes.h"

namespace engine {

struct BodyProxy;

/// What a Bullet object's user index says its user pointer is.
enum ProxyKind : int { kColliderProxy = 1, kBodyProxy = 2 };

// The fields each step reads come first, so that the sync of an unchanged proxy stays
// within its first cache lines.

/// One registered collider: its shape and where it lives in the Bullet world.
struct ColliderProxy {
  ComponentId id;
  ObjectId object;
  std::uint32_t serial = 0;  // registration order: the stable sort key of pairs and events
  bool character = false;
  bool built = false;
  bool stale = false;    // shape, trigger flag or hierarchy changed: relink before the next step
  bool trigger = false;  // as built
  bool member = false;   // part of the body's own shape (else a standalone object)
  std::uint64_t seenStamp = 0;  // the transform's change stamp as of the last sync (0: none)
  BodyProxy* body = nullptr;    // the rigid body it belongs to
  // As built:
  ShapeDesc desc;
  Vec3 center{0};
  Vec3 scale{1};
  BuiltShape shape;
  std::unique_ptr<btCollisionObject> standalone;   // after the shape it points into
  btTransform local = btTransform::getIdentity();  // member: pose in the body's frame
  int childIndex = -1;          // member: its place among the compound's children, as last built
  std::vector<ObjectId> chain;  // own object and ancestors, up to the body's object or the root
  Vec3 lastPosition{0};         // standalone: pose last given to Bullet
  Quat lastRotation{1, 0, 0, 0};

  bool hasBody() const { return character || body; }
  bool dynamic() const;
  /// A character or a collider carried by a body without being part of its shape: a
  /// standalone Bullet object that never sleeps.
  bool neverSleeps() const { return built && (character || (body && !member)); }
};

/// One registered rigid body.
struct BodyProxy {
  ComponentId id;
  ObjectId object;
  std::uint32_t serial = 0;
  bool shapeDirty = true;
  bool inWorld = false;
  bool wasActive = true;
  bool sleepingShown = false;  // what the component's sleeping flag was last set to
  std::unique_ptr<btRigidBody> body;
  // As applied to Bullet:
  bool kinematic = false;
  bool useGravity = true;
  bool sleepingAllowed = true;
  bool restShown = false;  // what the Bullet body's rest mark was last set to
  float mass = 1;
  float drag = -1;
  float angularDrag = -1;
  std::uint64_t seenStamp = 0;  // the transform's change stamp when the pose was last exchanged
  // Pose and velocity last exchanged with the transform and the component.
  Vec3 lastVelocity{0};
  Vec3 lastAngularVelocity{0};  // degrees per second
  Vec3 preStepVelocity{0};
  Vec3 lastPosition{0};
  Quat lastRotation{1, 0, 0, 0};
  std::unique_ptr<btCompoundShape> compound;  // when the shape is not one member's own
  std::vector<ColliderProxy*> members;        // in the compound's child order
};

inline bool ColliderProxy::dynamic() const {
  return body && !body->kinematic;
}

/// A Bullet object's third user index says whether it stayed asleep (or static) through the
/// last step, so that the narrow phase did not test its pairs with others like it.
enum RestMark : int { kStirred = 0, kRested = 1 };

inline bool restedThroughStep(const btCollisionObject& o) {
  return o.getUserIndex3() == kRested;
}

/// A collider's centre, or the origin when it is not finite.
inline Vec3 safeCenter(const Collider& c) {
  return isFinite(c.center) ? c.center : Vec3(0);
}

}  // namespace engine
