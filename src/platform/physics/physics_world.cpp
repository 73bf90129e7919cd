#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/physics/bullet_convert.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics_module.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_colliders.h"

namespace engine {

bool ColliderProxy::dynamic() const {
  return body && !body->kinematic;
}

namespace {
constexpr float kDefaultGravity = -9.81f;
constexpr float kJump = 0.5f;  // a move this long in one step is a teleport, not a slide

// What the broadphase filter needs to know of one Bullet object.
struct Traits {
  std::uint32_t owner = 0;  // objects of one body (or one character) never pair up
  bool dynamic = false;
  bool trigger = false;
  bool hasBody = false;
};

Traits traitsOf(const btCollisionObject* o) {
  Traits t;
  if (o->getUserIndex() == kBodyProxy) {
    const auto* b = static_cast<const BodyProxy*>(o->getUserPointer());
    t.owner = b->serial;
    t.dynamic = !b->kinematic;
    t.hasBody = true;
  } else if (o->getUserIndex() == kColliderProxy) {
    const auto* c = static_cast<const ColliderProxy*>(o->getUserPointer());
    t.owner = c->body ? c->body->serial : (c->character ? c->serial : 0);
    t.trigger = c->trigger;
    t.hasBody = c->hasBody();
  }
  return t;
}

// Pairs are only made where they can matter: something dynamic is involved, or a trigger
// meets something with a body. Static-static and kinematic-static pairs never form.
class PairFilter : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    const Traits a = traitsOf(static_cast<const btCollisionObject*>(p0->m_clientObject));
    const Traits b = traitsOf(static_cast<const btCollisionObject*>(p1->m_clientObject));
    if (a.owner != 0 && a.owner == b.owner) return false;
    if (a.dynamic || b.dynamic) return true;
    return (a.trigger || b.trigger) && (a.hasBody || b.hasBody);
  }
};

// Activates the dynamic bodies whose bounds overlap an area.
class Waker : public btBroadphaseAabbCallback {
 public:
  bool process(const btBroadphaseProxy* proxy) override {
    auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (auto* rb = btRigidBody::upcast(o); rb && !rb->isStaticOrKinematicObject()) rb->activate();
    return true;
  }
};

// The component's drag slows a body by 1 / (1 + drag dt) per step; Bullet damps by (1 - d)^dt.
float dampingFor(float drag) {
  constexpr float dt = Time::kFixedDelta;
  if (!(drag > 0) || !std::isfinite(drag)) return 0;
  return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

Vec3 safeCenter(const Collider& c) {
  return isFinite(c.center) ? c.center : Vec3(0);
}

template <class T>
T* componentAs(World& w, ComponentId id) {
  return static_cast<T*>(w.get(id));
}
}  // namespace

PhysicsWorld* currentPhysicsWorld() {
  if (!Engine::exists()) return nullptr;
  auto* m = Engine::current().module<PhysicsModule>();
  return m ? &m->impl() : nullptr;
}

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
  config_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  filter_ = std::make_unique<PairFilter>();
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(filter_.get());
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(),
                                                     solver_.get(), config_.get());
  world_->setGravity(btVector3(0, kDefaultGravity, 0));
  // Static objects get their bounds refreshed when we move them, not every step.
  world_->setForceUpdateAllAabbs(false);
}

PhysicsWorld::~PhysicsWorld() {
  // Bullet objects leave the world before the proxies that own them go.
  for (auto& b : bodies_)
    if (b->inWorld) world_->removeRigidBody(b->body.get());
  for (auto& c : colliders_)
    if (c->standalone) world_->removeCollisionObject(c->standalone.get());
}

// ---- Registration ----

ColliderProxy* PhysicsWorld::proxyOf(const Collider& c) const {
  const ComponentId id = c.id();
  if (id.index >= colliderByIndex_.size()) return nullptr;
  ColliderProxy* p = colliderByIndex_[id.index];
  return p && p->id == id ? p : nullptr;
}

BodyProxy* PhysicsWorld::proxyOf(const Rigidbody& b) const {
  const ComponentId id = b.id();
  if (id.index >= bodyByIndex_.size()) return nullptr;
  BodyProxy* p = bodyByIndex_[id.index];
  return p && p->id == id ? p : nullptr;
}

