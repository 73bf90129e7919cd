#pragma once
// A camera: which view renders (enabled) and in what order (depth). Nothing draws yet.

#include "platform/core/engine.h"
#include "platform/core/enabled_field.h"

namespace engine {

class Camera : public Component {
 public:
  /// Draw order: cameras with a higher depth draw later, over lower ones.
  float depth = 0;
  /// Vertical field of view in degrees.
  float fieldOfView = 60;

  static void describe(TypeBuilder<Camera>& t);

 private:
  EnabledField enabledField_{*this};
};

}  // namespace engine
