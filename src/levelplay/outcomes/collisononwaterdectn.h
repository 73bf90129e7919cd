#pragma once
// Game over on touching water or the player, with the gates left set.

#include "platform/core/engine.h"

namespace levelplay {

class collisononwaterdectn : public engine::Component {
 public:
  void onCollisionEnter(const engine::Collision& collision) override;
  engine::Routine gameovedely(float seconds);
  static void describe(engine::TypeBuilder<collisononwaterdectn>& t);
};

}  // namespace levelplay