void PhysicsWorld::add(Collider& c) {
  if (proxyOf(c)) return;
  auto p = std::make_unique<ColliderProxy>();
  p->id = c.id();
  p->object = c.gameObject().id();
  p->serial = nextSerial_++;
  p->character = dynamic_cast<CharacterController*>(&c) != nullptr;
  if (colliderByIndex_.size() <= p->id.index) colliderByIndex_.resize(p->id.index + 1, nullptr);
  colliderByIndex_[p->id.index] = p.get();
  colliders_.push_back(std::move(p));
  structureDirty_ = true;
}

void PhysicsWorld::remove(Collider& c) {
  ColliderProxy* p = proxyOf(c);
  if (!p) return;
  detach(*p, true);
  forgetPairs(p->serial);
  colliderByIndex_[p->id.index] = nullptr;
  eraseCollider(p);
}

void PhysicsWorld::eraseCollider(ColliderProxy* p) {
  auto it = std::find_if(colliders_.begin(), colliders_.end(),
                         [p](const auto& u) { return u.get() == p; });
  if (it != colliders_.end()) colliders_.erase(it);
}

void PhysicsWorld::add(Rigidbody& rb) {
  if (proxyOf(rb)) return;
  auto b = std::make_unique<BodyProxy>();
  b->id = rb.id();
  b->object = rb.gameObject().id();
  b->serial = nextSerial_++;
  if (bodyByIndex_.size() <= b->id.index) bodyByIndex_.resize(b->id.index + 1, nullptr);
  bodyByIndex_[b->id.index] = b.get();
  bodies_.push_back(std::move(b));
  structureDirty_ = true;
}

void PhysicsWorld::remove(Rigidbody& rb) {
  BodyProxy* b = proxyOf(rb);
  if (!b) return;
  if (b->inWorld) world_->removeRigidBody(b->body.get());
  b->inWorld = false;
  // Its colliders find their new place before the next step.
  for (auto& c : colliders_) {
    if (c->body != b) continue;
    if (c->standalone) {
      world_->removeCollisionObject(c->standalone.get());
      c->standalone.reset();
    }
    c->body = nullptr;
    c->member = false;
    c->stale = true;
  }
  b->members.clear();
  bodyByIndex_[b->id.index] = nullptr;
  auto it =
      std::find_if(bodies_.begin(), bodies_.end(), [b](const auto& u) { return u.get() == b; });
  if (it != bodies_.end()) bodies_.erase(it);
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
  World& w = engine_.world();
  for (auto& b : bodies_)
    if (!b->body) createBody(*b, *componentAs<Rigidbody>(w, b->id));
  std::vector<ObjectId> chain;
  for (auto& up : colliders_) {
    ColliderProxy& p = *up;
    const Collider* c = componentAs<Collider>(w, p.id);
    if (!c) continue;
    BodyProxy* target = p.character ? nullptr : findBody(*c, chain);
    if (p.character) chain.assign(1, p.object);
    if (p.built && !p.stale && target == p.body && chain == p.chain) continue;
    p.chain = chain;
    relink(p, target);
  }
  for (auto& b : bodies_) {
    if (b->shapeDirty) rebuildBodyShape(*b);
    if (!b->inWorld) {
      world_->addRigidBody(b->body.get(), 1, -1);
      b->inWorld = true;
    }
  }
  retired_.clear();
}

BodyProxy* PhysicsWorld::findBody(const Collider& c, std::vector<ObjectId>& chain) const {
  chain.clear();
  for (const GameObject* o = &c.gameObject(); o; o = o->transform().parent()) {
    chain.push_back(o->id());
    for (Component* comp : o->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(comp))
        if (BodyProxy* b = proxyOf(*rb)) return b;
  }
  return nullptr;
}

bool PhysicsWorld::chainChanged(const ColliderProxy& p) const {
  const GameObject* o = engine_.world().get(p.object);
  for (ObjectId id : p.chain) {
    if (!o || o->id() != id) return true;
    o = o->transform().parent();
  }
  // Without a body the chain runs to the root; with one it ends at the body's object.
  return !p.body && !p.character && o != nullptr;
}

