/*
 * Swings a root object's yaw and height on two independent sine waves. start() picks the root, its
 * own object if none was set, and stores the two centres through SetDefaults(); lateUpdate() then
 * advances a phase for each wave. The other angles and coordinates are read back unchanged, so
 * other code may drive those, while yaw and height are overwritten.
 */
#include "sceneeffects/demo/CamMove.h"

#include <cmath>

namespace sceneeffects {

using engine::Engine;

void CamMove::start() {
  if (!mRoot) mRoot = &gameObject();
  SetDefaults(*mRoot);
}

void CamMove::SetDefaults(engine::GameObject& root) {
  mRotYDefault = root.transform().eulerAngles().y;
  mPosYDefault = root.transform().position().y;
}

void CamMove::lateUpdate() {
  engine::GameObject* root = mRoot.get();
  // A root destroyed since start leaves nothing to sway.
  if (!root) return;
  const float dt = Engine::current().time().deltaTime();
  engine::Transform& t = root->transform();
  // The phase is summed instead of computed from the clock, so a changed speed causes no jump. It
  // is in radians: speed 2 over 0.5 s adds 1.
  mRotSinTime += mRotSinSpeed * dt;
  engine::Vec3 angles = t.eulerAngles();
  angles.y = mRotYDefault + std::sin(mRotSinTime) * mRotSinAmp;
  t.setEulerAngles(angles);
  mPosSinTime += mPosSinSpeed * dt;
  engine::Vec3 position = t.position();
  position.y = mPosYDefault + std::sin(mPosSinTime) * mPosSinAmp;
  t.setPosition(position);
}

void CamMove::describe(engine::TypeBuilder<CamMove>& t) {
  t.name("CamMove")
      .field("mRoot", &CamMove::mRoot)
      .field("mRotSinAmp", &CamMove::mRotSinAmp)
      .field("mRotSinSpeed", &CamMove::mRotSinSpeed)
      .field("mPosSinAmp", &CamMove::mPosSinAmp)
      .field("mPosSinSpeed", &CamMove::mPosSinSpeed)
      .state("mRotSinTime", &CamMove::mRotSinTime)
      .state("mPosSinTime", &CamMove::mPosSinTime)
      .state("mRotYDefault", &CamMove::mRotYDefault)
      .state("mPosYDefault", &CamMove::mPosYDefault);
}

}  // namespace sceneeffects
