#pragma once
// Game over on entering a barrel, a barrier or a deadly trigger; clears the gates at once.

#include "platform/core/engine.h"

namespace levelplay {

class barrelgameover : public engine::Component {
 public:
  void onTriggerEnter(engine::Collider& other) override;
  engine::Routine gameovedely(float seconds);
  static void describe(engine::TypeBuilder<barrelgameover>& t);

 private:
  bool gamveoverchkis = false;
};

}  // namespace levelplay
