#pragma once
// A shelter volume: snowfall stops while the player is inside and starts when the player
// leaves.

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace sceneeffects {

class SnowGlobalControl;

class ParticleTrigger : public engine::Component {
 public:
  engine::ObjectRef snowControl;  ///< the object that carries the SnowGlobalControl

  void onTriggerEnter(engine::Collider& other) override;
  void onTriggerExit(engine::Collider& other) override;

  static void describe(engine::TypeBuilder<ParticleTrigger>& t);

 private:
  SnowGlobalControl* control();
  bool warnedNoControl_ = false;
};

}  // namespace sceneeffects
