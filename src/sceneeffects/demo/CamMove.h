#pragma once
// Sways a root object: its yaw and its height follow sine waves around their start values.

#include "platform/core/engine.h"
#include "platform/core/ref.h"

namespace sceneeffects {

class CamMove : public engine::Component {
 public:
  engine::ObjectRef mRoot;
  float mRotSinAmp = 0;
  float mRotSinSpeed = 0;
  float mPosSinAmp = 0;
  float mPosSinSpeed = 0;
  float mRotSinTime = 0;
  float mPosSinTime = 0;
  float mRotYDefault = 0;
  float mPosYDefault = 0;

  void start() override;
  void lateUpdate() override;
  /// Remembers the root's yaw and height, the centres of the sway.
  virtual void SetDefaults(engine::GameObject& root);
  static void describe(engine::TypeBuilder<CamMove>& t);
};

}  // namespace sceneeffects
