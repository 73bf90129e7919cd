/*
 * Raises and lowers a gate arm from a flag: trigger stays by the player set it, update asks for
 * the raised angle while it holds, and an exit clears it and sends the arm back to 0.
 */
#include "levelplay/props/gatearmtween.h"

#include "platform/packages/tween/tween.h"
#include "platform/physics/collider.h"
#include "shared/names.h"

namespace levelplay {

void gatearmtween::turnArm(float z) {
  engine::GameObject* arm = model.get();
  if (!arm) return;
  engine::TweenArgs args;
  args.set("z", z)
      .set("delay", 0.1f)
      .set("speed", 3.0f)
      .set("looptype", "none")
      .set("easetype", "easeinlinear")
      .set("islocal", true);
  engine::tween::rotateTo(*arm, args);
}

void gatearmtween::onTriggerStay(engine::Collider& other) {
  if (other.gameObject().compareTag(tags::kPlayer)) Collisionis = true;
}

void gatearmtween::update() {
  if (Collisionis) turnArm(-88);
}

void gatearmtween::onTriggerExit(engine::Collider&) {
  // Cleared before the arm is lowered, since update would otherwise ask for -88 again. A player
  // still inside sets it again at the next stay.
  Collisionis = false;
  turnArm(0);
}

void gatearmtween::describe(engine::TypeBuilder<gatearmtween>& t) {
  t.name("gatearmtween")
      .field("model", &gatearmtween::model)
      .field("Collisionis", &gatearmtween::Collisionis);
}

}  // namespace levelplay
