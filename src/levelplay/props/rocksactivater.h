#pragma once
// Lets the rocks fall when the player comes by.

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace levelplay {

class rocksactivater : public engine::Component {
 public:
  engine::ObjectRef fallingrocks;
  void onTriggerEnter(engine::Collider& other) override;
  static void describe(engine::TypeBuilder<rocksactivater>& t);
};

}  // namespace levelplay
