#pragma once
// The cloud density and darkness sliders; their values are class-wide, kept across scene loads.

#include "platform/core/engine.h"

namespace sceneeffects {

class transparency : public engine::Component {
 public:
  /// One copy for the whole process.
  struct ClassFields {
    float density = 1.0f;
    float darkness = 0;
  };
  /// The class-wide fields.
  static ClassFields& shared() { return engine::classFieldsOf<ClassFields>(); }

  void onGUI() override;
  static void describe(engine::TypeBuilder<transparency>& t);
};

}  // namespace sceneeffects
