#pragma once
// A picture on the screen: a sprite, tinted by a colour; an override sprite replaces it.

#include <string>

#include "platform/core/engine.h"
#include "platform/core/color.h"

namespace engine {

class Image : public Component {
 public:
  /// Tint, [r, g, b, a] from 0 to 1.
  Color color{1, 1, 1, 1};
  /// Name of the sprite the image shows.
  std::string sprite;
  /// When not empty, the sprite shown in place of `sprite`.
  std::string overrideSprite;

  /// The sprite on show: the override when set, else the sprite.
  const std::string& shownSprite() const {
    return overrideSprite.empty() ? sprite : overrideSprite;
  }

  static void describe(TypeBuilder<Image>& t);
};

}  // namespace engine
