#pragma once
// Destroys its object once a time has passed.

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace levelplay {

class destroyAfter : public engine::Component {
 public:
  float destroyTime = 5;
  void update() override;
  static void describe(engine::TypeBuilder<destroyAfter>& t);

 private:
  float timer = 0;
};

}  // namespace levelplay
