/*
 * Activates the linked barrel when a collider tagged as the player enters the trigger; nothing
 * here deactivates it, so a later entry only repeats the call.
 */
#include "levelplay/props/barrelroll.h"

#include "platform/physics/collider.h"
#include "shared/names.h"
#include "shared/scene_links.h"

namespace levelplay {

void barrelroll::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag(tags::kPlayer)) links::setActive(barrel, true);
}

void barrelroll::describe(engine::TypeBuilder<barrelroll>& t) {
  t.name("barrelroll").field("barrel", &barrelroll::barrel);
}

}  // namespace levelplay
