#pragma once
// The snowfall switch and the snow cover. The cover lives in the main-colour alpha of every
// object tagged "SnowSurfaces"; each physics step moves it, lets the falling-snow emitters
// follow the switch, and publishes the snow state that deformation and footprints read.

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace sceneeffects {

/// SnowGlobalControl's class-wide fields: one copy for the process, kept across scene loads.
struct SnowGlobalControlShared {
  float varAcum = 0;             ///< current cover: the value last computed for a surface
  int snowDir = 0;               ///< +1 snowing, -1 melting, 0 holding
  bool extSnowFall = false;      ///< `snowFall` as the physics step began
  float extTransitionSpeed = 0;  ///< `transitionSpeed` as the physics step began
};

class SnowGlobalControl : public engine::Component {
 public:
  bool snowFall = false;
  float transitionSpeed = 1.0f;
  float offLevel = 1.0f;
  bool melt = false;

  /// The class-wide fields.
  static SnowGlobalControlShared& shared();

  void fixedUpdate() override;
  /// The accumulation step: moves every snow surface's cover and switches the emitters.
  virtual void Acumulate();

  static void describe(engine::TypeBuilder<SnowGlobalControl>& t);
};

}  // namespace sceneeffects
