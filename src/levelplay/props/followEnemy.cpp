/*
 * Steers a navigation agent to a target's current position and turns the object toward it, a
 * fraction of the way per frame. Without a target it does nothing.
 */
#include "levelplay/props/followEnemy.h"

#include <glm/geometric.hpp>

namespace levelplay {

using engine::Engine;

void followEnemy::start() {
  theAgent = gameObject().getComponent<engine::NavMeshAgent>();
}

void followEnemy::update() {
  engine::GameObject* goal = target.get();
  if (!goal) return;
  const engine::Vec3 to = goal->transform().position();
  // The goal is set again each frame because the target may move; with no agent the object still
  // turns.
  if (engine::NavMeshAgent* agent = theAgent.get()) agent->setDestination(to);
  engine::Transform& self = transform();
  const engine::Vec3 look = to - self.position();
  // On the target's own position there is no direction to turn to.
  if (!(glm::length(look) > 1e-6f)) return;
  // The factor is a share of the remaining turn, so the motion eases out: a rotateSpeed of 2 and a
  // 0.02 s frame cover 4 percent. The default 0 leaves the rotation alone.
  self.setRotation(engine::slerpClamped(self.rotation(), engine::lookRotation(look),
                                        rotateSpeed * Engine::current().time().deltaTime()));
}

void followEnemy::describe(engine::TypeBuilder<followEnemy>& t) {
  t.name("followEnemy")
      .field("target", &followEnemy::target)
      .field("rotateSpeed", &followEnemy::rotateSpeed);
}

}  // namespace levelplay
