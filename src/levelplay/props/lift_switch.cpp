/*
 * Activates the linked button object when the player enters; falsecollider does the reverse
 * through a link of its own.
 */
#include "levelplay/props/lift_switch.h"

#include "platform/physics/collider.h"
#include "shared/names.h"
#include "shared/scene_links.h"

namespace levelplay {

void lift_switch::onTriggerEnter(engine::Collider& other) {
  if (other.gameObject().compareTag(tags::kPlayer)) links::setActive(lift_btn, true);
}

void lift_switch::describe(engine::TypeBuilder<lift_switch>& t) {
  t.name("lift_switch").field("lift_btn", &lift_switch::lift_btn);
}

}  // namespace levelplay
