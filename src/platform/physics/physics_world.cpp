// The world and its step: Bullet's set-up, the pair filter, and the order of one fixed step.

#include "platform/physics/detail/physics_world.h"

#include "platform/physics/detail/bullet_convert.h"
#include "platform/physics/physics_module.h"

namespace engine {

namespace {
constexpr float kDefaultGravity = -9.81f;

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
  for (auto& b : bodies_.items())
    if (b->inWorld) world_->removeRigidBody(b->body.get());
  for (auto& c : colliders_.items())
    if (c->standalone) world_->removeCollisionObject(c->standalone.get());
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
  for (auto& b : bodies_.items())
    if (b->body && !b->kinematic && b->useGravity) b->body->setGravity(toBt(g));
}

void PhysicsWorld::setSleepingAllowed(bool allowed) {
  sleepingAllowed_ = allowed;
}

void PhysicsWorld::wakeTouching(btCollisionObject& obj, const btVector3* skipIfLo,
                                const btVector3* skipIfHi) {
  btVector3 lo, hi;
  obj.getCollisionShape()->getAabb(obj.getWorldTransform(), lo, hi);
  if (skipIfLo && lo == *skipIfLo && hi == *skipIfHi) return;  // that area is awake already
  const btVector3 pad(0.05f, 0.05f, 0.05f);
  Waker waker;
  broadphase_->aabbTest(lo - pad, hi + pad, waker);
}

void PhysicsWorld::forgetContactPoints(btCollisionObject& obj) {
  ++structureEpoch_;  // Bullet's manifolds of this object go
  // Points Bullet keeps from before a jump would hold the pair together or push it apart.
  if (obj.getBroadphaseHandle())
    broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(obj.getBroadphaseHandle(),
                                                                dispatcher_.get());
}

}  // namespace engine
