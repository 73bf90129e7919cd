#pragma once
// Parsed scene and template files: a flat tree of object definitions, checked before use.

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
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

/// A field value as a content file writes it, matched to the type's field once when parsed.
struct FieldDef {
  std::string key;
  const FieldInfo* info = nullptr;  // null when the type has no field of this name
  nlohmann::json value;
};

struct ComponentDef {
  const TypeInfo* type = nullptr;
  std::string typeName;
  int firstField = 0;  // its fields, in key order, in the content's `fields`
  int fieldCount = 0;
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
  int firstComponent = 0;  // its components, in file order, in the content's `components`
  int componentCount = 0;
  int parent = -1;
  std::vector<int> children;
  int depth = 1;  // 1 for a root, 2 for its children, ...
  int base = -1;  // root of the template this node came from; relative paths start there
  std::shared_ptr<const std::string> file;  // the file that wrote this node, shared by its nodes
};

/// A scene (a forest) or a template (one root); nodes are stored parents first.
struct ContentDef {
  std::string name;
  std::string file;
  std::vector<ObjectDef> nodes;
  std::vector<int> roots;
  std::vector<ComponentDef> components;  // of every node, one after another in file order
  std::vector<FieldDef> fields;          // of every component, likewise
  bool isTemplate = false;
  /// Values of the scene-level keys that engine areas own, by key.
  std::map<std::string, nlohmann::json> sections;

  /// The components written for a node.
  std::span<const ComponentDef> componentsOf(int node) const {
    const ObjectDef& n = nodes[node];
    return {components.data() + n.firstComponent, static_cast<std::size_t>(n.componentCount)};
  }
  /// The field values written for a component of this content.
  std::span<const FieldDef> fieldsOf(const ComponentDef& c) const {
    return {fields.data() + c.firstField, static_cast<std::size_t>(c.fieldCount)};
  }

  /// Path of a node from its root, "/A/B".
  std::string pathOf(int node) const;
  /// Indexes every node's children (and the roots) by name; call once the tree is complete.
  void indexNames();
  /// First child of `parent` (-1: first root) with this name, or -1; needs `indexNames`.
  int child(int parent, std::string_view name) const;
  /// Node at an absolute path ("/A/B"), or -1.
  [[nodiscard]] int findAbsolute(std::string_view path) const;
  /// Node at a path whose first segment names a root ("A/B"), or -1.
  [[nodiscard]] int findFromRoots(std::string_view path) const;
  /// Node at a path relative to `from` ("B/C", "." for `from` itself), or -1.
  [[nodiscard]] int findRelative(int from, std::string_view path) const;

 private:
  // Sorted by parent, then name hash, then sibling order: a name is a binary search away.
  struct ChildName {
    int parent;
    std::size_t hash;
    int node;
    static bool before(const ChildName& a, const ChildName& b) {
      return a.parent != b.parent ? a.parent < b.parent : a.hash < b.hash;
    }
  };
  std::vector<ChildName> childNames_;
};

/// Reads the JSON text of a content file; a parse error names FILE:LINE, and a key written twice
/// in one object is refused ("FILE: PATH: KEY: the key is written twice"). Never throws.
bool readJsonFile(const std::string& file, nlohmann::json& out, std::string& error);

}  // namespace engine
