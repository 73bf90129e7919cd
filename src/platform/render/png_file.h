#pragma once
// Pictures written to PNG files: screen captures.

#include <span>
#include <string>

#include "platform/render/color32.h"

namespace engine {

/// Writes `width` x `height` pixels (row by row from the bottom) to `path` as an RGB PNG, the top
/// row first as image files have it; alpha is dropped, since a screen has none. False, with
/// `error`, when the file cannot be written.
bool writePng(const std::string& path, int width, int height, std::span<const Color32> pixels,
              std::string& error);

}  // namespace engine
