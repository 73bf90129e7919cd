#pragma once
// A screen element's rectangle in the picture's pixels, turned and scaled as it stands: local
// coordinates (x, y) from its bottom-left corner, 0 to width and 0 to height.

#include <glm/vec4.hpp>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/render/screen_overlay.h"

namespace engine::uidraw {

struct Box {
  Vec2 origin{0, 0};  // the bottom-left corner
  Vec2 across{0, 0};  // bottom-left to bottom-right
  Vec2 upward{0, 0};  // bottom-left to top-left
  float width = 0;    // length of `across`
  float height = 0;   // length of `upward`

  /// A box from its bottom-left, top-left, top-right and bottom-right corners.
  static Box fromCorners(Vec2 bottomLeft, Vec2 topLeft, Vec2 bottomRight);
  /// An upright box.
  static Box upright(float x, float y, float w, float h);
  /// The picture point of local point (x, y).
  Vec2 at(float x, float y) const;
  /// True when the box has no area to draw in.
  bool empty() const { return !(width > 0) || !(height > 0); }
};

/// The quad covering local [x0, x1] x [y0, y1] of `box`, showing the part (u0, v0, u1, v1) of
/// `texture` times `color`.
OverlayQuad boxQuad(const Box& box, float x0, float y0, float x1, float y1, const Color& color,
                    TextureRef texture = {}, const glm::vec4& uv = {0, 0, 1, 1});

}  // namespace engine::uidraw
