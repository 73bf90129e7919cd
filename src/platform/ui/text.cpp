/*
 * Registers the text, its colour and its font size as fields.
 */
#include "platform/ui/text.h"

namespace engine {

void Text::describe(TypeBuilder<Text>& t) {
  t.name("Text")
      .field("text", &Text::text)
      .field("color", &Text::color)
      .field("fontSize", &Text::fontSize);
}

}  // namespace engine
