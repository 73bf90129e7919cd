#pragma once
// Render assets written as JSON, in content files or inline in a scene value.

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/render_texture.h"
#include "platform/render/texture.h"

namespace engine {

class RenderAssets;

/// A material: {"shader", "color", "colors": {NAME: colour}, "textures": {NAME: texture or
/// {"texture" | "renderTexture", "offset", "scale"}}, "renderQueue"}; every key optional.
/// Textures are named content assets, found through `assets`.
std::unique_ptr<Material> readMaterial(const nlohmann::json& j, RenderAssets& assets,
                                       std::string& err);

/// A blank texture: {"width", "height", "color", "mipmaps"}; color and mipmaps optional.
std::unique_ptr<Texture> readTexture(const nlohmann::json& j, std::string& err);

/// A texture from a PNG file (any channel count is widened to RGBA), bottom row first.
std::unique_ptr<Texture> loadPng(const std::string& file, std::string& err);

/// A render texture: {"width", "height", "depth"}, or a cube map {"cube": true, "size",
/// "depth"}; depth is 0, 16, 24 or 32 (default 24).
std::unique_ptr<RenderTexture> readRenderTexture(const nlohmann::json& j, std::string& err);

/// A mesh: {"vertices": [[x, y, z], ...], "triangles": [i, ...], "normals", "uv"}; normals are
/// worked out from the triangles when not given, coordinates are zero.
std::unique_ptr<Mesh> readMesh(const nlohmann::json& j, std::string& err);

}  // namespace engine
