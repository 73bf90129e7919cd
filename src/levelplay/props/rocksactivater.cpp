/*
 * Activates the linked rocks when a collider tagged as the player enters; other colliders are
 * ignored, and nothing here hides the rocks again.
 */
#include "levelplay/props/rocksactivater.h"

#include "platform/physics/collider.h"
#include "shared/names.h"
#include "shared/scene_links.h"

namespace levelplay {

void rocksactivater::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag(tags::kPlayer)) links::setActive(fallingrocks, true);
}

void rocksactivater::describe(engine::TypeBuilder<rocksactivater>& t) {
  t.name("rocksactivater").field("fallingrocks", &rocksactivater::fallingrocks);
}

}  // namespace levelplay
