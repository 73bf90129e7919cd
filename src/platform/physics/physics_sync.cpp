// Transform sync around each step: colliders and bodies follow their transforms into Bullet
// before it, and dynamic bodies write their poses and velocities back after it.

#include <algorithm>

#include <fmt/format.h>

#include "platform/physics/character_controller.h"
#include "platform/physics/detail/bullet_convert.h"
#include "platform/physics/detail/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace engine {

namespace {
constexpr float kJump = 0.5f;  // a move this long in one step is a teleport, not a slide

// Remembers the transform's stamp when it holds the pose last exchanged with Bullet, so that
// an unchanged stamp later stands for that pose.
void noteStamp(BodyProxy& b, const Transform& t) {
  const bool same = t.position() == b.lastPosition && t.rotation() == b.lastRotation;
  b.seenStamp = same ? t.changeStamp() : 0;
}
}  // namespace

bool PhysicsWorld::chainChanged(const ColliderProxy& p) const {
  const GameObject* o = engine_.world().get(p.object);
  for (ObjectId id : p.chain) {
    if (!o || o->id() != id) return true;
    o = o->transform().parent();
  }
  // Without a body the chain runs to the root; with one it ends at the body's object.
  return !p.body && !p.character && o != nullptr;
}

void PhysicsWorld::syncColliders() {
  World& w = engine_.world();
  anyStirred_ = false;
  for (auto& up : colliders_.items()) {
    ColliderProxy& p = *up;
    // Characters and colliders moved with a kinematic body never sleep.
    if (p.neverSleeps()) anyStirred_ = true;
    const Collider* c = componentAs<Collider>(w, p.id);
    if (!c || !p.built || p.stale) continue;
    const Transform& t = c->transform();
    // The component's own fields change without the transform knowing; the rest only
    // needs a look when the transform's stamp says something moved.
    const bool ownChanged = c->shape() != p.desc || safeCenter(*c) != p.center ||
                            (c->isTrigger && !p.character) != p.trigger;
    const std::uint64_t stamp = t.changeStamp();
    if (!ownChanged && stamp == p.seenStamp) continue;
    if (ownChanged || t.lossyScale() != p.scale || chainChanged(p)) {
      // Rebuilt below, and posed as it is rebuilt.
      p.stale = true;
      structureDirty_ = true;
      continue;
    }
    p.seenStamp = stamp;
    ++poseSyncs_;
    if (p.standalone) {
      const Quat rot = p.character ? Quat(1, 0, 0, 0) : t.rotation();
      const Vec3 pos = t.position() + rot * (p.center * p.scale);
      if (pos == p.lastPosition && rot == p.lastRotation) continue;
      const bool jump = glm::length(pos - p.lastPosition) > kJump;
      p.lastPosition = pos;
      p.lastRotation = rot;
      // Bodies asleep where a static collider was or now is must see it move (turning in
      // place, a sphere keeps its bounds and wakes nothing new).
      btVector3 lo, hi;
      if (!p.hasBody()) {
        p.standalone->getCollisionShape()->getAabb(p.standalone->getWorldTransform(), lo, hi);
        wakeTouching(*p.standalone);
      }
      if (jump) forgetContactPoints(*p.standalone);
      p.standalone->setWorldTransform(toBt(pos, rot));
      world_->updateSingleAabb(p.standalone.get());
      if (!p.hasBody()) wakeTouching(*p.standalone, &lo, &hi);
    } else if (p.member && p.object != p.body->object && p.body->compound) {
      // A collider on a child object: follow its pose relative to the body.
      const Transform& bt = w.get(p.body->object)->transform();
      const Quat inv = glm::conjugate(bt.rotation());
      const Vec3 worldCenter = t.position() + t.rotation() * (p.center * p.scale);
      const btTransform local = toBt(inv * (worldCenter - bt.position()), inv * t.rotation());
      if (local.getOrigin() == p.local.getOrigin() && local.getRotation() == p.local.getRotation())
        continue;
      p.local = local;
      const int index = p.childIndex;
      if (index < 0 || index >= p.body->compound->getNumChildShapes()) {
        p.stale = structureDirty_ = true;  // rebuilt, and posed, below
        continue;
      }
      p.body->compound->updateChildTransform(index, local, true);
      p.body->body->activate();
    }
  }
  ensureStructure();
}

