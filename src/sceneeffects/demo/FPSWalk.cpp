/*
 * Walks a character controller from the keyboard in fixed steps. fixedUpdate() builds
 * moveDirection from input only if the last move ended on the ground, then subtracts gravity,
 * moves the body and records for the next step whether it touched below. In the air the horizontal
 * velocity therefore stays as it was at take-off.
 */
#include "sceneeffects/demo/FPSWalk.h"

#include "platform/input/input.h"

namespace sceneeffects {

using engine::Engine;
using engine::Vec3;

void FPSWalk::start() {
  controller = gameObject().getComponent<engine::CharacterController>();
}

Vec3 FPSWalk::axesInWorld() const {
  const engine::Input& in = engine::input();
  return transform().transformDirection(Vec3(in.getAxis("Horizontal"), 0, in.getAxis("Vertical")));
}

void FPSWalk::fixedUpdate() {
  engine::CharacterController* body = controller.get();
  // Without a controller there is nothing to move.
  if (!body) return;
  const engine::Input& in = engine::input();
  const float t = Engine::current().time().fixedDeltaTime();
  if (grounded) {
    moveDirection = axesInWorld() * speed;
    if (in.getKey("space")) {
      moveDirection.y = jumpSpeed;
      body->height = 3;
      speed = 7;
    }
    if (in.getKey("c")) {
      body->height = 1;
      speed = 3;
    }
    // Running needs a body height of 3, so after a crouch has set 1 it waits until space sets 3
    // again.
    if (in.getKey("leftshift") && static_cast<float>(body->height) == 3.0f) {
      speed = 7;
      moveDirection = axesInWorld() * runSpeed;
    }
  }
  // Gravity acts on the ground too: 20 over a 0.02 s step takes 0.4 off y, which presses the body
  // down.
  moveDirection.y -= gravity * t;
  const engine::CollisionFlags flags = body->move(moveDirection * t);
  grounded = engine::hasFlag(flags, engine::CollisionFlags::Below);
}

void FPSWalk::describe(engine::TypeBuilder<FPSWalk>& t) {
  t.name("FPSWalk")
      .field("speed", &FPSWalk::speed)
      .field("runSpeed", &FPSWalk::runSpeed)
      .field("jumpSpeed", &FPSWalk::jumpSpeed)
      .field("gravity", &FPSWalk::gravity)
      .state("controller", &FPSWalk::controller)
      .state("moveDirection", &FPSWalk::moveDirection)
      .state("grounded", &FPSWalk::grounded);
}

}  // namespace sceneeffects
