/*
 * Finds assets by content name and loads each on first use. The public lookups differ only in the
 * reader they pass to named(), which checks the name table, runs the reader on a miss and stores
 * the result in the pool of its type. The tables hold ids rather than owning pointers, so an asset
 * can be destroyed while its name stays listed. Failures come back as an unset reference with a
 * message in `err`.
 */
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
// The template's body is only in this file, so the types that other files resolve are instantiated
// here.
template Material* resolveAsset<Material>(AssetId);
template Texture* resolveAsset<Texture>(AssetId);
template RenderTexture* resolveAsset<RenderTexture>(AssetId);
template Mesh* resolveAsset<Mesh>(AssetId);

// Builds dir/folder/name.ext, or just dir/folder when the name is empty, which material() uses to
// test for the folder itself.
std::string RenderAssets::contentPath(std::string_view folder, std::string_view name,
                                      std::string_view ext) const {
  const std::string& dir = engine_.scenes().content().dir();
  if (dir.empty()) return {};  // an engine without content has no asset files
  std::string path = dir;
  path.append("/").append(folder);
  if (!name.empty()) path.append("/").append(name).append(ext);
  return path;
}

// Shared lookup behind the four kinds. A failed read is not remembered, so the next request for
// that name tries again.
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
  // Overwrites the entry of a destroyed asset. Handles to the old one do not move to the new one,
  // because they hold the old id.
  names[std::string(name)] = ref.id();
  return ref;
}

namespace {

// An asset definition file: read, then handed to its reader; errors name the file.
template <class Read>
auto readFile(const std::string& file, Read read, std::string& err) -> decltype(read({}, err)) {
  nlohmann::json j;
  if (!readJsonFile(file, j, err)) return nullptr;
  std::string why;
  auto asset = read(j, why);
  if (!asset) err = file + ": " + why;
  return asset;
}

bool exists(const std::string& file) {
  // An empty path is what contentPath gives without content, and it counts as a missing file.
  return !file.empty() && std::filesystem::exists(file);
}

}  // namespace

MaterialRef RenderAssets::material(std::string_view name, std::string& err) {
  return named<Material>(
      materialNames_, name,
      [&](std::string& e) -> std::unique_ptr<Material> {
        const std::string file = contentPath("materials", name, ".json");
        if (exists(file))
          return readFile(
              file,
              [&](const nlohmann::json& j, std::string& why) {
                // The reader gets this object as well, so unlike the other readers it needs a
                // lambda to fit the two arguments readFile passes.
                return readMaterial(j, *this, why);
              },
              e);
        // Scenes written before materials existed name them freely: so does content without any.
        const std::string folder = contentPath("materials", "", "");
        // Only a missing folder allows the default. Once the folder exists, a name without a file
        // is an error, so misspelt names show up.
        if (folder.empty() || !std::filesystem::is_directory(folder))
          return std::make_unique<Material>(ShaderKind::Lit);
        e = "no material \"" + std::string(name) + "\" (" + file + ")";
        return nullptr;
      },
      err);
}

TextureRef RenderAssets::texture(std::string_view name, std::string& err) {
  return named<Texture>(
      textureNames_, name,
      [&](std::string& e) -> std::unique_ptr<Texture> {
        const std::string png = contentPath("textures", name, ".png");
        // The PNG wins when both files exist. If it fails to load, that is the result; the JSON
        // file is not tried.
        if (exists(png)) return loadPng(png, e);
        const std::string file = contentPath("textures", name, ".json");
        if (exists(file)) return readFile(file, readTexture, e);
        e = "no texture \"" + std::string(name) + "\" (" +
            (png.empty() ? std::string("the engine has no content folder") : png + " or .json") +
            ")";
        return nullptr;
      },
      err);
}

RenderTextureRef RenderAssets::renderTexture(std::string_view name, std::string& err) {
  return named<RenderTexture>(
      renderTextureNames_, name,
      [&](std::string& e) -> std::unique_ptr<RenderTexture> {
        const std::string file = contentPath("rendertextures", name, ".json");
        if (exists(file)) return readFile(file, readRenderTexture, e);
        e = "no render texture \"" + std::string(name) + "\" (" + file + ")";
        return nullptr;
      },
      err);
}

MeshRef RenderAssets::mesh(std::string_view name, std::string& err) {
  return named<Mesh>(
      meshNames_, name,
      [&](std::string& e) -> std::unique_ptr<Mesh> {
        // Primitives come before files, so a content mesh called "box" would never be read. The
        // result is cached like any other, and every user of the name shares one mesh.
        if (auto primitive = makePrimitive(name)) return primitive;
        const std::string file = contentPath("meshes", name, ".json");
        if (exists(file)) return readFile(file, readMesh, e);
        e = "no mesh \"" + std::string(name) +
            "\": not a primitive (box, sphere, plane, quad), nor " + file;
        return nullptr;
      },
      err);
}

void RenderAssets::dropSceneAssets(int load) {
  auto drop = [load](auto& pool) {
    std::vector<AssetId> gone;
    pool.forEach([&](const Asset& a) {
      // Load 0 marks assets that outlive scenes, such as a MeshFilter's own copy. With load 3,
      // assets of loads 1 and 2 go, while those of 0 and 3 stay.
      if (a.sceneLoad() > 0 && a.sceneLoad() < load) gone.push_back(a.id());
    });
    // Ids are gathered first and destroyed afterwards, so the pool does not change while forEach
    // walks it.
    for (AssetId id : gone) pool.destroy(id);
  };
  // The name tables are left as they are: named() notices an id that no longer resolves and reads
  // the asset again.
  drop(materials_);
  drop(textures_);
  drop(renderTextures_);
  drop(meshes_);
}

}  // namespace engine
