/*
 * Reacts to the player entering by hiding the call button and clearing the flag that lift::update
 * reads to choose its stop.
 */
#include "levelplay/props/falsecollider.h"

#include "levelplay/props/lift.h"
#include "platform/physics/collider.h"
#include "shared/names.h"
#include "shared/scene_links.h"

namespace levelplay {

void falsecollider::onTriggerEnter(engine::Collider& other) {
  if (!other.gameObject().compareTag(tags::kPlayer)) return;
  links::setActive(lift_btn, false);
  // The lift is looked up by name at each entry, and the step is skipped if none is found.
  if (lift* l = links::findOn<lift>(names::kLift)) l->a = false;
}

void falsecollider::describe(engine::TypeBuilder<falsecollider>& t) {
  t.name("falsecollider").field("lift_btn", &falsecollider::lift_btn);
}

}  // namespace levelplay
