// Proxies and compound building: registering colliders and bodies, finding the body each
// collider belongs to, and building the Bullet objects and compound shapes that stand for them.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/physics/character_controller.h"
#include "platform/physics/detail/bullet_convert.h"
#include "platform/physics/detail/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_colliders.h"

namespace engine {

namespace {
constexpr int kTreeChildren = 64;  // compounds up to this size keep Bullet's tree of children

// The component's drag slows a body by 1 / (1 + drag dt) per step; Bullet damps by (1 - d)^dt.
float dampingFor(float drag) {
  constexpr float dt = Time::kFixedDelta;
  // The negated test also catches NaN, which fails every comparison, so a bad drag means no
  // damping.
  if (!(drag > 0) || !std::isfinite(drag)) return 0;
  // Solving (1 - d)^dt = 1 / (1 + drag dt) for d gives this power. If dt were 0.02, a drag of 1
  // would give 1 - 1.02^-50, about 0.63, and one step would then keep 0.37^0.02, about 0.98 of the
  // speed, the same as 1 / 1.02.
  return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}
}  // namespace

// ---- Registration ----

BodyProxy* PhysicsWorld::proxyOf(const Rigidbody& b) const {
  return bodies_.find(b.id());
}

// Only records the collider. Its shape and Bullet object are made later in ensureStructure, which
// relinks any proxy that is not built yet.
void PhysicsWorld::add(Collider& c) {
  if (proxyOf(c)) return;
  ColliderProxy& p = colliders_.insert(c.id());
  p.object = c.gameObject().id();
  p.serial = nextSerial_++;
  p.character = dynamic_cast<CharacterController*>(&c) != nullptr;
  structureDirty_ = true;
}

void PhysicsWorld::remove(Collider& c) {
  ColliderProxy* p = proxyOf(c);
  if (!p) return;
  ++structureEpoch_;
  // The body's shape is rebuilt once before the next step or query, not once per collider
  // gone (an object may drop many); until then its compound may still point at this shape.
  detach(*p);
  if (p->built) retired_.push_back(std::move(p->shape));
  structureDirty_ = true;
  // The pairs are looked up by serial, so this has to run while the proxy still exists.
  forgetPairs(p->serial);
  colliders_.erase(p);
}

// Looks a body up by the object's index, then compares the whole id, so a slot filled for another
// object with the same index gives null instead of the wrong body.
BodyProxy* PhysicsWorld::bodyOn(ObjectId object) const {
  if (object.index >= bodyOnObject_.size()) return nullptr;
  BodyProxy* b = bodyOnObject_[object.index];
  return b && b->object == object ? b : nullptr;
}

void PhysicsWorld::add(Rigidbody& rb) {
  if (proxyOf(rb)) return;
  const ObjectId object = rb.gameObject().id();
  if (bodyOn(object)) {
    // Scenes cannot place a second one; code that adds one gets this instead of a body that
    // fights the first over the transform.
    engine_.log().error(
        fmt::format("{}: a second Rigidbody on one object is ignored", rb.gameObject().path()));
    // No proxy is made for the refused body, so a later remove of it finds nothing and returns
    // early.
    return;
  }
  BodyProxy& b = bodies_.insert(rb.id());
  b.object = object;
  b.serial = nextSerial_++;
  if (bodyOnObject_.size() <= object.index) bodyOnObject_.resize(object.index + 1, nullptr);
  bodyOnObject_[object.index] = &b;
  structureDirty_ = true;
}

void PhysicsWorld::remove(Rigidbody& rb) {
  BodyProxy* b = proxyOf(rb);
  if (!b) return;
  ++structureEpoch_;
  if (b->inWorld) world_->removeRigidBody(b->body.get());
  b->inWorld = false;
  // Its colliders find their new place before the next step.
  for (auto& c : colliders_.items()) {
    // Takes in triggers and meshes too, which point at the body without being in its member list.
    // The list itself is emptied whole below, so detach is not needed for each one.
    if (c->body != b) continue;
    if (c->standalone) {
      world_->removeCollisionObject(c->standalone.get());
      c->standalone.reset();
    }
    c->body = nullptr;
    c->member = false;
    // Without this mark a collider could be skipped by ensureStructure: if the body sat on the
    // root object, the chain up to the root is the same as before, and the new target, null,
    // equals the body just cleared.
    c->stale = true;
  }
  b->members.clear();
  if (bodyOn(b->object) == b) bodyOnObject_[b->object.index] = nullptr;
  bodies_.erase(b);
  structureDirty_ = true;
}

void PhysicsWorld::forget(Component& c) {
  if (auto* col = dynamic_cast<Collider*>(&c))
    remove(*col);
  else if (auto* rb = dynamic_cast<Rigidbody*>(&c))
    remove(*rb);
}

// ---- Structure ----

void PhysicsWorld::ensureStructure() {
  if (!structureDirty_) return;
  structureDirty_ = false;
  ++structureEpoch_;
  World& w = engine_.world();
  // The passes run in a fixed order: bodies get their Bullet object, colliders are linked and mark
  // bodies dirty, and only then is each dirty body's shape built, once, however many of its
  // colliders changed.
  for (auto& b : bodies_.items())
    if (!b->body) createBody(*b, *componentAs<Rigidbody>(w, b->id));
  std::vector<ObjectId> chain;
  for (auto& up : colliders_.items()) {
    ColliderProxy& p = *up;
    const Collider* c = componentAs<Collider>(w, p.id);
    if (!c) continue;
    BodyProxy* target = p.character ? nullptr : findBody(*c, chain);
    // A character's chain is just its own object, so putting it under another parent does not
    // relink it.
    if (p.character) chain.assign(1, p.object);
    if (p.built && !p.stale && target == p.body && chain == p.chain) continue;
    p.chain = chain;
    relink(p, target);
  }
  for (auto& b : bodies_.items()) {
    // The shape comes before the body enters the world, so the broadphase starts with its real
    // bounds and not those of the empty compound from createBody.
    if (b->shapeDirty) rebuildBodyShape(*b);
    if (!b->inWorld) {
      world_->addRigidBody(b->body.get(), 1, -1);
      b->inWorld = true;
    }
  }
  // Each dirty body now has a shape made from its current members, so nothing points at the
  // retired shapes any more and they can be freed.
  retired_.clear();
}

// Finds the nearest body at or above the collider's object and leaves the path walked in chain.
// For a collider on C, under B, under A with the body on A, the chain is C, B, A; with no body it
// runs to the root.
BodyProxy* PhysicsWorld::findBody(const Collider& c, std::vector<ObjectId>& chain) const {
  chain.clear();
  // By the object index, not by scanning components: an object may carry many colliders.
  for (const GameObject* o = &c.gameObject(); o; o = o->transform().parent()) {
    chain.push_back(o->id());
    if (BodyProxy* b = bodyOn(o->id())) return b;
  }
  return nullptr;
}

// Unlinks the proxy but leaves its shape alone. A body that loses a member is only marked dirty,
// and its compound keeps pointing at the shape until rebuildBodyShape runs, so the shape must
// outlive this call.
void PhysicsWorld::detach(ColliderProxy& p) {
  if (p.standalone) {
    world_->removeCollisionObject(p.standalone.get());
    p.standalone.reset();
  }
  if (p.member && p.body) {
    auto& m = p.body->members;
    m.erase(std::remove(m.begin(), m.end(), &p), m.end());
    p.member = false;
    p.body->shapeDirty = true;
  }
  p.body = nullptr;
}

void PhysicsWorld::rebuildShape(ColliderProxy& p, const Collider& c) {
  const ShapeDesc desc = c.shape();
  const Vec3 scale = c.transform().lossyScale();
  std::string error;
  if (p.built) retired_.push_back(std::move(p.shape));
  p.shape = ::engine::buildShape(desc, scale, dynamic_cast<const MeshCollider*>(&c), error);
  if (!error.empty()) engine_.log().error(fmt::format("{}: {}", c.describeSelf(), error));
  // Desc, scale, center and trigger record what the shape was built from. The sync before a step
  // and move compare them with the component to see whether a rebuild is due.
  p.desc = desc;
  p.scale = scale;
  p.center = safeCenter(c);
  p.trigger = c.isTrigger && !p.character;
  p.built = true;
  p.stale = false;
}

void PhysicsWorld::relink(ColliderProxy& p, BodyProxy* target) {
  World& w = engine_.world();
  const Collider& c = *componentAs<Collider>(w, p.id);
  ++structureEpoch_;
  detach(p);
  p.seenStamp = 0;  // posed afresh below; the next sync looks again
  // A collider that only changed body or parents keeps its shape; just its place is worked out
  // again.
  if (!p.built || p.stale) rebuildShape(p, c);
  p.body = target;
  // Triggers, meshes and characters get a collision object of their own even when a body is found.
  // Triggers and meshes still keep p.body, which makes createStandalone flag them as kinematic.
  const bool member = target && !p.character && !p.trigger && p.desc.kind != ShapeDesc::Kind::Mesh;
  if (!member) {
    createStandalone(p);
    return;
  }
  p.member = true;
  if (p.object == target->object) {
    // On the body's own object the two frames agree, so only the scaled center is left: center (0,
    // 1, 0) at scale 2 gives an offset of (0, 2, 0).
    p.local = btTransform(btQuaternion::getIdentity(), toBt(p.center * p.scale));
  } else {
    const Transform& ct = c.transform();
    const Transform& bt = w.get(target->object)->transform();
    // The conjugate is the inverse of a unit rotation and takes world values into the body's
    // frame. With an unrotated body at (0, 2, 0) and an unscaled, unrotated child at (1, 2, 0)
    // whose center is (0, 1, 0), the world center is (1, 3, 0) and the local offset (1, 1, 0).
    const Quat inv = glm::conjugate(bt.rotation());
    const Vec3 worldCenter = ct.position() + ct.rotation() * (p.center * p.scale);
    p.local = toBt(inv * (worldCenter - bt.position()), inv * ct.rotation());
  }
  auto& m = target->members;
  // Members stay sorted by serial, so the order of compound children follows registration and not
  // the order of relinking.
  m.insert(std::upper_bound(m.begin(), m.end(), &p,
                            [](const ColliderProxy* a, const ColliderProxy* b) {
                              return a->serial < b->serial;
                            }),
           &p);
  target->shapeDirty = true;
}

void PhysicsWorld::createStandalone(ColliderProxy& p) {
  const Collider& c = *componentAs<Collider>(engine_.world(), p.id);
  const Transform& t = c.transform();
  auto o = std::make_unique<btCollisionObject>();
  o->setCollisionShape(p.shape.shape.get());
  o->setUserIndex(kColliderProxy);
  o->setUserPointer(&p);
  int flags = 0;
  if (p.character || p.body)
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  else
    flags |= btCollisionObject::CF_STATIC_OBJECT;
  if (p.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o->setCollisionFlags(flags);
  // Characters stay upright: the object's rotation is ignored, and their center is offset along
  // the world axes.
  p.lastRotation = p.character ? Quat(1, 0, 0, 0) : t.rotation();
  p.lastPosition =
      t.position() + (p.character ? p.center * p.scale : p.lastRotation * (p.center * p.scale));
  o->setWorldTransform(toBt(p.lastPosition, p.lastRotation));
  o->setInterpolationWorldTransform(o->getWorldTransform());
  // Static objects never wake; the others never sleep.
  if (flags & btCollisionObject::CF_STATIC_OBJECT)
    o->forceActivationState(ISLAND_SLEEPING);
  else
    o->forceActivationState(DISABLE_DEACTIVATION);
  o->setUserIndex3(flags & btCollisionObject::CF_STATIC_OBJECT ? kRested : kStirred);
  world_->addCollisionObject(o.get(), 1, -1);
  p.standalone = std::move(o);
  if (!p.hasBody()) wakeTouching(*p.standalone);
}

void PhysicsWorld::createBody(BodyProxy& b, const Rigidbody& rb) {
  const Transform& t = rb.transform();
  // An empty compound stands in because the constructor wants a shape before the members are
  // known. The dirty mark at the end has it replaced in the same ensureStructure call.
  b.compound = std::make_unique<btCompoundShape>(true, 0);
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, b.compound.get());
  info.m_startWorldTransform = toBt(t.position(), t.rotation());
  b.body = std::make_unique<btRigidBody>(info);
  b.body->setUserIndex(kBodyProxy);
  b.body->setUserPointer(&b);
  b.body->setUserIndex3(kStirred);
  b.lastPosition = t.position();
  b.lastRotation = t.rotation();
  b.kinematic = rb.isKinematic();
  b.mass = rb.mass.value > 0 && std::isfinite(rb.mass.value) ? rb.mass.value : 1.0f;
  b.useGravity = rb.useGravity;
  b.sleepingAllowed = sleepingAllowed_;
  b.drag = rb.drag;
  b.angularDrag = rb.angularDrag;
  b.body->setDamping(dampingFor(rb.drag), dampingFor(rb.angularDrag));
  if (!b.kinematic) {
    b.body->setLinearVelocity(toBt(rb.velocity()));
    // Components hold angular velocity in degrees per second and Bullet in radians, so 180 becomes
    // about 3.14.
    b.body->setAngularVelocity(toBt(rb.angularVelocity() * kDegToRad));
  }
  b.lastVelocity = rb.velocity();
  b.lastAngularVelocity = rb.angularVelocity();
  // Continuous collision keeps fast small bodies from passing through thin ones.
  b.body->setCcdMotionThreshold(0.05f);
  b.body->setCcdSweptSphereRadius(0.05f);
  setMassProps(b);
  b.shapeDirty = true;
}

void PhysicsWorld::setMassProps(BodyProxy& b) {
  btRigidBody& body = *b.body;
  int flags = body.getCollisionFlags();
  if (b.kinematic) {
    body.setMassProps(0, btVector3(0, 0, 0));
    // The flags were read before setMassProps, which marks a body of zero mass as static. Writing
    // them back drops that mark and leaves the body kinematic only.
    body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.forceActivationState(DISABLE_DEACTIVATION);
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    // Bullet derives a kinematic body's velocity from the gap between these two transforms, so
    // closing the gap keeps an old move from showing up as speed.
    body.setInterpolationWorldTransform(body.getWorldTransform());
  } else {
    btVector3 inertia(0, 0, 0);
    const btCollisionShape* shape = body.getCollisionShape();
    // With no members there is no volume to take inertia from. A solid ball has 2/5 m r², which is
    // 0.1 m at radius 0.5, so a mass of 10 gets 1 on each axis.
    if (shape == b.compound.get() && b.members.empty())
      inertia = btVector3(1, 1, 1) * (0.1f * b.mass);  // a solid ball of radius 0.5
    else
      shape->calculateLocalInertia(b.mass, inertia);
    body.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
    body.setMassProps(b.mass, inertia);
    body.forceActivationState(b.sleepingAllowed ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    body.activate(true);
  }
  body.updateInertiaTensor();
  if (b.kinematic || !b.useGravity) {
    // Without this flag Bullet would hand the body the world's gravity again when it is added to
    // the world, as readd does.
    body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(btVector3(0, 0, 0));
  } else {
    body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(world_->getGravity());
  }
}

void PhysicsWorld::rebuildBodyShape(BodyProxy& b) {
  b.shapeDirty = false;
  if (!b.body) return;
  // Cached pairs hold collision algorithms chosen for the old shape, so they are dropped before
  // the shape changes.
  if (b.inWorld)
    broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(b.body->getBroadphaseHandle(),
                                                                dispatcher_.get());
  std::unique_ptr<btCompoundShape> compound;
  btCollisionShape* shape = nullptr;
  // A lone member at the body's own origin needs no offset, so its shape serves directly and no
  // compound is made.
  if (b.members.size() == 1 && b.members[0]->object == b.object &&
      b.members[0]->center == Vec3(0)) {
    shape = b.members[0]->shape.shape.get();
  } else {
    // Bullet's tree over a compound's children degrades to a list when their bounds coincide
    // (many colliders on one object), which makes building it quadratic; past a few dozen
    // children a plain list is linear to build and to test.
    const int n = static_cast<int>(b.members.size());
    compound = std::make_unique<btCompoundShape>(n <= kTreeChildren, n);
    for (ColliderProxy* m : b.members) {
      // The index is the child's place in this compound, which the sync uses to move the child
      // later; it holds only until the next rebuild.
      m->childIndex = compound->getNumChildShapes();
      compound->addChildShape(m->local, m->shape.shape.get());
    }
    shape = compound.get();
  }
  b.body->setCollisionShape(shape);
  b.body->setUserIndex2(compound ? 1 : 0);
  b.compound = std::move(compound);  // the old one goes once the body no longer points at it
  // Has to follow both assignments above: the inertia is computed from the body's current shape,
  // and the test for an empty compound compares that shape with b.compound.
  setMassProps(b);
  if (b.inWorld) world_->updateSingleAabb(b.body.get());
}

void PhysicsWorld::readd(BodyProxy& b) {
  ++structureEpoch_;
  // Flags the broadphase filter reads changed: pairs are rebuilt in the next step.
  world_->removeRigidBody(b.body.get());
  world_->addRigidBody(b.body.get(), 1, -1);
}

void PhysicsWorld::applyBodyParams(BodyProxy& b, const Rigidbody& rb) {
  btRigidBody& body = *b.body;
  float mass = rb.mass.value;
  // A mass that is zero, negative or not finite keeps the last good one, where createBody falls
  // back to 1.
  if (!(mass > 0) || !std::isfinite(mass)) mass = b.mass;
  const bool refilter = rb.isKinematic() != b.kinematic;
  if (refilter || mass != b.mass || rb.useGravity != b.useGravity ||
      sleepingAllowed_ != b.sleepingAllowed) {
    b.kinematic = rb.isKinematic();
    b.mass = mass;
    b.useGravity = rb.useGravity;
    b.sleepingAllowed = sleepingAllowed_;
    setMassProps(b);
    // A switch between kinematic and dynamic changes which pairs the broadphase lets through, so a
    // body already in the world is taken out and added again.
    if (refilter && b.inWorld) readd(b);
    if (!b.kinematic) {
      // These are the values the sync compares the component's velocity with to tell whether code
      // has set a new one, so they must match what Bullet holds now.
      b.lastVelocity = toVec3(body.getLinearVelocity());
      b.lastAngularVelocity = toVec3(body.getAngularVelocity()) * kRadToDeg;
    }
  }
  if (rb.drag != b.drag || rb.angularDrag != b.angularDrag) {
    b.drag = rb.drag;
    b.angularDrag = rb.angularDrag;
    body.setDamping(dampingFor(rb.drag), dampingFor(rb.angularDrag));
  }
}

}  // namespace engine
