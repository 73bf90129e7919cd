/*
 * Builds test scenes with physics and records the contact events that their objects receive. Each
 * callback of the log goes through note, which turns it into a plain record that count and
 * countInStep search later. The rig wraps the given setup so that the log's type is registered
 * whenever an engine is built, including after a restart.
 */
#include "common/physics_rig.h"

#include "platform/core/field_traits.h"
#include "platform/physics/install.h"

namespace testcommon {

using engine::Vec3;

// An empty `other` matches events with any object.
int ContactLog::count(const std::string& kind, const std::string& other) const {
  int n = 0;
  for (const Heard& h : heard)
    if (h.kind == kind && (other.empty() || h.other == other)) ++n;
  return n;
}

int ContactLog::countInStep(const std::string& kind, std::uint64_t step) const {
  int n = 0;
  for (const Heard& h : heard)
    if (h.kind == kind && h.step == step) ++n;
  return n;
}

void ContactLog::onCollisionEnter(const engine::Collision& c) {
  note("collisionEnter", *c.collider, &c);
}

void ContactLog::onCollisionExit(const engine::Collision& c) {
  note("collisionExit", *c.collider, &c);
}

// Trigger events come without a Collision, so their speed, contact count and normal stay zero.
void ContactLog::note(const char* kind, engine::Collider& other, const engine::Collision* c) {
  Heard h;
  h.kind = kind;
  h.other = other.gameObject().name();
  h.tag = other.gameObject().tag();
  h.step = engine::physics().stepCount();
  if (c) {
    h.relativeSpeed = glm::length(c->relativeVelocity);
    h.contacts = c->contacts.size();
    if (!c->contacts.empty()) h.normal = c->contacts.front().normal;
  }
  heard.push_back(h);
  // The record is stored first, so a count made inside onEvent includes it. The reference points
  // into `heard` and dangles if the handler adds to that vector.
  if (onEvent) onEvent(*this, heard.back(), other);
}

void ContactLog::describe(engine::TypeBuilder<ContactLog>& t) {
  t.name("ContactLog");
}

EngineSetup physicsSetup() {
  return {.install = engine::installPhysics};
}

namespace {
EngineSetup withContactLog(EngineSetup setup) {
  // The earlier installer is moved into the lambda before the member is replaced, and may be
  // empty.
  setup.install = [install = std::move(setup.install)](engine::Engine& e) {
    if (install) install(e);
    e.types().add<ContactLog>();
  };
  return setup;
}
}  // namespace

PhysicsRig::PhysicsRig(EngineSetup setup) : TestEngine(withContactLog(std::move(setup))) {}

engine::GameObject& PhysicsRig::box(const std::string& name, Vec3 position, Vec3 size,
                                    engine::GameObject* parent) {
  engine::GameObject& o = create(name, position, parent);
  o.addComponent<engine::BoxCollider>().size = size;
  return o;
}

engine::GameObject& PhysicsRig::ground() {
  // The centre at -0.5 plus half the height of 1 puts the top at y = 0.
  engine::GameObject& g = box("ground", Vec3(0, -0.5f, 0), Vec3(40, 1, 40));
  g.setTag("ground");
  return g;
}

engine::GameObject& PhysicsRig::trigger(const std::string& name, Vec3 position, Vec3 size) {
  engine::GameObject& o = box(name, position, size);
  o.getComponent<engine::BoxCollider>()->isTrigger = true;
  return o;
}

engine::Rigidbody& PhysicsRig::body(engine::GameObject& o, bool kinematic) {
  auto& rb = o.addComponent<engine::Rigidbody>();
  rb.setKinematic(kinematic);
  return rb;
}

ContactLog& PhysicsRig::log(engine::GameObject& o) {
  return o.addComponent<ContactLog>();
}

}  // namespace testcommon
