// Queries against the Bullet world: ray casts and character-controller sweeps.

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "platform/physics/character_controller.h"
#include "platform/physics/detail/bullet_convert.h"
#include "platform/physics/detail/physics_world.h"

namespace engine {

namespace {
// The root counts as part of its own subtree. A null root matches nothing, so a query without an
// object to ignore leaves nothing out.
bool inSubtree(const World& w, ObjectId obj, ObjectId root) {
  if (root.isNull()) return false;
  for (const GameObject* o = w.get(obj); o; o = o->transform().parent())
    if (o->id() == root) return true;
  return false;
}

// The standalone object is asked first because a trigger or mesh under a body has both, and
// p.local is only worked out for members.
btTransform poseOf(const ColliderProxy& p) {
  if (p.standalone) return p.standalone->getWorldTransform();
  if (p.body && p.body->body) return p.body->body->getWorldTransform() * p.local;
  return btTransform::getIdentity();
}

/// Bullet's convex ray test stops at a tolerance that grows with the shape, so hits on a large
/// ground box scatter by centimetres; a box's hit is recomputed exactly (slab test in its
/// own frame). False when the ray misses the box or starts inside it.
bool exactBoxHit(const ColliderProxy& p, const btVector3& from, const btVector3& dir, float reach,
                 float& distance, btVector3& normal) {
  const btCollisionShape* shape = p.shape.shape.get();
  if (!shape || shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  // The extents the box was built with, clamps and margin included.
  const btVector3 halves = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
  const btTransform pose = poseOf(p);
  const btMatrix3x3& basis = pose.getBasis();
  // The transpose undoes a pure rotation, which turns the ray into the box's frame. Lengths are
  // kept, so with a unit direction the values of t below are distances.
  const btVector3 o = basis.transpose() * (from - pose.getOrigin());
  const btVector3 d = basis.transpose() * dir;
  // Enter becomes the latest entry into the three slabs and leave the earliest exit; the ray is
  // inside the box between them. From (-5, 0, 0) along +x at a box of half size 1, x gives 4 and
  // 6, so the hit is at 4 on the side facing -x.
  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  int axis = -1;
  float side = 0;
  for (int i = 0; i < 3; ++i) {
    const float half = halves[i];
    // A ray parallel to this pair of faces would divide by almost zero. It either runs outside
    // them and misses, or the axis puts no limit on it.
    if (std::fabs(d[i]) < 1e-12f) {
      if (std::fabs(o[i]) > half) return false;
      continue;
    }
    float t0 = (-half - o[i]) / d[i];
    float t1 = (half - o[i]) / d[i];
    float s = -1;
    if (t0 > t1) {
      std::swap(t0, t1);
      // Going down the axis the ray meets the high face first, so the normal points the other way.
      s = 1;
    }
    if (t0 > enter) {
      enter = t0;
      axis = i;
      side = s;
    }
    leave = std::min(leave, t1);
  }
  // An axis of -1 means the direction had no usable part. A negative entry means the ray starts
  // inside the box or has it behind; an entry after the exit means a miss.
  if (axis < 0 || enter < 0 || enter > leave || enter > reach) return false;
  distance = enter;
  btVector3 local(0, 0, 0);
  local[axis] = side;
  normal = basis * local;
  return true;
}

// Keeps the nearest accepted hit of a ray. For a refused one it returns the closest fraction
// unchanged, so the ray goes on through it to whatever lies behind.
class RayFilter : public btCollisionWorld::RayResultCallback {
 public:
  RayFilter(const PhysicsWorld& physics, const World& world, const btVector3& from, unsigned mask,
            bool triggers, ObjectId ignore)
      : physics_(physics),
        world_(world),
        from_(from),
        mask_(mask),
        triggers_(triggers),
        ignore_(ignore) {}

  // Lets everything past the broadphase, since layers, triggers and the ignored tree are judged
  // per collider in accepts, and one body may hold several colliders.
  bool needsCollision(btBroadphaseProxy*) const override { return true; }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // For a compound, Bullet puts the child's index in the triangle field, which is how the hit is
    // traced to one member. Without shape info -1 is passed.
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    const ColliderProxy* p = physics_.colliderOf(r.m_collisionObject, child);
    if (!accepts(p)) return m_closestHitFraction;
    normal = normalInWorldSpace
                 ? r.m_hitNormalLocal
                 : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    hit = p;
    m_collisionObject = r.m_collisionObject;
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }

  const ColliderProxy* hit = nullptr;
  btVector3 normal{0, 1, 0};

 private:
  bool accepts(const ColliderProxy* p) const {
    if (!p) return false;
    const auto* c = static_cast<const Collider*>(world_.get(p->id));
    if (!c || !c->isActiveAndEnabled()) return false;
    if (p->trigger && !triggers_) return false;
    const int layer = c->gameObject().layer();
    // The range is checked first because shifting a 32-bit mask by a negative amount or by 32 or
    // more is undefined. Layer 3 passes a mask of 8, since 8 >> 3 is 1.
    if (layer < 0 || layer > 31 || !((mask_ >> layer) & 1u)) return false;
    if (inSubtree(world_, p->object, ignore_)) return false;
    // A ray does not hit the collider it starts in.
    return !shapeContains(*p->shape.shape, poseOf(*p), from_);
  }

  const PhysicsWorld& physics_;
  const World& world_;
  btVector3 from_;
  unsigned mask_;
  bool triggers_;
  ObjectId ignore_;
};

// Solid things a moving capsule runs into, nearest first; ignores its own object tree.
class SweepFilter : public btCollisionWorld::ConvexResultCallback {
 public:
  SweepFilter(const PhysicsWorld& physics, const World& world, const btCollisionObject* self,
              ObjectId root, const btVector3& dir)
      : physics_(physics), world_(world), self_(self), root_(root), dir_(dir) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    // Skips the capsule itself and objects without contact response, such as standalone triggers,
    // before any shape is tested.
    return o != self_ && o->hasContactResponse();
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r,
                           bool normalInWorldSpace) override {
    btVector3 n = normalInWorldSpace
                      ? r.m_hitNormalLocal
                      : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Grazing or moving away: not in the way.
    if (n.dot(dir_) > -1e-4f) return m_closestHitFraction;
    const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    const ColliderProxy* p = physics_.colliderOf(r.m_hitCollisionObject, child);
    // Colliders below the character's own object move along with it, so they must not block it.
    if (!p || p->trigger || inSubtree(world_, p->object, root_)) return m_closestHitFraction;
    const auto* c = static_cast<const Collider*>(world_.get(p->id));
    if (!c || !c->isActiveAndEnabled()) return m_closestHitFraction;
    normal = n;
    hit = true;
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }

