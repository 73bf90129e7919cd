#pragma once
// Scene and template files of a content folder, parsed and checked once, then cached.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/scene_def.h"

namespace engine {

class SceneSection;
struct JsonText;

/// Objects nested deeper than this (templates placed inside each other count) are refused.
inline constexpr int kMaxObjectDepth = 50;
/// An object that carries more components than this is refused: the engine's per-object work
/// (physics compounds, component lookups) must stay small.
inline constexpr int kMaxComponentsPerObject = 1000;

class ContentStore {
 public:
  ContentStore(TypeRegistry& types, std::string contentDir);

  /// The checked scene `name` (content/scenes/NAME.json), or null with its errors.
  const ContentDef* scene(const std::string& name, std::vector<LoadError>& errors);
  /// The checked template `name` (content/templates/NAME.json), or null with its errors.
  const ContentDef* templ(const std::string& name, std::vector<LoadError>& errors);
  /// Parses and checks a scene file from any path (tests, tools).
  std::unique_ptr<ContentDef> loadSceneFile(const std::string& file,
                                            std::vector<LoadError>& errors);
  /// The content folder.
  const std::string& dir() const { return dir_; }
  /// Lets scene files carry the top-level key `key`, checked and applied by `section`.
  void addSection(std::string key, SceneSection& section);
  /// Forgets the owner of a scene-level key (its owner is going away).
  void removeSection(const std::string& key) { sections_.erase(key); }
  /// The scene-level keys with their owners, by key.
  const std::map<std::string, SceneSection*>& sections() const { return sections_; }
  /// Whether an asset of a kind exists ("sprites/NAME", "clips/NAME", ...); assets are named in
  /// content/assets.json or are any name when that file is absent.
  [[nodiscard]] bool hasAsset(std::string_view kind, std::string_view name);

 private:
  struct Parse;  // one file being read
  std::unique_ptr<ContentDef> parseFile(const std::string& file, const std::string& name,
                                        bool isTemplate, std::vector<LoadError>& errors);
  std::unique_ptr<ContentDef> parseText(const JsonText& text, const std::string& file,
                                        const std::string& name, bool isTemplate,
                                        std::vector<LoadError>& errors);
  void parseObject(Parse& p, const nlohmann::json& j, int parent, int base);
  void parseComponents(Parse& p, const nlohmann::json& comps, int index, const std::string& where);
  void validate(ContentDef& def, std::vector<LoadError>& errors);

  TypeRegistry& types_;
  std::string dir_;
  std::map<std::string, std::unique_ptr<ContentDef>> scenes_;
  std::map<std::string, std::unique_ptr<ContentDef>> templates_;
  std::set<std::string> expanding_;  // templates being read, to catch cycles
  bool assetsLoaded_ = false;
  std::set<std::string, std::less<>> assets_;
  bool assetsListed_ = false;
  std::map<std::string, SceneSection*> sections_;
};

}  // namespace engine
