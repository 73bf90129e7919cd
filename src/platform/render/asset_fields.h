#pragma once
// Asset handles as field types: scenes name a content asset or define one inline.

#include <string>

#include "platform/core/field_traits.h"
#include "platform/render/asset_ref.h"

namespace engine {

/// The text `print` shows for an asset handle: its name, "(inline)" or "null".
std::string assetRefText(const Asset* asset);

/// A scene writes a material as the name of a content material (shared by every user of the
/// name) or as an inline definition (a material of its own); null for none.
template <>
struct FieldTraits<MaterialRef> {
  static std::string name() { return "material"; }
  static bool fromJson(MaterialRef& v, const nlohmann::json& j, RefResolver& r, std::string& e);
  static Value toValue(const MaterialRef& v);
  static std::string toText(const MaterialRef& v);
};

/// A texture: a content name (textures/NAME.png or NAME.json) or an inline blank one.
template <>
struct FieldTraits<TextureRef> {
  static std::string name() { return "texture"; }
  static bool fromJson(TextureRef& v, const nlohmann::json& j, RefResolver& r, std::string& e);
  static Value toValue(const TextureRef& v);
  static std::string toText(const TextureRef& v);
};

/// A render texture: a content name (rendertextures/NAME.json) or an inline definition.
template <>
struct FieldTraits<RenderTextureRef> {
  static std::string name() { return "render texture"; }
  static bool fromJson(RenderTextureRef& v, const nlohmann::json& j, RefResolver& r,
                       std::string& e);
  static Value toValue(const RenderTextureRef& v);
  static std::string toText(const RenderTextureRef& v);
};

/// A mesh: a primitive ("box", "sphere", "plane", "quad"), a content name (meshes/NAME.json) or
/// an inline definition.
template <>
struct FieldTraits<MeshRef> {
  static std::string name() { return "mesh"; }
  static bool fromJson(MeshRef& v, const nlohmann::json& j, RefResolver& r, std::string& e);
  static Value toValue(const MeshRef& v);
  static std::string toText(const MeshRef& v);
};

}  // namespace engine
