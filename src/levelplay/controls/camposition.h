#pragma once
// Puts the camera on its target after every frame.

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace levelplay {

/// Puts its object on a target after every frame.
class camposition : public engine::Component {
 public:
  engine::ObjectRef target;
  void lateUpdate() override;
  static void describe(engine::TypeBuilder<camposition>& t);
};

}  // namespace levelplay
