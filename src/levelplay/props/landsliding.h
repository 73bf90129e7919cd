#pragma once
// The landslide: shown while the player stays, shaking the car's camera.

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace levelplay {

/// Shows the landslide while the player stays and shakes the car's camera for every stay.
class landsliding : public engine::Component {
 public:
  engine::ObjectRef landslidingrocks;
  engine::ObjectRef shakecam;
  engine::Vec3 OriginalPos{0, 0, 0};
  float ShakeIntensity = 1;
  void onTriggerStay(engine::Collider& other) override;
  static void describe(engine::TypeBuilder<landsliding>& t);
};

}  // namespace levelplay
