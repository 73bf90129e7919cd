#include "levelplay/outcomes/BulletsDamage.h"

namespace levelplay {

void BulletsDamage::onCollisionEnter(const engine::Collision&) {
  // At the end of the frame, so the target still sees this projectile in the same contact.
  gameObject().world().destroy(gameObject());
}

void BulletsDamage::describe(engine::TypeBuilder<BulletsDamage>& t) {
  t.name("BulletsDamage").field("Damage", &BulletsDamage::Damage);
}

}  // namespace levelplay
