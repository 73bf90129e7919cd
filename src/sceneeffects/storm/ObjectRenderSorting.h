#pragma once
// Sets the render queue of its object's shared material, or of its direct children's, once when
// it is created.

#include "platform/core/engine.h"

namespace sceneeffects {

class ObjectRenderSorting : public engine::Component {
 public:
  int queue = 3000;
  bool applyToChildren = false;

  void awake() override;
  /// Gives the shared material(s) the render queue `queue`.
  virtual void SetRenderQueue();
  static void describe(engine::TypeBuilder<ObjectRenderSorting>& t);
};

}  // namespace sceneeffects
