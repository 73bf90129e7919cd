#pragma once
// Scene and template files of a content folder, parsed and checked once, then cached.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/scene_def.h"

namespace engine {

class SceneSection;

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
  std::unique_ptr<ContentDef> parseFile(const std::string& file, const std::string& name,
                                        bool isTemplate, std::vector<LoadError>& errors);
  void parseObject(ContentDef& def, nlohmann::json& entry, int parent, int base,
                   const std::shared_ptr<const std::string>& source,
                   std::vector<LoadError>& errors);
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
