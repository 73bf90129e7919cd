/*
 * Moves its object onto the target's position in lateUpdate, and leaves the object where it is
 * while the target is null.
 */
#include "levelplay/controls/camposition.h"

namespace levelplay {

void camposition::lateUpdate() {
  engine::GameObject* t = target.get();
  if (!t) return;
  const engine::Vec3 p = t->transform().position();
  transform().setPosition(p);
  transform().lookAt(p);
}

void camposition::describe(engine::TypeBuilder<camposition>& t) {
  t.name("camposition").field("target", &camposition::target);
}

}  // namespace levelplay
