/*
 * Writes a bottom-up picture as a PNG by copying it into a flipped RGB buffer for stb_image_write.
 */
#include "platform/render/png_file.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <stb_image_write.h>

namespace engine {

bool writePng(const std::string& path, int width, int height, std::span<const Color32> pixels,
              std::string& error) {
  // This also rules out an empty span, which the row addressing below could not index.
  if (width < 1 || height < 1 || pixels.size() != static_cast<std::size_t>(width) * height) {
    error = path + ": no picture to write";
    return false;
  }
  std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    // Flips the rows: with height 3, output row 0 comes from input row 2.
    const Color32* from = &pixels[static_cast<std::size_t>(height - 1 - y) * width];
    unsigned char* to = &rgb[static_cast<std::size_t>(y) * width * 3];
    for (int x = 0; x < width; ++x) {
      to[x * 3] = from[x].r;
      to[x * 3 + 1] = from[x].g;
      to[x * 3 + 2] = from[x].b;
    }
  }
  // Cleared so that an older error is not reported as the cause.
  errno = 0;
  if (!stbi_write_png(path.c_str(), width, height, 3, rgb.data(), width * 3)) {
    error = path + ": cannot write the picture" +
            (errno ? std::string(" (") + std::strerror(errno) + ")" : std::string());
    return false;
  }
  return true;
}

}  // namespace engine
