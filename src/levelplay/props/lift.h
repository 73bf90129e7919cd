#pragma once
// A lift platform that its call button sends from the ground stop to the upper one.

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

}  // namespace levelplay
