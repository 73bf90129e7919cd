/*
 * Adds four noise readings to a stored start position. start() must run before update(), which
 * uses the position and the four sources created there.
 */
#include "sceneeffects/motion/CameraShake.h"

namespace sceneeffects {

void CameraShake::start() {
  myTransform = &gameObject();
  initPos = transform().position();
  // Each source takes its speed here, so later changes to bigSpeed or smallSpeed have no effect.
  noiseBigX.emplace(bigSpeed);
  noiseBigY.emplace(bigSpeed);
  noiseSmallX.emplace(smallSpeed);
  noiseSmallY.emplace(smallSpeed);
}

void CameraShake::update() {
  const float bx = noiseBigX->Update();
  const float sx = noiseSmallX->Update();
  const float by = noiseBigY->Update();
  const float sy = noiseSmallY->Update();
  // Offsets are taken from initPos, not from the last position, so they do not add up; the default
  // radii keep each axis nominally within 3.5.
  myTransform->transform().setPosition(initPos + engine::Vec3(bx * bigRadius + sx * smallRadius,
                                                              by * bigRadius + sy * smallRadius,
                                                              0));
}

void CameraShake::describe(engine::TypeBuilder<CameraShake>& t) {
  t.name("CameraShake")
      .field("bigRadius", &CameraShake::bigRadius)
      .field("bigSpeed", &CameraShake::bigSpeed)
      .field("smallRadius", &CameraShake::smallRadius)
      .field("smallSpeed", &CameraShake::smallSpeed)
      .state("myTransform", &CameraShake::myTransform)
      .state("initPos", &CameraShake::initPos);
}

}  // namespace sceneeffects