  bool hit = false;
  btVector3 normal{0, 1, 0};

 private:
  const PhysicsWorld& physics_;
  const World& world_;
  const btCollisionObject* self_;
  ObjectId root_;
  btVector3 dir_;
};

// The deepest overlap of a capsule with solid things, as the push that ends it.
class OverlapProbe : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapProbe(const PhysicsWorld& physics, const World& world, const btCollisionObject* self,
               ObjectId root)
      : physics_(physics), world_(world), self_(self), root_(root) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return o != self_ && o->hasContactResponse();
  }

  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Bullet gives penetration as a negative distance, so the sign is turned to make depth
    // positive.
    const btScalar depth = -cp.getDistance();
    if (depth <= 1e-4f || depth <= deepest) return 0;
    // The capsule may come as either object of the pair, which decides both whose child index to
    // use and which way the push points.
    const bool selfFirst = w0->getCollisionObject() == self_;
    const btCollisionObject* other =
        selfFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    const ColliderProxy* p = physics_.colliderOf(other, selfFirst ? index1 : index0);
    if (!p || p->trigger || inSubtree(world_, p->object, root_)) return 0;
    // Bullet's normal points from the second object toward the first.
    push = (selfFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB) * depth;
    deepest = depth;
    return 0;
  }

  // Stays 0 when nothing overlaps by more than the small tolerance, which move takes as the sign
  // to stop.
  btScalar deepest = 0;
  btVector3 push{0, 0, 0};

 private:
  const PhysicsWorld& physics_;
  const World& world_;
  const btCollisionObject* self_;
  ObjectId root_;
};