void PhysicsWorld::detach(ColliderProxy& p, bool rebuildNow) {
  if (p.standalone) {
    world_->removeCollisionObject(p.standalone.get());
    p.standalone.reset();
  }
  if (p.member && p.body) {
    auto& m = p.body->members;
    m.erase(std::remove(m.begin(), m.end(), &p), m.end());
    p.member = false;
    if (rebuildNow)
      rebuildBodyShape(*p.body);
    else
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
  detach(p, false);
  if (!p.built || p.stale) rebuildShape(p, c);
  p.body = target;
  const bool member = target && !p.character && !p.trigger && p.desc.kind != ShapeDesc::Kind::Mesh;
  if (!member) {
    createStandalone(p);
    return;
  }
  p.member = true;
  if (p.object == target->object) {
    p.local = btTransform(btQuaternion::getIdentity(), toBt(p.center * p.scale));
  } else {
    const Transform& ct = c.transform();
    const Transform& bt = w.get(target->object)->transform();
    const Quat inv = glm::conjugate(bt.rotation());
    const Vec3 worldCenter = ct.position() + ct.rotation() * (p.center * p.scale);
    p.local = toBt(inv * (worldCenter - bt.position()), inv * ct.rotation());
  }
  auto& m = target->members;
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
  p.lastRotation = p.character ? Quat(1, 0, 0, 0) : t.rotation();
  p.lastPosition =
      t.position() + (p.character ? p.center * p.scale : p.lastRotation * (p.center * p.scale));
  o->setWorldTransform(toBt(p.lastPosition, p.lastRotation));
  o->setInterpolationWorldTransform(o->getWorldTransform());
  if (flags & btCollisionObject::CF_STATIC_OBJECT)
    o->forceActivationState(ISLAND_SLEEPING);
  else
    o->forceActivationState(DISABLE_DEACTIVATION);
  world_->addCollisionObject(o.get(), 1, -1);
  p.standalone = std::move(o);
  if (!p.hasBody()) wakeTouching(*p.standalone);
}

void PhysicsWorld::createBody(BodyProxy& b, const Rigidbody& rb) {
  const Transform& t = rb.transform();
  b.compound = std::make_unique<btCompoundShape>(true, 0);
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, b.compound.get());
  info.m_startWorldTransform = toBt(t.position(), t.rotation());
  b.body = std::make_unique<btRigidBody>(info);
  b.body->setUserIndex(kBodyProxy);
  b.body->setUserPointer(&b);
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
    body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.forceActivationState(DISABLE_DEACTIVATION);
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    body.setInterpolationWorldTransform(body.getWorldTransform());
  } else {
    btVector3 inertia(0, 0, 0);
    const btCollisionShape* shape = body.getCollisionShape();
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
  if (b.inWorld)
    broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(b.body->getBroadphaseHandle(),
                                                                dispatcher_.get());
  std::unique_ptr<btCompoundShape> compound;
  btCollisionShape* shape = nullptr;
  if (b.members.size() == 1 && b.members[0]->object == b.object &&
      b.members[0]->center == Vec3(0)) {
    shape = b.members[0]->shape.shape.get();
  } else {
    compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.members.size()));
    for (ColliderProxy* m : b.members) compound->addChildShape(m->local, m->shape.shape.get());
    shape = compound.get();
  }
  b.body->setCollisionShape(shape);
  b.body->setUserIndex2(compound ? 1 : 0);
  b.compound = std::move(compound);  // the old one goes once the body no longer points at it
  setMassProps(b);
  if (b.inWorld) world_->updateSingleAabb(b.body.get());
}

void PhysicsWorld::readd(BodyProxy& b) {
  // Flags the broadphase filter reads changed: pairs are rebuilt in the next step.
  world_->removeRigidBody(b.body.get());
  world_->addRigidBody(b.body.get(), 1, -1);
}

