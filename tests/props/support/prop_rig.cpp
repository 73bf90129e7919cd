/*
 * Supplies the tagged kinematic bodies that prop tests push around, and folds angles into a signed
 * range so that turns can be compared across zero.
 */
#include "props/support/prop_rig.h"

namespace proptest {

Rig::Rig() : PhysicsRig(testcommon::gameSetup()) {}

engine::GameObject& Rig::mover(const std::string& name, const std::string& tag, engine::Vec3 at) {
  engine::GameObject& o = create(name, at);
  o.setTag(tag);
  o.addComponent<engine::BoxCollider>().size = engine::Vec3(0.5f);
  body(o, true).useGravity = false;
  return o;
}

float signedAngle(float degrees) {
  const float d = engine::wrapDegrees(degrees);
  // A wrapped 270 becomes -90, while exactly 180 stays positive.
  return d > 180 ? d - 360 : d;
}

}  // namespace proptest
