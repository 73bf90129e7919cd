#pragma once
// A mouse orbit camera: the mouse turns it around a target, the wheel zooms.

#include "platform/core/engine.h"
#include "platform/core/ref.h"

namespace sceneeffects {

class PlanetMouseOrbit : public engine::Component {
 public:
  engine::ObjectRef target;
  float distance = 10;
  float xSpeed = 250;
  float ySpeed = 120;
  int yMinLimit = -20;
  int yMaxLimit = 80;
  int zoomRate = 25;
  float x = 0;
  float y = 0;

  void start() override;
  void update() override;
  /// `angle` brought within one turn either way, then clamped to [min, max]: below `min` gives
  /// `min`, else above `max` gives `max` (so a `min` above `max` is still well defined).
  static float ClampAngle(float angle, float min, float max);
  static void describe(engine::TypeBuilder<PlanetMouseOrbit>& t);
};

}  // namespace sceneeffects
