#pragma once
// What is drawn over the screen after its cameras (the UI): flat quads in screen pixels, origin
// bottom-left, drawn in the order given with alpha blending. Painters fill it each time the
// screen is drawn (a shot, a window's frame).

#include <array>
#include <functional>
#include <span>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/render/asset_ref.h"

namespace engine {

/// One quad: corners counter-clockwise from the bottom-left one, each with its texture
/// coordinate; the colour multiplies the texture's pixels (no texture: plain colour).
struct OverlayQuad {
  std::array<Vec2, 4> corners;
  std::array<Vec2, 4> uv;
  Color color{1, 1, 1, 1};
  TextureRef texture;
};

class ScreenOverlay {
 public:
  /// Width of the screen being drawn, in pixels.
  int width() const { return width_; }
  /// Height of the screen being drawn, in pixels.
  int height() const { return height_; }

  /// An upright rectangle from (x, y) (its bottom-left corner) of `w` x `h` pixels, in `color`
  /// times the part (u0, v0, u1, v1) of `texture`.
  void rect(float x, float y, float w, float h, const Color& color, TextureRef texture = {},
            const glm::vec4& uv = {0, 0, 1, 1});
  /// Any quad (rotated images, the steering wheel).
  void quad(const OverlayQuad& q) { quads_.push_back(q); }
  /// The quads so far, in drawing order.
  std::span<const OverlayQuad> quads() const { return quads_; }

  /// Starts a new screen of `width` x `height` (the render module calls it).
  void begin(int width, int height);

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<OverlayQuad> quads_;  // kept between screens: no allocation once grown
};

/// Fills the overlay each time the screen is drawn, after the cameras.
using OverlayPainter = std::function<void(ScreenOverlay&)>;

}  // namespace engine
