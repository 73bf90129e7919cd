#pragma once
// Resolves scene references against a parsed tree: for checking, or for a built copy of it.

#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/ref_resolver.h"
#include "platform/core/scene_def.h"

namespace engine {

class ContentStore;

class DefResolver : public RefResolver {
 public:
  /// Checking mode: ids come back null; only existence and types are checked.
  DefResolver(const ContentDef& def, TypeRegistry& types, ContentStore* content);
  /// Building mode: node i of `def` was built as object `built[i]`.
  DefResolver(const ContentDef& def, TypeRegistry& types, ContentStore* content, World& world,
              const std::vector<ObjectId>& built);

  /// The node whose field is being resolved (relative paths start at its template root).
  void setNode(int node) { node_ = node; }

  bool object(std::string_view path, ObjectId& out, std::string& err) override;
  bool component(std::string_view path, const TypeInfo& type, ComponentId& out,
                 std::string& err) override;
  const TypeInfo* type(std::string_view name) override;
  const TypeInfo* type(std::type_index cls) override;
  bool hasComponent(std::string_view path, const TypeInfo& type) override;
  bool templateRef(std::string_view name, std::string& err) override;
  bool asset(std::string_view kind, std::string_view name, std::string& err) override;
  bool building() const override { return built_ != nullptr; }

 private:
  /// Node for a path; -2 when the path leaves this tree (a template's scene reference).
  int resolve(std::string_view path) const;
  GameObject* outside(std::string_view path) const;

  const ContentDef& def_;
  TypeRegistry& types_;
  ContentStore* content_;
  World* world_ = nullptr;
  const std::vector<ObjectId>* built_ = nullptr;
  int node_ = -1;
};

}  // namespace engine
