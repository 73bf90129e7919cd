/*
 * Describes a possibly turned rectangle by a corner and two edge vectors, and maps local pixel
 * positions through them, so quads built from it turn and scale along.
 */
#include "platform/packages/uidraw/box.h"

#include <glm/geometric.hpp>

namespace engine::uidraw {

Box Box::fromCorners(Vec2 bottomLeft, Vec2 topLeft, Vec2 bottomRight) {
  Box b;
  b.origin = bottomLeft;
  b.across = bottomRight - bottomLeft;
  b.upward = topLeft - bottomLeft;
  b.width = glm::length(b.across);
  b.height = glm::length(b.upward);
  return b;
}

Box Box::upright(float x, float y, float w, float h) {
  return fromCorners(Vec2(x, y), Vec2(x, y + h), Vec2(x + w, y));
}

Vec2 Box::at(float x, float y) const {
  // Needs a box that is not empty, as it divides by both lengths. At width 200, x = 50 goes a
  // quarter of the way along `across`.
  return origin + across * (x / width) + upward * (y / height);
}

OverlayQuad boxQuad(const Box& box, float x0, float y0, float x1, float y1, const Color& color,
                    TextureRef texture, const glm::vec4& uv) {
  OverlayQuad q;
  q.corners = {box.at(x0, y0), box.at(x1, y0), box.at(x1, y1), box.at(x0, y1)};
  q.uv = {Vec2(uv.x, uv.y), Vec2(uv.z, uv.y), Vec2(uv.z, uv.w), Vec2(uv.x, uv.w)};
  q.color = color;
  q.texture = texture;
  return q;
}

}  // namespace engine::uidraw
