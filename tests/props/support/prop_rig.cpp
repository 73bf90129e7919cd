#include "props/support/prop_rig.h"

#include "game_types.h"
#include "platform/physics/physics.h"

namespace proptest {

Rig::Rig() {
  setupGame(e);
}

engine::GameObject& Rig::object(const std::string& name, engine::Vec3 at,
                                engine::GameObject* parent) {
  engine::GameObject& o = e.world().createObject(name, parent);
  o.transform().setPosition(at);
  return o;
}

engine::GameObject& Rig::trigger(const std::string& name, engine::Vec3 at, engine::Vec3 size) {
  engine::GameObject& o = object(name, at);
  auto& box = o.addComponent<engine::BoxCollider>();
  box.size = size;
  box.isTrigger = true;
  return o;
}

engine::GameObject& Rig::mover(const std::string& name, const std::string& tag, engine::Vec3 at) {
  engine::GameObject& o = object(name, at);
  o.setTag(tag);
  o.addComponent<engine::BoxCollider>().size = engine::Vec3(0.5f);
  auto& body = o.addComponent<engine::Rigidbody>();
  body.setKinematic(true);
  body.useGravity = false;
  return o;
}

void Rig::steps(int n) {
  for (int i = 0; i < n; ++i) e.frame(engine::Time::kFixedDelta);
}

float signedAngle(float degrees) {
  const float d = engine::wrapDegrees(degrees);
  return d > 180 ? d - 360 : d;
}

}  // namespace proptest
