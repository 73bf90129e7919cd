#pragma once
// A text element on the screen.

#include <string>

#include "platform/core/color.h"
#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace engine {

class Text : public Component {
 public:
  /// What the element shows; a line break starts a new line.
  std::string text;
  /// Colour of the letters, [r, g, b, a] from 0 to 1.
  Color color{0.196f, 0.196f, 0.196f, 1};
  /// Height of a line in screen pixels; 0 fits the text inside its rectangle.
  float fontSize = 0;

  static void describe(TypeBuilder<Text>& t);
};

}  // namespace engine
