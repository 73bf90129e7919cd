#pragma once
// Lets its object drift around its start point in the world X-Y plane: a slow wide sway and a
// fast small tremble, each from two noise sources.

#include <optional>

#include "platform/core/engine.h"
#include "platform/core/ref.h"
#include "sceneeffects/motion/Noise.h"

namespace sceneeffects {

class CameraShake : public engine::Component {
 public:
  float bigRadius = 3;
  float bigSpeed = 0.5f;
  float smallRadius = 0.5f;
  float smallSpeed = 2;
  engine::ObjectRef myTransform;
  engine::Vec3 initPos{0, 0, 0};
  std::optional<Noise> noiseBigX, noiseBigY, noiseSmallX, noiseSmallY;

  void start() override;
  void update() override;
  static void describe(engine::TypeBuilder<CameraShake>& t);
};

}  // namespace sceneeffects
