#pragma once
// Triggers that set falling barrels, rocks and a landslide loose when the player comes by.

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace levelplay {

class barrelroll : public engine::Component {
 public:
  engine::ObjectRef barrel;
  void onTriggerEnter(engine::Collider& other) override;
  static void describe(engine::TypeBuilder<barrelroll>& t);
};

class rocksactivater : public engine::Component {
 public:
  engine::ObjectRef fallingrocks;
  void onTriggerEnter(engine::Collider& other) override;
  static void describe(engine::TypeBuilder<rocksactivater>& t);
};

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
