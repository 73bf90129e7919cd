/*
 * Collects one screen's quads: `begin` sets the size and drops the previous quads, then `rect`
 * appends in drawing order.
 */
#include "platform/render/screen_overlay.h"

namespace engine {

void ScreenOverlay::rect(float x, float y, float w, float h, const Color& color, TextureRef texture,
                         const glm::vec4& uv) {
  OverlayQuad q;
  q.corners = {Vec2(x, y), Vec2(x + w, y), Vec2(x + w, y + h), Vec2(x, y + h)};
  // Same corner order as above: by default the top-right corner gets (1, 1).
  q.uv = {Vec2(uv.x, uv.y), Vec2(uv.z, uv.y), Vec2(uv.z, uv.w), Vec2(uv.x, uv.w)};
  q.color = color;
  q.texture = texture;
  quads_.push_back(q);
}

void ScreenOverlay::begin(int width, int height) {
  width_ = width;
  height_ = height;
  quads_.clear();
}

}  // namespace engine
