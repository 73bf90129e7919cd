/*
 * Moves a platform at constant speed toward one of two stops, chosen each frame by a single flag.
 * The button sets the flag and falsecollider clears it, so a change in mid-travel simply turns the
 * platform round.
 */
#include "levelplay/props/lift.h"

#include <glm/geometric.hpp>

namespace levelplay {

void lift::update() {
  engine::GameObject* platform = lift2.get();
  engine::GameObject* stop = (a ? target : groundtarget).get();
  if (!platform || !stop) return;
  const engine::Vec3 from = platform->transform().position();
  const engine::Vec3 to = stop->transform().position();
  // At the default speed of 0.2, a 0.02 s frame moves it 0.004 units.
  const float step = speed * engine::Engine::current().time().deltaTime();
  const engine::Vec3 delta = to - from;
  const float distance = glm::length(delta);
  // A remainder no longer than one step lands exactly on the stop instead of overshooting. A zero
  // distance must not reach the division, which would yield NaN.
  platform->transform().setPosition(
      distance <= step || distance == 0 ? to : from + delta / distance * step);
}

void lift::lift_button() {
  a = true;
}

void lift::describe(engine::TypeBuilder<lift>& t) {
  t.name("lift")
      .field("lift2", &lift::lift2)
      .field("speed", &lift::speed)
      .field("a", &lift::a)
      .field("target", &lift::target)
      .field("groundtarget", &lift::groundtarget)
      .method("lift_button", &lift::lift_button);
}

}  // namespace levelplay
