#pragma once
// The Bullet world behind the physics module: which Bullet object stands for which
// component, pose sync around each step, contact events, ray casts and character moves.
// Internal to the physics layer; each concern has its own source file (physics_proxies,
// physics_sync, physics_contacts, physics_queries, and physics_world for the step itself).

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/detail/proxies.h"
#include "platform/physics/detail/proxy_table.h"
#include "platform/physics/physics_types.h"

namespace engine {

class CharacterController;
class Rigidbody;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(Engine& engine);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// Takes an enabled collider into the world before the next step.
  void add(Collider& c);
  /// Drops a collider at once, with its pairs and without exit events.
  void remove(Collider& c);
  /// Takes an enabled rigid body into the world before the next step.
  void add(Rigidbody& b);
  /// Drops a rigid body at once; its colliders are relinked before the next step.
  void remove(Rigidbody& b);
  /// A component is being destroyed: forget it if it is still registered.
  void forget(Component& c);

  /// One fixed step: sync from transforms, world step, write back, contacts.
  void step(float dt);
  /// Nearest hit along a ray, skipping colliders on `ignoreRoot` and below.
  bool raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit, unsigned layerMask,
               TriggerQuery triggers, ObjectId ignoreRoot = {});
  /// Moves a character controller by sweeping its capsule.
  CollisionFlags move(CharacterController& cc, Vec3 displacement);

  Vec3 gravity() const;
  void setGravity(Vec3 g);
  void setSleepingAllowed(bool allowed);
  std::uint64_t stepCount() const { return steps_; }
  std::size_t touchingPairs() const { return known_.size(); }
  std::uint64_t poseSyncs() const { return poseSyncs_; }

  /// The collider a Bullet object stands for; `childIndex` picks a compound's member.
  ColliderProxy* colliderOf(const btCollisionObject* obj, int childIndex) const;

 private:
  // Structure: proxies, Bullet objects, attachments (physics_proxies.cpp).
  ColliderProxy* proxyOf(const Collider& c) const { return colliders_.find(c.id()); }
  BodyProxy* proxyOf(const Rigidbody& b) const;
  void ensureStructure();
  void relink(ColliderProxy& p, BodyProxy* target);
  void detach(ColliderProxy& p);
  void rebuildShape(ColliderProxy& p, const Collider& c);
  void createStandalone(ColliderProxy& p);
  void createBody(BodyProxy& b, const Rigidbody& rb);
  void rebuildBodyShape(BodyProxy& b);
  void applyBodyParams(BodyProxy& b, const Rigidbody& rb);
  void readd(BodyProxy& b);
  BodyProxy* findBody(const Collider& c, std::vector<ObjectId>& chain) const;
  BodyProxy* bodyOn(ObjectId object) const;
  bool chainChanged(const ColliderProxy& p) const;
  /// Wakes the dynamic bodies about an object's bounds, unless they are the ones given.
  void wakeTouching(btCollisionObject& obj, const btVector3* skipIfLo = nullptr,
                    const btVector3* skipIfHi = nullptr);
  void forgetContactPoints(btCollisionObject& obj);
  void setMassProps(BodyProxy& b);

  // Around the step (physics_sync.cpp).
  void syncColliders();
  void syncBodies(float dt);
  bool untouched(const BodyProxy& b, const Rigidbody& rb, const Transform& t) const;
  void writeBack();
  void markRest(BodyProxy& b, bool rested);

  // Contacts (physics_contacts.cpp).
  struct Side {
    ComponentId collider;
    ObjectId object;
    ComponentId body;
    ObjectId bodyObject;
    Vec3 velocity{0};
    // The contact callbacks the two receivers listen to, as of listenersVersion_.
    std::uint32_t objectListens = 0;
    std::uint32_t bodyListens = 0;
  };
  struct Touch {
    std::uint64_t key;  // the two serials, lower first
    ColliderProxy* a;   // lower serial
    ColliderProxy* b;
    const btPersistentManifold* manifold;
  };
  // Proxies outlive their entries: removing a collider forgets its pairs first.
  struct Known {
    std::uint64_t key;
    ColliderProxy* a;
    ColliderProxy* b;
    bool trigger;
  };
  struct RawPoint {
    btVector3 onA, onB, normalOnB;  // normal points from b toward a
    float distance;
  };
  struct Event {
    Side a, b;
    std::uint32_t firstPoint = 0;
    std::uint32_t pointCount = 0;
  };
  // What one manifold gave in the step before: its touches lie in lastTouches_.
  struct Memo {
    const btPersistentManifold* manifold;
    const btCollisionObject* body0;
    const btCollisionObject* body1;
    std::uint32_t first, count;
  };
  enum EventList { kCollisionEnter, kCollisionExit, kTriggerEnter, kTriggerStay, kTriggerExit };
  void gatherContacts();
  bool restedSince(int index, const btPersistentManifold& m) const;
  bool sameManifolds() const;
  bool sameTouchesAsBefore() const;
  void merge();
  void rebuildStays();
  void refreshListeners(std::vector<Event>& list) const;
  void readManifold(const btPersistentManifold& m);
  void addTouch(ColliderProxy* a, ColliderProxy* b, const btPersistentManifold* m);
  void begin(const Touch& t, bool trigger);
  Side sideOf(const ColliderProxy& p, bool withVelocity) const;
  void collectPoints(const Touch& t, Event& e);
  void deliverContacts();
  void deliver(EventList list, const Event& e, const Side& self, const Side& other, bool flipped);
  void forgetPairs(std::uint32_t serial);

  Engine& engine_;
  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btOverlapFilterCallback> filter_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;

  ProxyTable<ColliderProxy> colliders_;   // serial order
  ProxyTable<BodyProxy> bodies_;          // serial order
  std::vector<BodyProxy*> bodyOnObject_;  // by object slot: the one body an object carries
  std::vector<BuiltShape> retired_;       // shapes to free once no Bullet shape refers to them
  std::uint32_t nextSerial_ = 1;
  bool structureDirty_ = false;
  bool sleepingAllowed_ = true;
  std::uint64_t steps_ = 0;
  std::uint64_t poseSyncs_ = 0;

  // Bumped by every change of which Bullet object stands for which collider and body.
  std::uint64_t structureEpoch_ = 1;
  std::vector<Touch> touches_;      // this step's, in manifold order
  std::vector<Touch> lastTouches_;  // the step before's, in manifold order
  std::vector<Touch> sorted_;
  std::vector<Memo> memo_;  // by manifold index, as of the step before
  std::vector<Memo> nextMemo_;
  std::uint64_t memoEpoch_ = 0;
  bool anyStirred_ = true;         // some object was awake (or never sleeps) around this step
  std::uint64_t mergedEpoch_ = 0;  // structure as of the last merge
  std::vector<Known> known_;       // pairs touching after the last step, by key
  std::vector<Known> nextKnown_;
  std::vector<RawPoint> points_;
  // The trigger stays outlive their step: while the same pairs touch they are the next too.
  std::vector<Event> events_[5];
  std::uint64_t listenersVersion_ = ~0ull;  // the world's component changes the sides saw
  Collision scratch_;
};

/// The component of a proxy, or null once it is gone.
template <class T>
T* componentAs(const World& w, ComponentId id) {
  return static_cast<T*>(w.get(id));
}

/// The physics world of the current engine, or null when physics is not installed.
PhysicsWorld* currentPhysicsWorld();

}  // namespace engine
