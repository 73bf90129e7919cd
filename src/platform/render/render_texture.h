#pragma once
// A render texture: what a camera draws into, flat or as the six faces of a cube map.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/asset.h"
#include "platform/render/color32.h"

namespace engine {

/// Cube faces in the order +X, -X, +Y, -Y, +Z, -Z; bit i of a face mask stands for face i.
enum class CubeFace { PositiveX, NegativeX, PositiveY, NegativeY, PositiveZ, NegativeZ };
/// A face mask naming all six faces.
inline constexpr int kAllCubeFaces = 63;
/// The largest edge, in pixels, of a texture or a render texture (each face of a cube map).
inline constexpr int kMaxTextureSize = 16384;

class RenderTexture : public Asset {
 public:
  /// A flat target of `width` x `height` pixels with a depth buffer of `depthBits` (0, 16, 24 or
  /// 32); a cube map when `cube` (then width and height are each face's edge).
  RenderTexture(int width, int height, int depthBits, bool cube = false);

  /// Width in pixels (of each face for a cube map).
  int width() const { return width_; }
  /// Height in pixels (of each face for a cube map).
  int height() const { return height_; }
  /// Bits of the depth buffer (0: none).
  int depthBits() const { return depthBits_; }
  /// True for a cube map.
  bool isCubemap() const { return cube_; }
  /// Number of faces: 6 for a cube map, else 1.
  int faceCount() const { return cube_ ? 6 : 1; }
  /// Marked as a power-of-two texture (a hint for drawing; sizes are not changed).
  bool isPowerOfTwo() const { return powerOfTwo_; }
  /// Sets the power-of-two hint.
  void setPowerOfTwo(bool p) { powerOfTwo_ = p; }

  /// Times a camera drew into face `face` (0 for a flat target).
  std::uint64_t faceRenders(int face) const;
  /// Times a camera drew into any face.
  std::uint64_t renders() const { return renders_; }
  /// Counts a draw into `face`; the drawing code calls it.
  void markRendered(int face);

  /// The pixels of one face, row by row from the bottom, as the drawing code left them (made on
  /// first use, transparent black). Pixels drawn on the GPU are copied here on the first call
  /// after the draw.
  std::span<Color32> facePixels(int face);
  /// True once a face's pixels exist (in memory or on the GPU).
  bool hasPixels() const { return !pixels_.empty() || pixelsElsewhere_; }
  /// The drawing code holds newer pixels than those in memory: the next `facePixels` asks the
  /// render module's backend for them.
  void markPixelsElsewhere() { pixelsElsewhere_ = true; }

 private:
  int width_;
  int height_;
  int depthBits_;
  bool cube_;
  bool powerOfTwo_ = false;
  bool pixelsElsewhere_ = false;
  std::uint64_t renders_ = 0;
  std::array<std::uint64_t, 6> faceRenders_{};
  std::vector<Color32> pixels_;
};

}  // namespace engine
