#pragma once
// A spinner about the local z axis.

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace levelplay {

/// Turns its object about its local z axis at 90 degrees per second.
class RotateScript : public engine::Component {
 public:
  void update() override;
  static void describe(engine::TypeBuilder<RotateScript>& t);
};

}  // namespace levelplay
