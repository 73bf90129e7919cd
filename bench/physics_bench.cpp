// The physics layer's cost over Bullet alone, as ratios measured in one run:
// a step of 1,000 boxes on a ground with 100 triggers, and delivery of 1,000 trigger stays.

#include <chrono>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"
#include "platform/physics/install.h"
#include "platform/physics/physics.h"

namespace {

using engine::Vec3;
using Clock = std::chrono::steady_clock;

constexpr float kStep = 0.02f;
// At 40 to a row, 1,000 boxes make 25 rows, so box centres span 46.8 in X and 28.8 in Z. The
// ground in boxesOnGround covers X from -20 to 60 and Z from -25 to 55; a much larger grid would
// need a larger ground.
constexpr int kBoxes = 1000;
constexpr int kRow = 40;
constexpr float kSpacing = 1.2f;

Vec3 boxAt(int i) {
  return Vec3(kSpacing * float(i % kRow), 0.5f, kSpacing * float(i / kRow));
}
// Centres are 4.8 apart in X and 3.0 in Z, so i = 23 lands at (14.4, 0.5, 6). At size 2 the
// triggers stay clear of one another, while trigger 0, spanning -1 to 1, overlaps four boxes.
Vec3 triggerAt(int i) {  // 100 triggers over the box grid
  return Vec3(kSpacing * 4.0f * float(i % 10), 0.5f, kSpacing * 2.5f * float(i / 10));
}

/// Counts the trigger stays its object hears.
class StayCounter : public engine::Component {
 public:
  std::uint64_t stays = 0;
  void onTriggerStay(engine::Collider&) override { ++stays; }
  static void describe(engine::TypeBuilder<StayCounter>& t) { t.name("StayCounter"); }
};

/// The same scenes built straight on Bullet, with the settings our layer uses.
class BareWorld {
 public:
  BareWorld() : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &solver_, &config_) {
    world_.setGravity(btVector3(0, -9.81f, 0));
    // Bullet then refreshes bounding boxes only for active objects, so the sleeping static ones
    // add no such work to a step.
    world_.setForceUpdateAllAabbs(false);
  }
  ~BareWorld() {
    // The objects are destroyed before the world, being declared after it, so they must leave it
    // first or its destructor would touch freed memory. Counting down keeps the index valid as the
    // array shrinks.
    for (int i = world_.getNumCollisionObjects() - 1; i >= 0; --i)
      world_.removeCollisionObject(world_.getCollisionObjectArray()[i]);
  }
  void addStatic(Vec3 at, Vec3 size, bool trigger) {
    auto& shape = shapes_.emplace_back(
        std::make_unique<btBoxShape>(btVector3(size.x, size.y, size.z) * 0.5f));
    auto& o = objects_.emplace_back(std::make_unique<btCollisionObject>());
    o->setCollisionShape(shape.get());
    o->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z)));
    o->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                         (trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
    o->forceActivationState(ISLAND_SLEEPING);
    // Static objects do not pair with one another; otherwise the ground would form a pair with
    // each trigger that dips into it.
    world_.addCollisionObject(o.get(), btBroadphaseProxy::StaticFilter,
                              btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
  }
  btRigidBody& addBox(Vec3 at, bool kinematic, bool sleeping) {
    auto& shape = shapes_.emplace_back(std::make_unique<btBoxShape>(btVector3(0.5f, 0.5f, 0.5f)));
    btVector3 inertia(0, 0, 0);
    // Mass 0 marks a body as immovable in Bullet, so a kinematic box keeps zero inertia; a dynamic
    // one has mass 1 and needs inertia from its shape to rotate.
    if (!kinematic) shape->calculateLocalInertia(1, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(kinematic ? 0 : 1, nullptr, shape.get(), inertia);
    info.m_startWorldTransform =
        btTransform(btQuaternion::getIdentity(), btVector3(at.x, at.y, at.z));
    auto body = std::make_unique<btRigidBody>(info);
    body->setDamping(0, 0.0487f);
    // Swept collision applies once a body moves more than 0.05 in a step, which at 0.02 s means
    // faster than 2.5 units a second.
    body->setCcdMotionThreshold(0.05f);
    body->setCcdSweptSphereRadius(0.05f);
    if (kinematic) {
      body->setCollisionFlags(body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      // Bullet skips a pair when both sides are inactive. The static triggers are put to sleep, so
      // the kinematic box must stay awake for its overlap to be processed.
      body->forceActivationState(DISABLE_DEACTIVATION);
    } else if (!sleeping) {
      body->forceActivationState(DISABLE_DEACTIVATION);
    }
    // The groups are given explicitly because Bullet's default would file a kinematic body as
    // static, and the mask in addStatic would then reject its pairs with triggers.
    world_.addRigidBody(body.get(), btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    btRigidBody& ref = *body;
    objects_.push_back(std::move(body));
    return ref;
  }
  // Zero substeps makes Bullet advance once by exactly kStep, without accumulating or splitting
  // time.
  void step() { world_.stepSimulation(kStep, 0); }

 private:
  // Declaration order matters: the world holds pointers to the four members above it, so they must
  // be built before it and outlive it. Likewise shapes outlive the objects that point to them.
  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_;
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_;
  std::vector<std::unique_ptr<btCollisionShape>> shapes_;
  std::vector<std::unique_ptr<btCollisionObject>> objects_;
};

/// The same scenes built as engine objects.
class LayerWorld {
 public:
  LayerWorld() {
    engine::installPhysics(e_);
    e_.types().add<StayCounter>();
    // The module is looked up after installPhysics has run; the pointer is borrowed, not owned.
    physics_ = e_.module<engine::PhysicsModule>();
  }
  engine::GameObject& box(Vec3 at, Vec3 size, bool trigger) {
    engine::GameObject& o = e_.world().createObject("o");
    o.transform().setPosition(at);
    auto& c = o.addComponent<engine::BoxCollider>();
    c.size = size;
    c.isTrigger = trigger;
    return o;
  }
  void setSleepingAllowed(bool allowed) { physics_->setSleepingAllowed(allowed); }
  // Steps the physics module directly rather than running a whole engine frame, so the comparison
  // covers the physics step alone.
  void step() { physics_->physicsStep(kStep); }

 private:
  engine::Engine e_;
  engine::PhysicsModule* physics_;
};

// Runs both steps alternately; the benchmark's time is ours, the counters give the ratio.
template <class Ours, class Bare>
void compare(benchmark::State& state, Ours&& ours, Bare&& bare, int warmup) {
  // Warm-up steps are untimed but do advance both worlds, so anything counted inside the callbacks
  // includes them.
  for (int i = 0; i < warmup; ++i) {
    ours();
    bare();
  }
  double oursTotal = 0, bareTotal = 0;
  for (auto _ : state) {
    const auto t0 = Clock::now();
    ours();
    const auto t1 = Clock::now();
    bare();
    const auto t2 = Clock::now();
    const double a = std::chrono::duration<double>(t1 - t0).count();
    oursTotal += a;
    bareTotal += std::chrono::duration<double>(t2 - t1).count();
    // Both benchmarks use manual time, so each iteration must report its duration here; the bare
    // step reaches only the counters.
    state.SetIterationTime(a);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["bullet_us"] = bareTotal / n * 1e6;
  state.counters["ours_us"] = oursTotal / n * 1e6;
  state.counters["ratio"] = bareTotal > 0 ? oursTotal / bareTotal : 0;
}

void boxesOnGround(benchmark::State& state) {
  const bool sleeping = state.range(0) != 0;
  LayerWorld ours;
  ours.setSleepingAllowed(sleeping);
  BareWorld bare;
  ours.box(Vec3(20, -0.5f, 15), Vec3(80, 1, 80), false);
  bare.addStatic(Vec3(20, -0.5f, 15), Vec3(80, 1, 80), false);
  for (int i = 0; i < kBoxes; ++i) {
    engine::GameObject& o = ours.box(boxAt(i), Vec3(1), false);
    o.addComponent<engine::Rigidbody>();
    bare.addBox(boxAt(i), false, sleeping);
  }
  for (int i = 0; i < 100; ++i) {
    ours.box(triggerAt(i), Vec3(2), true);
    bare.addStatic(triggerAt(i), Vec3(2), true);
  }
  // 150 steps are 3 s of simulated time, longer than the 2 s of rest Bullet by default wants
  // before a body sleeps, so the bare boxes can settle before timing starts.
  compare(
      state, [&] { ours.step(); }, [&] { bare.step(); }, 150);
}
BENCHMARK(boxesOnGround)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("sleeping")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

void triggerStays(benchmark::State& state) {
  LayerWorld ours;
  BareWorld bare;
  std::vector<StayCounter*> counters;
  for (int i = 0; i < kBoxes; ++i) {
    // Doubling the grid puts centres 2.4 apart, so zones 1.5 wide leave gaps of 0.9 and each small
    // box overlaps only its own zone: 1,000 separate pairs.
    const Vec3 at = boxAt(i) * 2.0f;
    engine::GameObject& zone = ours.box(at, Vec3(1.5f), true);
    // Only the zones' counters are summed. The moving boxes carry one too, so they also have a
    // handler for stays, but adding theirs would count a pair from both sides.
    counters.push_back(&zone.addComponent<StayCounter>());
    engine::GameObject& m = ours.box(at, Vec3(0.5f), false);
    m.addComponent<engine::Rigidbody>().setKinematic(true);
    m.addComponent<StayCounter>();
    bare.addStatic(at, Vec3(1.5f), true);
    bare.addBox(at, true, false);
  }
  compare(
      state, [&] { ours.step(); }, [&] { bare.step(); }, 5);
  std::uint64_t stays = 0;
  for (StayCounter* c : counters) stays += c->stays;
  // The 5 matches the warm-up count passed to compare, whose stays are in the sum too; change both
  // together.
  state.counters["stays_per_step"] =
      static_cast<double>(stays) / static_cast<double>(state.iterations() + 5);
}
BENCHMARK(triggerStays)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
