#pragma once
// Game over on touching traffic, enemies, the ground or deadly objects; also the public entry.

#include "platform/core/engine.h"

namespace levelplay {

class collisiondetectionscript : public engine::Component {
 public:
  void onCollisionEnter(const engine::Collision& collision) override;
  /// Ends the level as a loss 1.0 s later.
  void gameover();
  engine::Routine gameovedely(float seconds);
  static void describe(engine::TypeBuilder<collisiondetectionscript>& t);

 private:
  bool gamveoverchkis = false;
};

}  // namespace levelplay
