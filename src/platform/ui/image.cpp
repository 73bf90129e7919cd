/*
 * Registers the image's tint and its two sprite names as fields.
 */
#include "platform/ui/image.h"

namespace engine {

void Image::describe(TypeBuilder<Image>& t) {
  t.name("Image")
      .field("color", &Image::color)
      .field("sprite", &Image::sprite)
      .field("overrideSprite", &Image::overrideSprite);
}

}  // namespace engine
