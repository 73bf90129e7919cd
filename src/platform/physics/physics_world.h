#pragma once
// The Bullet world behind the physics module: which Bullet object stands for which
// component, pose sync around each step, contact events, ray casts and character moves.
// Internal to the physics layer.

#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/core/engine.h"
#include "platform/physics/bullet_shapes.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_types.h"

namespace engine {

class CharacterController;
class Rigidbody;
struct BodyProxy;

/// What a Bullet object's user index says its user pointer is.
enum ProxyKind : int { kColliderProxy = 1, kBodyProxy = 2 };

/// One registered collider: its shape and where it lives in the Bullet world.
struct ColliderProxy {
  ComponentId id;
  ObjectId object;
  std::uint32_t serial = 0;  // registration order: the stable sort key of pairs and events
  bool character = false;
  bool built = false;
  bool stale = false;  // shape, trigger flag or hierarchy changed: relink before the next step
  // As built:
  ShapeDesc desc;
  Vec3 center{0};
  Vec3 scale{1};
  bool trigger = false;
  BuiltShape shape;
  BodyProxy* body = nullptr;  // the rigid body it belongs to
  bool member = false;        // part of the body's own shape (else a standalone object)
  std::unique_ptr<btCollisionObject> standalone;
  btTransform local = btTransform::getIdentity();  // member: pose in the body's frame
  std::vector<ObjectId> chain;  // own object and ancestors, up to the body's object or the root
  Vec3 lastPosition{0};         // standalone: pose last given to Bullet
  Quat lastRotation{1, 0, 0, 0};

  bool hasBody() const { return character || body; }
  bool dynamic() const;
};

/// One registered rigid body.
struct BodyProxy {
  ComponentId id;
  ObjectId object;
  std::uint32_t serial = 0;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;  // when the shape is not one member's own
  std::vector<ColliderProxy*> members;        // in the compound's child order
  bool shapeDirty = true;
  bool inWorld = false;
  // As applied to Bullet:
  bool kinematic = false;
  float mass = 1;
  float drag = -1;
  float angularDrag = -1;
  bool useGravity = true;
  bool sleepingAllowed = true;
  // Pose and velocity last exchanged with the transform and the component.
  Vec3 lastPosition{0};
  Quat lastRotation{1, 0, 0, 0};
  Vec3 lastVelocity{0};
  Vec3 lastAngularVelocity{0};  // degrees per second
  Vec3 preStepVelocity{0};
  bool wasActive = true;
};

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

  /// The collider a Bullet object stands for; `childIndex` picks a compound's member.
  ColliderProxy* colliderOf(const btCollisionObject* obj, int childIndex) const;

 private:
  // Structure: proxies, Bullet objects, attachments.
  ColliderProxy* proxyOf(const Collider& c) const;
  BodyProxy* proxyOf(const Rigidbody& b) const;
  void ensureStructure();
  void relink(ColliderProxy& p, BodyProxy* target);
  void detach(ColliderProxy& p, bool rebuildNow);
  void rebuildShape(ColliderProxy& p, const Collider& c);
  void createStandalone(ColliderProxy& p);
  void createBody(BodyProxy& b, const Rigidbody& rb);
  void rebuildBodyShape(BodyProxy& b);
  void applyBodyParams(BodyProxy& b, const Rigidbody& rb);
  void readd(BodyProxy& b);
  BodyProxy* findBody(const Collider& c, std::vector<ObjectId>& chain) const;
  bool chainChanged(const ColliderProxy& p) const;
  void wakeTouching(btCollisionObject& obj);
  void forgetContactPoints(btCollisionObject& obj);
  void setMassProps(BodyProxy& b);
  void eraseCollider(ColliderProxy* p);

  // Around the step.
  void syncColliders();
  void syncBodies(float dt);
  void writeBack();

  // Contacts (physics_contacts.cpp).
  struct Side {
    ComponentId collider;
    ObjectId object;
    ComponentId body;
    ObjectId bodyObject;
    Vec3 velocity{0};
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
  enum EventList { kCollisionEnter, kCollisionExit, kTriggerEnter, kTriggerStay, kTriggerExit };
  void gatherContacts();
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

  std::vector<std::unique_ptr<ColliderProxy>> colliders_;  // serial order
  std::vector<std::unique_ptr<BodyProxy>> bodies_;         // serial order
  std::vector<ColliderProxy*> colliderByIndex_;            // by component slot
  std::vector<BodyProxy*> bodyByIndex_;
  std::vector<BuiltShape> retired_;  // shapes to free once no Bullet shape refers to them
  std::uint32_t nextSerial_ = 1;
  bool structureDirty_ = false;
  bool sleepingAllowed_ = true;
  std::uint64_t steps_ = 0;

  std::vector<Touch> touches_;
  std::vector<Known> known_;  // pairs touching after the last step, by key
  std::vector<Known> nextKnown_;
  std::vector<RawPoint> points_;
  std::vector<Event> events_[5];
  Collision scratch_;
};

/// The physics world of the current engine, or null when physics is not installed.
PhysicsWorld* currentPhysicsWorld();

}  // namespace engine