void PhysicsWorld::applyBodyParams(BodyProxy& b, const Rigidbody& rb) {
  btRigidBody& body = *b.body;
  float mass = rb.mass.value;
  if (!(mass > 0) || !std::isfinite(mass)) mass = b.mass;
  const bool refilter = rb.isKinematic() != b.kinematic;
  if (refilter || mass != b.mass || rb.useGravity != b.useGravity ||
      sleepingAllowed_ != b.sleepingAllowed) {
    b.kinematic = rb.isKinematic();
    b.mass = mass;
    b.useGravity = rb.useGravity;
    b.sleepingAllowed = sleepingAllowed_;
    setMassProps(b);
    if (refilter && b.inWorld) readd(b);
    if (!b.kinematic) {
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

void PhysicsWorld::forgetContactPoints(btCollisionObject& obj) {
  // Points Bullet keeps from before a jump would hold the pair together or push it apart.
  if (obj.getBroadphaseHandle())
    broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(obj.getBroadphaseHandle(),
                                                                dispatcher_.get());
}

void PhysicsWorld::wakeTouching(btCollisionObject& obj) {
  btVector3 lo, hi;
  obj.getCollisionShape()->getAabb(obj.getWorldTransform(), lo, hi);
  const btVector3 pad(0.05f, 0.05f, 0.05f);
  Waker waker;
  broadphase_->aabbTest(lo - pad, hi + pad, waker);
}

// ---- Around the step ----

void PhysicsWorld::syncColliders() {
  World& w = engine_.world();
  for (auto& up : colliders_) {
    ColliderProxy& p = *up;
    const Collider* c = componentAs<Collider>(w, p.id);
    if (!c || !p.built || p.stale) continue;
    const Transform& t = c->transform();
    if (c->shape() != p.desc || t.lossyScale() != p.scale || safeCenter(*c) != p.center ||
        (c->isTrigger && !p.character) != p.trigger || chainChanged(p)) {
      // Rebuilt below, and posed as it is rebuilt.
      p.stale = true;
      structureDirty_ = true;
      continue;
    }
    if (p.standalone) {
      const Quat rot = p.character ? Quat(1, 0, 0, 0) : t.rotation();
      const Vec3 pos = t.position() + rot * (p.center * p.scale);
      if (pos == p.lastPosition && rot == p.lastRotation) continue;
      const bool jump = glm::length(pos - p.lastPosition) > kJump;
      p.lastPosition = pos;
      p.lastRotation = rot;
      // Bodies asleep where a static collider was or now is must see it move.
      if (!p.hasBody()) wakeTouching(*p.standalone);
      if (jump) forgetContactPoints(*p.standalone);
      p.standalone->setWorldTransform(toBt(pos, rot));
      world_->updateSingleAabb(p.standalone.get());
      if (!p.hasBody()) wakeTouching(*p.standalone);
    } else if (p.member && p.object != p.body->object && p.body->compound) {
      // A collider on a child object: follow its pose relative to the body.
      const Transform& bt = w.get(p.body->object)->transform();
      const Quat inv = glm::conjugate(bt.rotation());
      const Vec3 worldCenter = t.position() + t.rotation() * (p.center * p.scale);
      const btTransform local = toBt(inv * (worldCenter - bt.position()), inv * t.rotation());
      if (local.getOrigin() == p.local.getOrigin() && local.getRotation() == p.local.getRotation())
        continue;
      p.local = local;
      const auto& m = p.body->members;
      const int index = static_cast<int>(std::find(m.begin(), m.end(), &p) - m.begin());
      p.body->compound->updateChildTransform(index, local, true);
      p.body->body->activate();
    }
  }
  ensureStructure();
}

void PhysicsWorld::syncBodies(float /*dt*/) {
  World& w = engine_.world();
  for (auto& up : bodies_) {
    BodyProxy& b = *up;
    Rigidbody* found = componentAs<Rigidbody>(w, b.id);
    if (!found || !b.body) continue;
    Rigidbody& rb = *found;
    btRigidBody& body = *b.body;
    applyBodyParams(b, rb);
    Transform& t = rb.transform();
    const Vec3 pos = rb.movePosition_.value_or(t.position());
    const Quat rot = rb.moveRotation_.value_or(t.rotation());
    if (b.kinematic) {
      // Bullet derives the kinematic velocity from the move.
      if (pos != b.lastPosition || rot != b.lastRotation) {
        if (glm::length(pos - b.lastPosition) > kJump) forgetContactPoints(body);
        body.setWorldTransform(toBt(pos, rot));
        b.lastPosition = pos;
        b.lastRotation = rot;
      }
      rb.force_ = rb.torque_ = rb.angularImpulse_ = Vec3(0);
      continue;
    }
    bool wake = rb.wake_;
    rb.wake_ = false;
    if (pos != b.lastPosition || rot != b.lastRotation) {
      // Moved by code: teleport, with contacts found afresh.
      forgetContactPoints(body);
      const btTransform x = toBt(pos, rot);
      body.setWorldTransform(x);
      body.setInterpolationWorldTransform(x);
      if (rb.movePosition_ || rb.moveRotation_) {
        t.setPosition(pos);
        t.setRotation(rot);
      }
      b.lastPosition = t.position();
      b.lastRotation = t.rotation();
      wake = true;
    }
    rb.movePosition_.reset();
    rb.moveRotation_.reset();
    if (rb.velocity_ != b.lastVelocity) {
      if (isFinite(rb.velocity_)) body.setLinearVelocity(toBt(rb.velocity_));
      wake = true;
    }
    if (rb.angularVelocity_ != b.lastAngularVelocity) {
      if (isFinite(rb.angularVelocity_))
        body.setAngularVelocity(toBt(rb.angularVelocity_ * kDegToRad));
      wake = true;
    }
    if (rb.force_ != Vec3(0)) {
      body.applyCentralForce(toBt(rb.force_));
      wake = true;
    }
    if (rb.torque_ != Vec3(0)) {
      body.applyTorque(toBt(rb.torque_));
      wake = true;
    }
    if (rb.angularImpulse_ != Vec3(0)) {
      body.applyTorqueImpulse(toBt(rb.angularImpulse_));
      wake = true;
    }
    rb.force_ = rb.torque_ = rb.angularImpulse_ = Vec3(0);
    if (wake) body.activate(true);
    b.preStepVelocity = toVec3(body.getLinearVelocity());
  }
}

void PhysicsWorld::writeBack() {
  World& w = engine_.world();
  for (auto& up : bodies_) {
    BodyProxy& b = *up;
    Rigidbody* found = componentAs<Rigidbody>(w, b.id);
    if (!found || !b.body) continue;
    Rigidbody& rb = *found;
    btRigidBody& body = *b.body;
    Transform& t = rb.transform();
    if (b.kinematic) {
      if (rb.movePosition_ || rb.moveRotation_) {
        t.setPosition(b.lastPosition);
        t.setRotation(b.lastRotation);
        b.lastPosition = t.position();
        b.lastRotation = t.rotation();
        rb.movePosition_.reset();
        rb.moveRotation_.reset();
      }
      rb.velocity_ = b.lastVelocity = toVec3(body.getLinearVelocity());
      rb.angularVelocity_ = b.lastAngularVelocity = toVec3(body.getAngularVelocity()) * kRadToDeg;
      rb.sleeping_ = false;
      continue;
    }
    const bool active = body.isActive();
    if (active || b.wasActive) {
      const btTransform& x = body.getWorldTransform();
      if (!isFinite(x) || !isFinite(body.getLinearVelocity()) ||
          !isFinite(body.getAngularVelocity())) {
        engine_.log().error(
            fmt::format("{}: the physics step went non-finite; the body is held where it was",
                        rb.gameObject().path()));
        const btTransform back = toBt(b.lastPosition, b.lastRotation);
        body.setWorldTransform(back);
        body.setInterpolationWorldTransform(back);
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
      } else {
        t.setPosition(toVec3(x.getOrigin()));
        t.setRotation(toQuat(x.getRotation()));
        b.lastPosition = t.position();
        b.lastRotation = t.rotation();
      }
      rb.velocity_ = b.lastVelocity = toVec3(body.getLinearVelocity());
      rb.angularVelocity_ = b.lastAngularVelocity = toVec3(body.getAngularVelocity()) * kRadToDeg;
    }
    rb.sleeping_ = !active;
    b.wasActive = active;
  }
}

void PhysicsWorld::step(float dt) {
  ensureStructure();
  syncColliders();
  syncBodies(dt);
  world_->stepSimulation(dt, 0);
  ++steps_;
  writeBack();
  gatherContacts();
  deliverContacts();
}

Vec3 PhysicsWorld::gravity() const {
  return toVec3(world_->getGravity());
}

void PhysicsWorld::setGravity(Vec3 g) {
  if (!isFinite(g)) return;
  world_->setGravity(toBt(g));
  for (auto& b : bodies_)
    if (b->body && !b->kinematic && b->useGravity) b->body->setGravity(toBt(g));
}

void PhysicsWorld::setSleepingAllowed(bool allowed) {
  sleepingAllowed_ = allowed;
}

}  // namespace engine
