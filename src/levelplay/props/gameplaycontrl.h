#pragma once
// Lists of the level scene's level objects and vans.

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace levelplay {

/// Holds two lists that nothing reads.
class gameplaycontrl : public engine::Component {
 public:
  std::vector<engine::ObjectRef> levelno;
  std::vector<engine::ObjectRef> vans;
  static void describe(engine::TypeBuilder<gameplaycontrl>& t);
};

}  // namespace levelplay
