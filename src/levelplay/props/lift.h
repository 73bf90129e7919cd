#pragma once
// A lift platform between two stops, with a call button and triggers that show and hide it.

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace levelplay {

class lift : public engine::Component {
 public:
  engine::ObjectRef lift2;
  float speed = 0.2f;
  bool a = false;
  engine::ObjectRef target;
  engine::ObjectRef groundtarget;

  void update() override;
  void lift_button();
  static void describe(engine::TypeBuilder<lift>& t);
};

/// Shows the lift's call button when the player enters.
class lift_switch : public engine::Component {
 public:
  engine::ObjectRef lift_btn;
  void onTriggerEnter(engine::Collider& other) override;
  static void describe(engine::TypeBuilder<lift_switch>& t);
};

/// Hides the call button and sends the platform down when the player enters.
class falsecollider : public engine::Component {
 public:
  engine::ObjectRef lift_btn;
  void onTriggerEnter(engine::Collider& other) override;
  static void describe(engine::TypeBuilder<falsecollider>& t);
};

}  // namespace levelplay
