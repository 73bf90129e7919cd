#pragma once
// A text element on the screen.

#include <string>

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace engine {

class Text : public Component {
 public:
  /// What the element shows.
  std::string text;

  static void describe(TypeBuilder<Text>& t);
};

}  // namespace engine
