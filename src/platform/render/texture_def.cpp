/*
 * Builds textures and render textures from JSON descriptions, and textures from image files. A
 * failure returns null with the reason in `err`, and the JSON readers stop at the first one. They
 * check sizes before constructing anything, because the constructors only raise sizes below 1 and
 * set no upper limit.
 */
#include <cstring>

#include <stb_image.h>

#include "platform/render/asset_defs.h"
#include "platform/render/def_keys.h"

namespace engine {

std::unique_ptr<Texture> readTexture(const nlohmann::json& j, std::string& err) {
  if (!j.is_object()) {
    err = "a texture is a name or {\"width\", \"height\", \"color\", \"mipmaps\"}";
    return nullptr;
  }
  if (!onlyKeys(j, {"width", "height", "color", "mipmaps"}, err)) return nullptr;
  int size[2] = {0, 0};
  const char* keys[2] = {"width", "height"};
  for (int i = 0; i < 2; ++i) {
    // Tested before reading, so that a missing side is reported as required and not as a size out
    // of range.
    if (!j.contains(keys[i])) {
      err = std::string(keys[i]) + ": required";
      return nullptr;
    }
    if (!optionalInt(j, keys[i], size[i], err)) return nullptr;
    if (size[i] < 1 || size[i] > kMaxTextureSize) {
      // The limit is spelled out in this text and in the two size messages further down, so a
      // change of `kMaxTextureSize` must reach them too.
      err = std::string(keys[i]) + ": expected 1 to 16384 pixels, got " + std::to_string(size[i]);
      return nullptr;
    }
  }
  Color fill(0, 0, 0, 0);
  // `contains` has to come first: `[]` on a const json object needs the key to exist. Without a
  // colour the fill stays transparent black.
  if (j.contains("color") && !readColor(j["color"], fill, err)) {
    err = "color: " + err;
    return nullptr;
  }
  bool mipmaps = false;
  if (j.contains("mipmaps")) {
    if (!j["mipmaps"].is_boolean()) {
      err = "mipmaps: expected true or false";
      return nullptr;
    }
    mipmaps = j["mipmaps"].get<bool>();
  }
  return std::make_unique<Texture>(size[0], size[1], toColor32(fill), mipmaps);
}

std::unique_ptr<Texture> loadPng(const std::string& file, std::string& err) {
  int w = 0, h = 0, channels = 0;
  // The final 4 asks for four channels whatever the file holds; the row copies below rely on that,
  // and on `Color32` being four bytes. `channels` receives the file's own count.
  stbi_uc* data = stbi_load(file.c_str(), &w, &h, &channels, 4);
  if (!data) {
    const char* why = stbi_failure_reason();
    err = file + ": cannot read the image (" + (why ? why : "unknown reason") + ")";
    return nullptr;
  }
  auto t = std::make_unique<Texture>(w, h);
  // Image files list the top row first; textures keep row 0 at the bottom.
  auto pixels = t->pixels32();
  const std::size_t row = static_cast<std::size_t>(w) * 4;
  // With h = 3, file row 0 lands in texture row 2, row 1 stays in the middle and row 2 lands in
  // row 0.
  for (int y = 0; y < h; ++y)
    std::memcpy(&pixels[static_cast<std::size_t>(h - 1 - y) * w], data + row * y, row);
  stbi_image_free(data);
  return t;
}

std::unique_ptr<RenderTexture> readRenderTexture(const nlohmann::json& j, std::string& err) {
  if (!j.is_object()) {
    err =
        "a render texture is a name, {\"width\", \"height\", \"depth\"} or {\"cube\": true, "
        "\"size\", \"depth\"}";
    return nullptr;
  }
  // This list covers both shapes, so it lets "size" through for a flat target and "width" for a
  // cube map; the branches below refuse those.
  if (!onlyKeys(j, {"width", "height", "size", "depth", "cube"}, err)) return nullptr;
  bool cube = false;
  if (j.contains("cube")) {
    if (!j["cube"].is_boolean()) {
      err = "cube: expected true or false";
      return nullptr;
    }
    cube = j["cube"].get<bool>();
  }
  int width = 0, height = 0, depth = 24;
  if (cube) {
    if (j.contains("width") || j.contains("height")) {
      err = "a cube map gives its face edge as \"size\", not width and height";
      return nullptr;
    }
    if (!j.contains("size")) {
      err = "size: required for a cube map";
      return nullptr;
    }
    if (!optionalInt(j, "size", width, err)) return nullptr;
    if (width < 1 || width > kMaxTextureSize) {
      err = "size: a cube face needs 1 to 16384 pixels, got " + std::to_string(width);
      return nullptr;
    }
    // Cube faces are square, so the one checked edge serves as both sides.
    height = width;
  } else {
    if (j.contains("size")) {
      err = "size: only a cube map has one; a flat target gives width and height";
      return nullptr;
    }
    const char* keys[2] = {"width", "height"};
    int* out[2] = {&width, &height};
    for (int i = 0; i < 2; ++i) {
      if (!j.contains(keys[i])) {
        err = std::string(keys[i]) + ": required";
        return nullptr;
      }
      if (!optionalInt(j, keys[i], *out[i], err)) return nullptr;
      if (*out[i] < 1 || *out[i] > kMaxTextureSize) {
        err = std::string(keys[i]) + ": expected 1 to 16384 pixels, got " + std::to_string(*out[i]);
        return nullptr;
      }
    }
  }
  if (!optionalInt(j, "depth", depth, err)) return nullptr;
  // The constructor stores the depth unchecked, so unsupported values have to be stopped here; 0
  // is valid and means no depth buffer.
  if (depth != 0 && depth != 16 && depth != 24 && depth != 32) {
    err = "depth: expected 0, 16, 24 or 32 bits, got " + std::to_string(depth);
    return nullptr;
  }
  return std::make_unique<RenderTexture>(width, height, depth, cube);
}

}  // namespace engine
