#pragma once
// The trigger that withdraws the lift's call button and sends the platform down.

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace levelplay {

/// Hides the call button and sends the platform down when the player enters.
class falsecollider : public engine::Component {
 public:
  engine::ObjectRef lift_btn;
  void onTriggerEnter(engine::Collider& other) override;
  static void describe(engine::TypeBuilder<falsecollider>& t);
};

}  // namespace levelplay
