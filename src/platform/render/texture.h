#pragma once
// A texture: width x height RGBA pixels that code reads and writes; `apply` marks it for upload.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/render/asset.h"
#include "platform/render/color32.h"

namespace engine {

/// A rectangle of whole pixels; x and y are its lower-left corner (origin bottom-left).
struct RectInt {
  int x = 0, y = 0, width = 0, height = 0;
};

class Texture : public Asset {
 public:
  /// A texture of `width` x `height` pixels filled with `fill` (both sizes at least 1).
  Texture(int width, int height, Color32 fill = {}, bool mipmaps = false);

  /// Width in pixels.
  int width() const { return width_; }
  /// Height in pixels.
  int height() const { return height_; }
  /// True when the texture carries mip-maps (made on upload).
  bool mipmaps() const { return mipmaps_; }

  /// The pixel at (x, y), row 0 at the bottom; coordinates outside are clamped to the edge.
  Color getPixel(int x, int y) const;
  /// Writes one pixel; coordinates outside the texture are ignored.
  void setPixel(int x, int y, const Color& c);
  /// Reads a rectangle row by row from the bottom into `out` (at least width x height long);
  /// false, and logged, when the rectangle leaves the texture or `out` is short.
  bool getPixels(const RectInt& r, std::span<Color> out) const;
  /// Writes a rectangle row by row from the bottom; false, and logged, as for getPixels.
  bool setPixels(const RectInt& r, std::span<const Color> colors);
  /// Reads a rectangle of bytes; false, and logged, as for getPixels.
  bool getPixels32(const RectInt& r, std::span<Color32> out) const;
  /// Writes a rectangle of bytes; false, and logged, as for getPixels.
  bool setPixels32(const RectInt& r, std::span<const Color32> colors);
  /// Every pixel, row by row from the bottom.
  std::span<const Color32> pixels32() const { return pixels_; }
  /// Every pixel, writable (call `apply` after changing them).
  std::span<Color32> pixels32() { return pixels_; }

  /// Marks the pixels for upload on the next draw; `updateMipmaps` remakes the mip-maps then.
  void apply(bool updateMipmaps = true);
  /// Counts the applies: the drawing code uploads when it differs from the version it holds.
  std::uint64_t version() const { return version_; }
  /// True when the last apply asked for new mip-maps.
  bool mipmapsPending() const { return mipmapsPending_; }

  /// Copies a rectangle of the current render target (the screen, or the render texture a
  /// camera is drawing into) to (destX, destY) of this texture; false, and logged, when either
  /// rectangle does not fit. The pixels show after `apply`.
  bool readPixels(const RectInt& source, int destX, int destY, bool recalculateMipmaps = true);

 private:
  bool fits(const RectInt& r, std::size_t have, const char* what) const;
  int width_;
  int height_;
  bool mipmaps_;
  bool mipmapsPending_ = false;
  std::uint64_t version_ = 0;
  std::vector<Color32> pixels_;
};

}  // namespace engine
