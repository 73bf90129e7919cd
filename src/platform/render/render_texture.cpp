/*
 * Keeps a target's draw counts and its pixels in memory, which are allocated, or fetched from the
 * backend, only when `facePixels` asks for them.
 */
#include "platform/render/render_texture.h"

#include <algorithm>

#include "platform/render/graphics.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height, int depthBits, bool cube)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      depthBits_(depthBits),
      cube_(cube) {}

std::uint64_t RenderTexture::faceRenders(int face) const {
  return face >= 0 && face < faceCount() ? faceRenders_[face] : 0;
}

void RenderTexture::markRendered(int face) {
  if (face < 0 || face >= faceCount()) return;
  ++faceRenders_[face];
  ++renders_;
}

// The faces lie one after another in one vector: with 4 x 4 faces, face 2 is pixels 32 to 47. A
// face of -1 is clamped to 0 here, whereas `markRendered` ignores it.
std::span<Color32> RenderTexture::facePixels(int face) {
  if (pixelsElsewhere_) {
    pixelsElsewhere_ = false;  // first: the fetch writes through this function
    if (Engine::exists()) graphics().backend().fetchPixels(*this);
  }
  const std::size_t faceSize = static_cast<std::size_t>(width_) * height_;
  if (pixels_.empty()) pixels_.assign(faceSize * faceCount(), Color32{});
  face = std::clamp(face, 0, faceCount() - 1);
  return std::span<Color32>(pixels_).subspan(faceSize * face, faceSize);
}

}  // namespace engine
