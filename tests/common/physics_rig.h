#pragma once
// A test engine with physics, builders for common bodies, and a component that writes down
// every contact event it hears.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/test_engine.h"
#include "platform/physics/physics.h"

namespace testcommon {

/// One contact event as a receiver heard it.
struct Heard {
  std::string kind;   // collisionEnter, collisionExit, triggerEnter, triggerStay, triggerExit
  std::string other;  // name of the other collider's own object
  std::string tag;    // its tag
  std::uint64_t step;
  float relativeSpeed = 0;
  std::size_t contacts = 0;
  engine::Vec3 normal{0};  // first contact's normal
};

/// Records every contact callback of its object.
class ContactLog : public engine::Component {
 public:
  std::vector<Heard> heard;
  /// Runs after each recorded event.
  std::function<void(ContactLog&, const Heard&, engine::Collider&)> onEvent;

  /// Events of one kind, optionally only those with `other`.
  int count(const std::string& kind, const std::string& other = "") const;
  /// Events of one kind heard in physics step `step`.
  int countInStep(const std::string& kind, std::uint64_t step) const;

  void onCollisionEnter(const engine::Collision& c) override;
  void onCollisionExit(const engine::Collision& c) override;
  void onTriggerEnter(engine::Collider& other) override { note("triggerEnter", other); }
  void onTriggerStay(engine::Collider& other) override { note("triggerStay", other); }
  void onTriggerExit(engine::Collider& other) override { note("triggerExit", other); }
  static void describe(engine::TypeBuilder<ContactLog>& t);

 private:
  void note(const char* kind, engine::Collider& other, const engine::Collision* c = nullptr);
};

/// Only the physics module.
EngineSetup physicsSetup();

class PhysicsRig : public TestEngine {
 public:
  /// An engine from `setup` (which must install physics), with the contact log registered.
  explicit PhysicsRig(EngineSetup setup = physicsSetup());

  engine::PhysicsModule& physics() { return *engine().module<engine::PhysicsModule>(); }
  std::uint64_t step() { return physics().stepCount(); }

  /// An object with a box collider.
  engine::GameObject& box(const std::string& name, engine::Vec3 position, engine::Vec3 size,
                          engine::GameObject* parent = nullptr);
  /// A static box 40 x 1 x 40 whose top lies at y = 0.
  engine::GameObject& ground();
  /// A static trigger box.
  engine::GameObject& trigger(const std::string& name, engine::Vec3 position, engine::Vec3 size);
  /// Adds a rigid body.
  engine::Rigidbody& body(engine::GameObject& o, bool kinematic = false);
  /// Adds a contact log.
  ContactLog& log(engine::GameObject& o);
};

}  // namespace testcommon
