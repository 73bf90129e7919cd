/*
 * Holds the pixels as one array, row after row from the bottom, and converts between float colours
 * and bytes at its edges. The rectangle calls pass through `fits` first, because the index
 * arithmetic after it has no checks of its own. Writing changes memory only; `apply` then raises
 * the version that tells the drawing code to upload.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <cstring>

#include <fmt/format.h>

#include "platform/core/engine.h"
#include "platform/render/graphics.h"

namespace engine {

// The array is sized from the clamped members, not the parameters, which works because the class
// declares `width_` and `height_` before `pixels_`.
Texture::Texture(int width, int height, Color32 fill, bool mipmaps)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      mipmaps_(mipmaps),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

Color Texture::getPixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  // In a texture 4 pixels wide, (1, 2) is index 2 * 4 + 1 = 9.
  return toColor(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

void Texture::setPixel(int x, int y, const Color& c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = toColor32(c);
}

bool Texture::fits(const RectInt& r, std::size_t have, const char* what) const {
  // Compares by subtraction because `r.x + r.width` could overflow an int. In a texture 4 wide, x
  // = 2 with width 3 fails, as 2 is more than 4 - 3.
  const bool inside = r.width >= 0 && r.height >= 0 && r.x >= 0 && r.y >= 0 &&
                      r.x <= width_ - r.width && r.y <= height_ - r.height;
  // A negative side counts as 0, since as a size_t it would become a huge number; `inside` is
  // already false then.
  const std::size_t need = static_cast<std::size_t>(std::max(0, r.width)) * std::max(0, r.height);
  if (inside && have >= need) return true;
  Engine::current().log().error(
      inside ? fmt::format("texture \"{}\": {}: {} pixels given for a {} x {} rectangle", name(),
                           what, have, r.width, r.height)
             : fmt::format("texture \"{}\": {}: rectangle ({}, {}, {} x {}) is outside its {} x {}",
                           name(), what, r.x, r.y, r.width, r.height, width_, height_));
  return false;
}

bool Texture::getPixels(const RectInt& r, std::span<Color> out) const {
  if (!fits(r, out.size(), "getPixels")) return false;
  std::size_t k = 0;
  for (int y = r.y; y < r.y + r.height; ++y) {
    // `row` moves a full texture width per line, while `k` runs through the caller's buffer
    // without gaps.
    const Color32* row = &pixels_[static_cast<std::size_t>(y) * width_ + r.x];
    for (int x = 0; x < r.width; ++x) out[k++] = toColor(row[x]);
  }
  return true;
}

bool Texture::setPixels(const RectInt& r, std::span<const Color> colors) {
  if (!fits(r, colors.size(), "setPixels")) return false;
  std::size_t k = 0;
  for (int y = r.y; y < r.y + r.height; ++y) {
    Color32* row = &pixels_[static_cast<std::size_t>(y) * width_ + r.x];
    for (int x = 0; x < r.width; ++x) row[x] = toColor32(colors[k++]);
  }
  return true;
}

bool Texture::getPixels32(const RectInt& r, std::span<Color32> out) const {
  if (!fits(r, out.size(), "getPixels32")) return false;
  const std::size_t rowBytes = static_cast<std::size_t>(r.width) * sizeof(Color32);
  // Rows are adjacent in `out` but a texture width apart in `pixels_`, so each is copied
  // separately. For a rectangle 2 wide at (1, 1) of a texture 4 wide, the rows start at 5 and 9.
  for (int y = 0; y < r.height; ++y)
    std::memcpy(&out[static_cast<std::size_t>(y) * r.width],
                &pixels_[static_cast<std::size_t>(r.y + y) * width_ + r.x], rowBytes);
  return true;
}

bool Texture::setPixels32(const RectInt& r, std::span<const Color32> colors) {
  if (!fits(r, colors.size(), "setPixels32")) return false;
  const std::size_t rowBytes = static_cast<std::size_t>(r.width) * sizeof(Color32);
  for (int y = 0; y < r.height; ++y)
    std::memcpy(&pixels_[static_cast<std::size_t>(r.y + y) * width_ + r.x],
                &colors[static_cast<std::size_t>(y) * r.width], rowBytes);
  return true;
}

void Texture::apply(bool updateMipmaps) {
  ++version_;
  // Overwritten, not accumulated: `apply(false)` clears a request left by an earlier call.
  mipmapsPending_ = mipmaps_ && updateMipmaps;
}

bool Texture::readPixels(const RectInt& source, int destX, int destY, bool recalculateMipmaps) {
  // Checks only the destination here. The texture's own pixel count serves as `have`, so a
  // rectangle that lies inside never fails for lack of room.
  if (!fits({destX, destY, source.width, source.height}, pixels_.size(), "readPixels"))
    return false;
  mipmapsPending_ = mipmaps_ && recalculateMipmaps;
  return graphics().readPixels(source, *this, destX, destY);
}

}  // namespace engine
