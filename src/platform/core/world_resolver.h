/*
 * Implements the reference lookup interface on top of a running engine, keeping no results between
 * calls, so each answer reflects the scene at that moment.
 */
#pragma once
// Resolves references against the running scene (script `set` commands, runtime values).

#include "platform/core/ref_resolver.h"

namespace engine {

class WorldResolver : public RefResolver {
 public:
  explicit WorldResolver(Engine& engine) : engine_(engine) {}
  bool object(std::string_view path, ObjectId& out, std::string& err) override;
  bool component(std::string_view path, const TypeInfo& type, ComponentId& out,
                 std::string& err) override;
  const TypeInfo* type(std::string_view name) override;
  const TypeInfo* type(std::type_index cls) override;
  bool hasComponent(std::string_view path, const TypeInfo& type) override;
  bool templateRef(std::string_view name, std::string& err) override;
  bool asset(std::string_view kind, std::string_view name, std::string& err) override;

 private:
  // Held by reference, not owned: the engine must outlive the resolver.
  Engine& engine_;
};

}  // namespace engine