bool PhysicsWorld::untouched(const BodyProxy& b, const Rigidbody& rb, const Transform& t) const {
  // Nothing asked of the body since the last step, its settings as applied, its velocity as
  // Bullet left it and its transform unchanged: there is nothing to hand to Bullet.
  return !rb.pending_ && rb.kinematic_ == b.kinematic && rb.mass.value == b.mass &&
         rb.useGravity == b.useGravity && rb.drag == b.drag && rb.angularDrag == b.angularDrag &&
         sleepingAllowed_ == b.sleepingAllowed && rb.velocity_ == b.lastVelocity &&
         rb.angularVelocity_ == b.lastAngularVelocity && t.changeStamp() == b.seenStamp;
}

void PhysicsWorld::syncBodies(float /*dt*/) {
  World& w = engine_.world();
  for (auto& up : bodies_.items()) {
    BodyProxy& b = *up;
    Rigidbody* found = componentAs<Rigidbody>(w, b.id);
    if (!found || !b.body) continue;
    Rigidbody& rb = *found;
    btRigidBody& body = *b.body;
    Transform& t = rb.gameObject().transform();
    if (untouched(b, rb, t)) {
      if (!b.kinematic) b.preStepVelocity = toVec3(body.getLinearVelocity());
      continue;
    }
    rb.pending_ = false;
    applyBodyParams(b, rb);
    // No move asked for and the stamp unchanged: the transform still holds the pose last
    // exchanged with Bullet.
    const bool unmoved = !rb.movePosition_ && !rb.moveRotation_ && t.changeStamp() == b.seenStamp;
    const Vec3 pos = unmoved ? b.lastPosition : rb.movePosition_.value_or(t.position());
    const Quat rot = unmoved ? b.lastRotation : rb.moveRotation_.value_or(t.rotation());
    if (b.kinematic) {
      // Bullet derives the kinematic velocity from the move.
      if (pos != b.lastPosition || rot != b.lastRotation) {
        if (glm::length(pos - b.lastPosition) > kJump) forgetContactPoints(body);
        body.setWorldTransform(toBt(pos, rot));
        b.lastPosition = pos;
        b.lastRotation = rot;
      }
      if (!unmoved) noteStamp(b, t);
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
    if (!unmoved) noteStamp(b, t);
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

void PhysicsWorld::markRest(BodyProxy& b, bool rested) {
  if (!rested) anyStirred_ = true;
  if (rested == b.restShown) return;
  b.restShown = rested;
  b.body->setUserIndex3(rested ? kRested : kStirred);
}

void PhysicsWorld::writeBack() {
  World& w = engine_.world();
  for (auto& up : bodies_.items()) {
    BodyProxy& b = *up;
    if (!b.body) continue;
    // Asleep before and after the step, and shown as asleep: nothing to write.
    if (!b.kinematic && !b.wasActive && b.sleepingShown && !b.body->isActive()) {
      markRest(b, true);
      continue;
    }
    Rigidbody* found = componentAs<Rigidbody>(w, b.id);
    if (!found) continue;
    Rigidbody& rb = *found;
    btRigidBody& body = *b.body;
    Transform& t = rb.transform();
    if (b.kinematic) {
      if (rb.movePosition_ || rb.moveRotation_) {
        t.setPosition(b.lastPosition);
        t.setRotation(b.lastRotation);
        b.lastPosition = t.position();
        b.lastRotation = t.rotation();
        noteStamp(b, t);
        rb.movePosition_.reset();
        rb.moveRotation_.reset();
      }
      rb.velocity_ = b.lastVelocity = toVec3(body.getLinearVelocity());
      rb.angularVelocity_ = b.lastAngularVelocity = toVec3(body.getAngularVelocity()) * kRadToDeg;
      rb.sleeping_ = b.sleepingShown = false;
      markRest(b, false);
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
        noteStamp(b, t);
      }
      rb.velocity_ = b.lastVelocity = toVec3(body.getLinearVelocity());
      rb.angularVelocity_ = b.lastAngularVelocity = toVec3(body.getAngularVelocity()) * kRadToDeg;
    }
    rb.sleeping_ = b.sleepingShown = !active;
    markRest(b, !active && !b.wasActive);
    b.wasActive = active;
  }
}

}  // namespace engine
