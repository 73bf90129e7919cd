#pragma once
// The bike screen's marker component.

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace levelplay {

/// The bike screen's component: it holds nothing and does nothing.
class bikeui : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<bikeui>& t);
};

}  // namespace levelplay
