/*
 * Moves an object in a straight horizontal line toward its destination and keeps it on the ground
 * with a downward ray. Each update clears the velocity, takes one step limited by speed and
 * remaining distance, corrects the height, turns toward the heading and derives the velocity from
 * the real displacement. Arriving does not clear the path, so hasPath stays true.
 */
#include "platform/physics/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"
#include "platform/physics/detail/physics_world.h"

namespace engine {

namespace {
constexpr float kProbeUp = 1.0f;    // highest ground step the agent walks up in one frame
constexpr float kProbeDown = 2.0f;  // deepest it follows down

Vec3 flat(Vec3 v) {
  v.y = 0;
  return v;
}
}  // namespace

void NavMeshAgent::setDestination(Vec3 destination) {
  if (!isFinite(destination)) {
    Engine::current().log().error(gameObject().path() + ": non-finite destination refused");
    return;
  }
  destination_ = destination;
  hasPath_ = true;
}

float NavMeshAgent::remainingDistance() const {
  return hasPath_ ? glm::length(flat(destination_ - transform().position())) : 0.0f;
}

void NavMeshAgent::snapToGround(Vec3& position) const {
  PhysicsWorld* w = currentPhysicsWorld();
  if (!w) return;
  RaycastHit hit;
  const Vec3 origin = position + Vec3(0, kProbeUp, 0);
  // With baseOffset 0.5 the ray is 3.5 long and ends 2 below the ground under the agent; on a miss
  // the height stays as it was. The agent's own object is passed so that its collider is not taken
  // for ground.
  if (w->raycast(origin, Vec3(0, -1, 0), kProbeUp + kProbeDown + baseOffset, hit, ~0u,
                 TriggerQuery::Ignore, gameObject().id()))
    position.y = hit.point.y + baseOffset;
}

void NavMeshAgent::update() {
  velocity_ = Vec3(0);
  const float dt = Engine::current().time().deltaTime();
  // The velocity is already zero here, so a held agent reports no motion; dt must be positive
  // because it divides below.
  if (!hasPath_ || isStopped || !(dt > 0)) return;
  Transform& t = transform();
  const Vec3 from = t.position();
  const Vec3 toGoal = flat(destination_ - from);
  const float distance = glm::length(toGoal);
  const float stopAt = std::max(0.0f, stoppingDistance);
  if (distance <= stopAt || distance < 1e-4f) return;
  const Vec3 heading = toGoal / distance;
  // The cap prevents overshoot: at speed 3.5 and dt 0.02 the step is 0.07, but only 0.05 if that
  // is all that remains.
  Vec3 to = from + heading * std::min(std::max(0.0f, speed) * dt, distance - stopAt);
  snapToGround(to);
  t.setPosition(to);
  // Turn toward the heading at the agent's turn rate.
  const Quat goal = lookRotation(heading);
  const Quat now = t.rotation();
  // A quaternion and its negative are the same rotation, hence the absolute value; the min keeps
  // rounding from pushing acos out of its domain.
  const float cosHalf = std::min(1.0f, std::fabs(glm::dot(now, goal)));
  const float angle = 2.0f * std::acos(cosHalf) * 57.29578f;
  // The fraction is this frame's turn over the whole angle: 120 degrees per second for 0.02 s is
  // 2.4 of 90 degrees, about 0.027.
  if (angle > 1e-3f) t.setRotation(slerpClamped(now, goal, angularSpeed * dt / angle));
  velocity_ = (t.position() - from) / dt;
}

void NavMeshAgent::describe(TypeBuilder<NavMeshAgent>& t) {
  t.name("NavMeshAgent");
  t.field("speed", &NavMeshAgent::speed);
  t.field("angularSpeed", &NavMeshAgent::angularSpeed);
  t.field("stoppingDistance", &NavMeshAgent::stoppingDistance);
  t.field("baseOffset", &NavMeshAgent::baseOffset);
  t.field("isStopped", &NavMeshAgent::isStopped);
  t.state("destination", &NavMeshAgent::destination_);
  t.state("hasPath", &NavMeshAgent::hasPath_);
}

}  // namespace engine