// Sorts a unit surface normal by its height. Above 0.3 counts as ground, which takes in slopes of
// up to about 72 degrees from level.
CollisionFlags classify(const btVector3& n) {
  if (n.y() > 0.3f) return CollisionFlags::Below;
  if (n.y() < -0.3f) return CollisionFlags::Above;
  return CollisionFlags::Sides;
}
}  // namespace

bool PhysicsWorld::raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                           unsigned layerMask, TriggerQuery triggers, ObjectId ignoreRoot) {
  // The negated comparison refuses a NaN distance along with zero and negative ones.
  if (!isFinite(origin) || !isFinite(direction) || !(maxDistance > 0)) return false;
  const float len = glm::length(direction);
  if (!(len > 1e-8f)) return false;
  // Brings in colliders and bodies added or removed since the last step, so the ray meets the
  // current set.
  ensureStructure();
  const Vec3 dir = direction / len;
  // An infinite distance is allowed, but the end point must be finite, hence the cap.
  const float reach = std::min(maxDistance, 1e6f);
  const btVector3 from = toBt(origin);
  const btVector3 to = toBt(origin + dir * reach);
  RayFilter cb(*this, engine_.world(), from, layerMask, triggers == TriggerQuery::Collide,
               ignoreRoot);
  world_->rayTest(from, to, cb);
  if (!cb.hit) return false;
  hit.distance = reach * cb.m_closestHitFraction;
  float exact = 0;
  // On success this replaces both the distance and cb.normal; on failure neither is touched and
  // Bullet's own result stands.
  if (exactBoxHit(*cb.hit, from, toBt(dir), reach, exact, cb.normal)) hit.distance = exact;
  hit.point = origin + dir * hit.distance;
  Vec3 n = toVec3(cb.normal);
  n = glm::length(n) > 1e-6f ? glm::normalize(n) : -dir;
  // The normal is turned to face the ray's origin, so a triangle hit from behind also reports the
  // side that was struck.
  hit.normal = glm::dot(n, dir) > 0 ? -n : n;
  hit.collider = static_cast<Collider*>(engine_.world().get(cb.hit->id));
  return hit.collider != nullptr;
}

