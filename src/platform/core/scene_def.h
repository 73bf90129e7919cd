#pragma once
// Parsed scene and template files: a flat tree of object definitions, checked before use.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/fwd.h"
#include "platform/core/math.h"

namespace engine {

/// One problem in a content file: file, object path, field and what is wrong.
struct LoadError {
  std::string file;
  std::string objectPath;
  std::string field;
  std::string message;
  /// "file: /path: field: message".
  std::string text() const;
};

struct ComponentDef {
  const TypeInfo* type = nullptr;
  std::string typeName;
  nlohmann::json fields = nlohmann::json::object();
};

struct ObjectDef {
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  bool keep = false;
  Vec3 position{0, 0, 0};
  Vec3 rotation{0, 0, 0};  // Euler degrees
  Vec3 scale{1, 1, 1};
  std::vector<ComponentDef> components;
  int parent = -1;
  std::vector<int> children;
  int depth = 1;     // 1 for a root, 2 for its children, ...
  int base = -1;     // root of the template this node came from; relative paths start there
  std::string file;  // the file that wrote this node
};

/// A scene (a forest) or a template (one root); nodes are stored parents first.
struct ContentDef {
  std::string name;
  std::string file;
  std::vector<ObjectDef> nodes;
  std::vector<int> roots;
  bool isTemplate = false;
  /// Values of the scene-level keys that engine areas own, by key.
  std::map<std::string, nlohmann::json> sections;

  /// Path of a node from its root, "/A/B".
  std::string pathOf(int node) const;
  /// Node at an absolute path ("/A/B"), or -1.
  [[nodiscard]] int findAbsolute(std::string_view path) const;
  /// Node at a path relative to `from` ("B/C", "." for `from` itself), or -1.
  [[nodiscard]] int findRelative(int from, std::string_view path) const;
};

/// Reads the JSON text of a content file; a parse error names FILE:LINE, and a key written twice
/// in one object is refused ("FILE: PATH: KEY: the key is written twice"). Never throws.
bool readJsonFile(const std::string& file, nlohmann::json& out, std::string& error);

}  // namespace engine
