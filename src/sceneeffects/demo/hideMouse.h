#pragma once
// Hides the mouse cursor when its scene starts.

#include "platform/core/engine.h"

namespace sceneeffects {

class hideMouse : public engine::Component {
 public:
  void start() override;
  static void describe(engine::TypeBuilder<hideMouse>& t);
};

}  // namespace sceneeffects