CollisionFlags PhysicsWorld::move(CharacterController& cc, Vec3 motion) {
  World& w = engine_.world();
  if (!isFinite(motion)) {
    engine_.log().error(fmt::format("{}: non-finite move refused", cc.gameObject().path()));
    return CollisionFlags::None;
  }
  ensureStructure();
  ColliderProxy* p = proxyOf(cc);
  if (!p || !p->standalone) {
    engine_.log().warning(
        fmt::format("{}: move on a controller that is not active", cc.describeSelf()));
    return CollisionFlags::None;
  }
  Transform& t = cc.transform();
  // These are the values rebuildShape recorded. The center gets the same fallback to zero for
  // non-finite input, or a bad one would force a rebuild on each move.
  if (cc.shape() != p->desc || t.lossyScale() != p->scale ||
      (isFinite(cc.center) ? cc.center : Vec3(0)) != p->center) {
    // Height or radius changed since the last move: the capsule is rebuilt in place.
    p->stale = true;
    // The stale mark makes relink build a new capsule and place it at the transform. It also
    // replaces the standalone object, so the reference to that object is only taken afterwards.
    relink(*p, nullptr);
    retired_.clear();
  }
  btCollisionObject& obj = *p->standalone;
  const auto& shape = static_cast<const btConvexShape&>(*p->shape.shape);
  const Vec3 offset = p->center * p->scale;
  const Vec3 start = t.position() + offset;
  const ObjectId root = cc.gameObject().id();
  // The skin is at least a millimetre, also when the setting is negative or not finite.
  const btScalar skin = std::max(1e-3f, std::isfinite(cc.skinWidth) ? cc.skinWidth : 0.0f);
  btVector3 pos = toBt(start);

  // Out of anything that moved into the capsule, or that it grew into.
  for (int i = 0; i < 4; ++i) {
    // The contact test reads the pose from the object itself, so the pose is set again after each
    // push. Each round undoes only the deepest overlap, and up to four rounds deal with several at
    // once.
    obj.setWorldTransform(btTransform(btQuaternion::getIdentity(), pos));
    OverlapProbe probe(*this, w, &obj, root);
    world_->contactTest(&obj, probe);
    if (probe.deepest <= 0) break;
    pos += probe.push;
  }

  CollisionFlags flags = CollisionFlags::None;
  // Sweeps the capsule along one part of the motion and slides what is left along each surface
  // met, up to four times. It works on pos and flags directly, so the second call goes on from
  // where the first ended.
  const auto pass = [&](btVector3 remaining, bool down) {
    const btVector3 wanted = remaining;
    for (int i = 0; i < 4; ++i) {
      const btScalar len = remaining.length();
      if (len < 1e-6f) return;
      const btVector3 dir = remaining / len;
      SweepFilter cb(*this, w, &obj, root, dir);
      const btTransform from(btQuaternion::getIdentity(), pos);
      const btTransform to(btQuaternion::getIdentity(), pos + dir * (len + skin));
      world_->convexSweepTest(&shape, from, to, cb);
      if (!cb.hit) {
        pos += remaining;
        return;
      }
      // Stop a skin short of the surface; anything within the skin counts as touching.
      const btScalar travel =
          std::clamp(cb.m_closestHitFraction * (len + skin) - skin, btScalar(0), len);
      // With len 1, skin 0.1 and a hit at fraction 0.5, the travel is 0.5 * 1.1 - 0.1 = 0.45, and
      // 0.55 is left for sliding.
      pos += dir * travel;
      const btVector3 n = cb.normal.normalized();
      const CollisionFlags f = classify(n);
      flags = flags | f;
      if (down && f == CollisionFlags::Below) return;  // standing: no sliding down the ground
      remaining = dir * (len - travel);
      // Takes out the part that points into the surface. A remaining (1, 0, 0) against a normal of
      // (-0.6, 0, -0.8) becomes (0.64, 0, -0.48), which runs along the wall.
      remaining -= n * remaining.dot(n);
      // In a corner the slide may turn back against the motion asked for; stopping here keeps the
      // capsule from bouncing between the walls.
      if (remaining.dot(wanted) <= 0) return;
    }
  };
  const btVector3 m = toBt(motion);
  const btVector3 vertical(0, m.y(), 0);
  const btVector3 sideways(m.x(), 0, m.z());
  // Rising comes first so that a jump can clear a ledge before moving over it. Otherwise the drop
  // comes last, so the ground is looked for where the sideways move ended. With no vertical motion
  // that last pass returns at once and adds no flags.
  if (m.y() > 0) {
    pass(vertical, false);
    pass(sideways, false);
  } else {
    pass(sideways, false);
    pass(vertical, true);
  }

  obj.setWorldTransform(btTransform(btQuaternion::getIdentity(), pos));
  world_->updateSingleAabb(&obj);
  const Vec3 end = toVec3(pos);
  if (end != start) t.setPosition(end - offset);
  // Read back from the transform, not taken from pos, because the sync compares this value exactly
  // and rounding could otherwise look like a move.
  p->lastPosition = t.position() + offset;
  p->lastRotation = Quat(1, 0, 0, 0);
  obj.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(p->lastPosition)));
  const float dt = engine_.time().deltaTime();
  // Measured from the distance really covered, pushes out of overlaps included, not from the
  // motion asked for. A zero time step gives zero instead of a division by zero.
  cc.velocity_ = dt > 0 ? (end - start) / dt : Vec3(0);
  cc.flags_ = flags;
  cc.grounded_ = hasFlag(flags, CollisionFlags::Below);
  return flags;
}

}  // namespace engine
