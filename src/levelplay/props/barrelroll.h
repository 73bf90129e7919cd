#pragma once
// Sets a barrel rolling when the player comes by.

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace levelplay {

class barrelroll : public engine::Component {
 public:
  engine::ObjectRef barrel;
  void onTriggerEnter(engine::Collider& other) override;
  static void describe(engine::TypeBuilder<barrelroll>& t);
};

}  // namespace levelplay
