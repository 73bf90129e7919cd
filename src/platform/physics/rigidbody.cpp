/*
 * Collects what game code asks of a body between steps and keeps it in the component's own fields;
 * the Bullet body is not touched here. Forces, torques and angular impulses add up in
 * accumulators, while the other modes change the stored velocities at once. The physics world, a
 * friend class, has access to both. Enabling and disabling the component registers it with that
 * world and takes it out.
 */
#include "platform/physics/rigidbody.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"
#include "platform/physics/detail/physics_world.h"

namespace engine {

namespace {
// Falls back to 1 for a zero, negative or non-finite mass, so the division for impulses stays
// finite.
float massOf(const PositiveFloat& m) {
  return m.value > 0 && std::isfinite(m.value) ? m.value : 1.0f;
}
}  // namespace

bool Rigidbody::finiteOrLog(const Vec3& v, const char* what) const {
  if (isFinite(v)) return true;
  Engine::current().log().error(
      fmt::format("{}: non-finite {} refused", gameObject().path(), what));
  return false;
}

void Rigidbody::setVelocity(Vec3 v) {
  if (finiteOrLog(v, "velocity")) velocity_ = v;
}

void Rigidbody::setAngularVelocity(Vec3 degreesPerSecond) {
  if (finiteOrLog(degreesPerSecond, "angular velocity")) angularVelocity_ = degreesPerSecond;
}

void Rigidbody::addForce(Vec3 force, ForceMode mode) {
  if (kinematic_ || !finiteOrLog(force, "force")) return;
  pending_ = true;
  switch (mode) {
    case ForceMode::Force:
      force_ += force;
      break;
    case ForceMode::Acceleration:
      // Scaled by mass to cancel it out later: 4 m/s² on a mass of 2 is stored as 8 N.
      force_ += force * massOf(mass);
      break;
    case ForceMode::Impulse:
      // Shows in velocity() right away: an impulse of 10 on a mass of 2 adds 5 m/s.
      velocity_ += force / massOf(mass);
      break;
    case ForceMode::VelocityChange:
      velocity_ += force;
      break;
  }
}

void Rigidbody::addRelativeForce(Vec3 force, ForceMode mode) {
  // The rotation is read now, so turning the body before the step does not turn a force already
  // added.
  addForce(transform().rotation() * force, mode);
}

void Rigidbody::addTorque(Vec3 torque, ForceMode mode) {
  if (kinematic_ || !finiteOrLog(torque, "torque")) return;
  pending_ = true;
  switch (mode) {
    case ForceMode::Force:
      torque_ += torque;
      break;
    case ForceMode::Acceleration:  // degrees per second squared, over one step
      angularVelocity_ += torque * Time::kFixedDelta;
      break;
    case ForceMode::Impulse:
      // Kept apart from the velocity because turning it into one needs the inertia, which this
      // component does not hold.
      angularImpulse_ += torque;
      break;
    case ForceMode::VelocityChange:  // degrees per second
      angularVelocity_ += torque;
      break;
  }
}

void Rigidbody::addRelativeTorque(Vec3 torque, ForceMode mode) {
  addTorque(transform().rotation() * torque, mode);
}

void Rigidbody::movePosition(Vec3 position) {
  if (!finiteOrLog(position, "position")) return;
  // Replaces an earlier request instead of adding to it; the last call before the step wins.
  movePosition_ = position;
  pending_ = true;
}

void Rigidbody::moveRotation(Quat rotation) {
  // A quaternion of almost no length holds no usable rotation, so it is refused along with
  // non-finite ones.
  if (!(std::isfinite(rotation.x) && std::isfinite(rotation.y) && std::isfinite(rotation.z) &&
        std::isfinite(rotation.w)) ||
      glm::length(rotation) < 1e-6f) {
    Engine::current().log().error(fmt::format("{}: bad rotation refused", gameObject().path()));
    return;
  }
  moveRotation_ = glm::normalize(rotation);
  pending_ = true;
}

void Rigidbody::onEnable() {
  // Without an engine or a physics module the pointer is null and nothing is registered.
  if (PhysicsWorld* w = currentPhysicsWorld()) w->add(*this);
}

void Rigidbody::onDisable() {
  if (PhysicsWorld* w = currentPhysicsWorld()) w->remove(*this);
}

void Rigidbody::describe(TypeBuilder<Rigidbody>& t) {
  // Two bodies would both move the one transform; Bullet would pair them with each other.
  t.name("Rigidbody").onePerObject();
  t.field("mass", &Rigidbody::mass);
  t.field("drag", &Rigidbody::drag);
  t.field("angularDrag", &Rigidbody::angularDrag);
  t.field("useGravity", &Rigidbody::useGravity);
  t.field("isKinematic", &Rigidbody::kinematic_);
  t.state("velocity", &Rigidbody::velocity_);
  t.state("angularVelocity", &Rigidbody::angularVelocity_);
  t.state("isSleeping", &Rigidbody::sleeping_);
}

}  // namespace engine
