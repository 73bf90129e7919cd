#pragma once
// A keyboard walker on a character controller: walk, run, crouch and jump with gravity.

#include "platform/core/engine.h"
#include "platform/core/ref.h"
#include "platform/physics/character_controller.h"

namespace sceneeffects {

class FPSWalk : public engine::Component {
 public:
  float speed = 7;
  float runSpeed = 11;
  float jumpSpeed = 8;
  float gravity = 20;
  engine::Ref<engine::CharacterController> controller;
  engine::Vec3 moveDirection{0, 0, 0};
  bool grounded = false;

  void start() override;
  void fixedUpdate() override;
  static void describe(engine::TypeBuilder<FPSWalk>& t);

 private:
  engine::Vec3 axesInWorld() const;
};

}  // namespace sceneeffects
