/*
 * Drives props that need no trigger, each from its own update: a chaser that follows a target, a
 * spinner and a timed removal. Motion and timing are scaled by the frame time, and the components
 * share no state.
 */
#include "levelplay/props/motion_props.h"

#include <glm/geometric.hpp>

namespace levelplay {

using engine::Engine;

void followEnemy::start() {
  // Looked up once and kept as a Ref, which update tests before each use.
  theAgent = gameObject().getComponent<engine::NavMeshAgent>();
}

void followEnemy::update() {
  engine::GameObject* goal = target.get();
  // A missing target stops both the walking orders and the turning for this frame.
  if (!goal) return;
  const engine::Vec3 to = goal->transform().position();
  if (engine::NavMeshAgent* agent = theAgent.get()) agent->setDestination(to);
  engine::Transform& self = transform();
  // The check below is a negated greater-than, so a NaN length returns as well as a tiny one.
  const engine::Vec3 look = to - self.position();
  // On the target's own position there is no direction to turn to.
  if (!(glm::length(look) > 1e-6f)) return;
  self.setRotation(engine::slerpClamped(self.rotation(), engine::lookRotation(look),
                                        rotateSpeed * Engine::current().time().deltaTime()));
}

void followEnemy::describe(engine::TypeBuilder<followEnemy>& t) {
  t.name("followEnemy")
      .field("target", &followEnemy::target)
      .field("rotateSpeed", &followEnemy::rotateSpeed);
}

void RotateScript::update() {
  // Half a second of frames adds up to 45 degrees, a full turn to 4 seconds.
  transform().rotate(engine::Vec3(0, 0, 90 * Engine::current().time().deltaTime()));
}

void RotateScript::describe(engine::TypeBuilder<RotateScript>& t) {
  t.name("RotateScript");
}

void destroyAfter::update() {
  // Time gathers only while update runs, so this measures updated time and not time since
  // creation.
  timer += Engine::current().time().deltaTime();
  if (destroyTime <= timer) gameObject().world().destroy(gameObject());
}

void destroyAfter::describe(engine::TypeBuilder<destroyAfter>& t) {
  t.name("destroyAfter")
      .field("destroyTime", &destroyAfter::destroyTime)
      .state("timer", &destroyAfter::timer);
}

void gameplaycontrl::describe(engine::TypeBuilder<gameplaycontrl>& t) {
  t.name("gameplaycontrl")
      .field("levelno", &gameplaycontrl::levelno)
      .field("vans", &gameplaycontrl::vans);
}

}  // namespace levelplay
