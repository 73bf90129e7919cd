#pragma once
// A projectile: the damage it does to a target, and its removal on any collision.

#include "platform/core/engine.h"

namespace levelplay {

class BulletsDamage : public engine::Component {
 public:
  int Damage = 34;
  void onCollisionEnter(const engine::Collision& collision) override;
  static void describe(engine::TypeBuilder<BulletsDamage>& t);
};

}  // namespace levelplay
