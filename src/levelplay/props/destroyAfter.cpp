/*
 * Adds up frame time and destroys its own object once the total reaches a set limit.
 */
#include "levelplay/props/destroyAfter.h"

namespace levelplay {

using engine::Engine;

void destroyAfter::update() {
  timer += Engine::current().time().deltaTime();
  // With the default 5, frames of 0.5 s end it on the tenth update; a limit of 0 ends it on the
  // first.
  if (destroyTime <= timer) gameObject().world().destroy(gameObject());
}

void destroyAfter::describe(engine::TypeBuilder<destroyAfter>& t) {
  t.name("destroyAfter")
      .field("destroyTime", &destroyAfter::destroyTime)
      .state("timer", &destroyAfter::timer);
}

}  // namespace levelplay
