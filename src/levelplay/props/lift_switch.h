#pragma once
// The trigger that offers the lift's call button.

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace levelplay {

/// Shows the lift's call button when the player enters.
class lift_switch : public engine::Component {
 public:
  engine::ObjectRef lift_btn;
  void onTriggerEnter(engine::Collider& other) override;
  static void describe(engine::TypeBuilder<lift_switch>& t);
};

}  // namespace levelplay
