#pragma once
// A renderer: whether its object is drawn (enabled), its material and the material's colour.

#include <string>

#include "platform/core/engine.h"
#include "platform/core/color.h"
#include "platform/core/enabled_field.h"

namespace engine {

class Renderer : public Component {
 public:
  /// Name of the material the object is drawn with.
  std::string material;
  /// Main colour of this renderer's own copy of its material.
  Color color{1, 1, 1, 1};

  static void describe(TypeBuilder<Renderer>& t);

 private:
  EnabledField enabledField_{*this};
};

}  // namespace engine
