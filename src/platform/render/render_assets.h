#pragma once
// Every material, texture, render texture and mesh of the engine, by handle and by content name.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/render/asset_pool.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/render_texture.h"
#include "platform/render/texture.h"

namespace engine {

class Engine;

class RenderAssets {
 public:
  explicit RenderAssets(Engine& engine) : engine_(engine) {}

  /// The pool of one asset kind.
  template <class T>
  AssetPool<T>& pool();

  /// Adds an asset made by code; it lives until destroyed.
  template <class T>
  AssetRef<T> add(std::unique_ptr<T> asset) {
    return pool<T>().add(std::move(asset));
  }
  /// Destroys an asset now; handles to it read as unset. False when it was gone already.
  template <class T>
  bool destroy(AssetRef<T> ref) {
    return pool<T>().destroy(ref.id());
  }

  /// The material content/materials/NAME.json, read on first use and shared by every user of the
  /// name. Content without a materials folder accepts any name as a lit white material, as it
  /// accepts any clip name without an asset list. Unset, with `err`, when it cannot be had.
  MaterialRef material(std::string_view name, std::string& err);
  /// The texture content/textures/NAME.png (or NAME.json for a blank one), shared by name.
  TextureRef texture(std::string_view name, std::string& err);
  /// The render texture content/rendertextures/NAME.json, shared by name.
  RenderTextureRef renderTexture(std::string_view name, std::string& err);
  /// A primitive ("box", "sphere", "plane", "quad") or content/meshes/NAME.json, shared by name.
  MeshRef mesh(std::string_view name, std::string& err);

  /// Destroys the assets that scenes defined inline before scene load `load` (a scene replaced).
  void dropSceneAssets(int load);

 private:
  template <class T>
  using Names = std::map<std::string, AssetId, std::less<>>;
  template <class T, class Read>
  AssetRef<T> named(Names<T>& names, std::string_view name, Read read, std::string& err);
  std::string contentPath(std::string_view folder, std::string_view name,
                          std::string_view ext) const;

  Engine& engine_;
  AssetPool<Material> materials_;
  AssetPool<Texture> textures_;
  AssetPool<RenderTexture> renderTextures_;
  AssetPool<Mesh> meshes_;
  Names<Material> materialNames_;
  Names<Texture> textureNames_;
  Names<RenderTexture> renderTextureNames_;
  Names<Mesh> meshNames_;
};

template <>
inline AssetPool<Material>& RenderAssets::pool<Material>() {
  return materials_;
}
template <>
inline AssetPool<Texture>& RenderAssets::pool<Texture>() {
  return textures_;
}
template <>
inline AssetPool<RenderTexture>& RenderAssets::pool<RenderTexture>() {
  return renderTextures_;
}
template <>
inline AssetPool<Mesh>& RenderAssets::pool<Mesh>() {
  return meshes_;
}

}  // namespace engine
