#pragma once
// A screen element's rectangle, in screen pixels with the origin at the bottom-left corner.

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace engine {

/// An axis-aligned rectangle in screen pixels: lower-left corner and size.
struct ScreenRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

/// Places an element inside its parent element's rectangle (the screen when it has none):
/// the pivot point sits at the anchor of the parent plus the anchored position.
class RectTransform : public Component {
 public:
  /// Point of the parent rectangle the element hangs from, 0 to 1 on each axis.
  Vec2 anchor{0.5f, 0.5f};
  /// Offset of the pivot from the anchor, in pixels.
  Vec2 anchoredPosition{0, 0};
  /// Width and height in pixels.
  Vec2 size{100, 100};
  /// Point of the element that is placed, 0 to 1 on each axis (0.5, 0.5 is its centre).
  Vec2 pivot{0.5f, 0.5f};

  /// Screen position of the pivot, in pixels.
  Vec2 position() const;
  /// Moves the element so that its pivot lands on a screen point.
  void setPosition(const Vec2& screenPoint);
  /// The rectangle before rotation and scale.
  ScreenRect rect() const;
  /// The four corners with the object's rotation and scale applied about the pivot:
  /// bottom-left, top-left, top-right, bottom-right, in screen pixels.
  void worldCorners(Vec3 (&out)[4]) const;

  static void describe(TypeBuilder<RectTransform>& t);
};

/// Screen point of a screen element's world point; screen elements live in pixel space.
inline Vec2 worldToScreenPoint(const Vec3& worldPoint) {
  return {worldPoint.x, worldPoint.y};
}

}  // namespace engine
