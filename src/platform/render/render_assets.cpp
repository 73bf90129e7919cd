#include "platform/render/render_assets.h"

#include <filesystem>

#include "platform/core/engine.h"
#include "platform/render/asset_defs.h"
#include "platform/render/graphics.h"
#include "platform/render/primitives.h"

namespace engine {

template <class T>
T* resolveAsset(AssetId id) {
  return graphics().assets().pool<T>().get(id);
}
template Material* resolveAsset<Material>(AssetId);
template Texture* resolveAsset<Texture>(AssetId);
template RenderTexture* resolveAsset<RenderTexture>(AssetId);
template Mesh* resolveAsset<Mesh>(AssetId);

std::string RenderAssets::contentPath(std::string_view folder, std::string_view name,
                                      std::string_view ext) const {
  const std::string& dir = engine_.scenes().content().dir();
  if (dir.empty()) return {};  // an engine without content has no asset files
  std::string path = dir;
  path.append("/").append(folder);
  if (!name.empty()) path.append("/").append(name).append(ext);
  return path;
}

template <class T, class Read>
AssetRef<T> RenderAssets::named(Names<T>& names, std::string_view name, Read read,
                                std::string& err) {
  if (auto it = names.find(name); it != names.end()) {
    AssetRef<T> known(it->second);
    if (known) return known;  // destroyed ones are read again
  }
  std::unique_ptr<T> asset = read(err);
  if (!asset) return {};
  asset->setName(std::string(name));
  AssetRef<T> ref = pool<T>().add(std::move(asset));
  names[std::string(name)] = ref.id();
  return ref;
}

namespace {
bool readJson(const std::string& file, nlohmann::json& j, std::string& err) {
  std::string why;
  if (readJsonFile(file, j, why)) return true;
  err = why;
  return false;
}
}  // namespace

MaterialRef RenderAssets::material(std::string_view name, std::string& err) {
  return named<Material>(
      materialNames_, name,
      [&](std::string& e) -> std::unique_ptr<Material> {
        const std::string file = contentPath("materials", name, ".json");
        if (file.empty() || !std::filesystem::exists(file)) {
          if (file.empty() || !std::filesystem::is_directory(contentPath("materials", "", ""))) {
            return std::make_unique<Material>(ShaderKind::Lit);
          }
          e = "no material \"" + std::string(name) + "\" (" + file + ")";
          return nullptr;
        }
        nlohmann::json j;
        if (!readJson(file, j, e)) return nullptr;
        std::string why;
        auto m = readMaterial(j, *this, why);
        if (!m) e = file + ": " + why;
        return m;
      },
      err);
}

TextureRef RenderAssets::texture(std::string_view name, std::string& err) {
  return named<Texture>(
      textureNames_, name,
      [&](std::string& e) -> std::unique_ptr<Texture> {
        const std::string png = contentPath("textures", name, ".png");
        if (png.empty()) {
          e = "no texture \"" + std::string(name) + "\": the engine has no content folder";
          return nullptr;
        }
        if (std::filesystem::exists(png)) return loadPng(png, e);
        const std::string file = contentPath("textures", name, ".json");
        if (!std::filesystem::exists(file)) {
          e = "no texture \"" + std::string(name) + "\" (" + png + " or .json)";
          return nullptr;
        }
        nlohmann::json j;
        if (!readJson(file, j, e)) return nullptr;
        std::string why;
        auto t = readTexture(j, why);
        if (!t) e = file + ": " + why;
        return t;
      },
      err);
}

RenderTextureRef RenderAssets::renderTexture(std::string_view name, std::string& err) {
  return named<RenderTexture>(
      renderTextureNames_, name,
      [&](std::string& e) -> std::unique_ptr<RenderTexture> {
        const std::string file = contentPath("rendertextures", name, ".json");
        if (file.empty() || !std::filesystem::exists(file)) {
          e = "no render texture \"" + std::string(name) + "\" (" + file + ")";
          return nullptr;
        }
        nlohmann::json j;
        if (!readJson(file, j, e)) return nullptr;
        std::string why;
        auto t = readRenderTexture(j, why);
        if (!t) e = file + ": " + why;
        return t;
      },
      err);
}

MeshRef RenderAssets::mesh(std::string_view name, std::string& err) {
  return named<Mesh>(
      meshNames_, name,
      [&](std::string& e) -> std::unique_ptr<Mesh> {
        if (auto primitive = makePrimitive(name)) return primitive;
        const std::string file = contentPath("meshes", name, ".json");
        if (file.empty() || !std::filesystem::exists(file)) {
          e = "no mesh \"" + std::string(name) +
              "\": not a primitive (box, sphere, plane, quad) and "
              "no " +
              file;
          return nullptr;
        }
        nlohmann::json j;
        if (!readJson(file, j, e)) return nullptr;
        std::string why;
        auto m = readMesh(j, why);
        if (!m) e = file + ": " + why;
        return m;
      },
      err);
}

void RenderAssets::dropSceneAssets(int load) {
  auto drop = [load](auto& pool) {
    std::vector<AssetId> gone;
    pool.forEach([&](const Asset& a) {
      if (a.sceneLoad() > 0 && a.sceneLoad() < load) gone.push_back(a.id());
    });
    for (AssetId id : gone) pool.destroy(id);
  };
  drop(materials_);
  drop(textures_);
  drop(renderTextures_);
  drop(meshes_);
}

}  // namespace engine
