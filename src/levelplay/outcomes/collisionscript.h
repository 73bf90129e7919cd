#pragma once
// The trigger-point hazard: deadly contacts count only until the level is won through targets.

#include "platform/core/engine.h"

namespace levelplay {

class collisionscript : public engine::Component {
 public:
  void onTriggerEnter(engine::Collider& other) override;
  engine::Routine gameovedely(float seconds);
  static void describe(engine::TypeBuilder<collisionscript>& t);

 private:
  bool gamveoverchkis = false;
  bool Tscale = false;
};

}  // namespace levelplay
