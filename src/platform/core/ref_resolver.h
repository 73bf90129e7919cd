#pragma once
// Resolution of the references that scene values hold (object paths, templates).

#include <string>
#include <string_view>
#include <typeindex>

#include "platform/core/fwd.h"
#include "platform/core/handle.h"

namespace engine {

/// A named template of content/templates/, instantiated by the world.
struct TemplateRef {
  std::string name;
  friend bool operator==(const TemplateRef&, const TemplateRef&) = default;
};

class RefResolver {
 public:
  virtual ~RefResolver() = default;
  /// Object at `path`; an empty or "null" path is a null reference, not an error.
  virtual bool object(std::string_view path, ObjectId& out, std::string& err) = 0;
  /// Component of `type` (or derived) on the object at `path`.
  virtual bool component(std::string_view path, const TypeInfo& type, ComponentId& out,
                         std::string& err) = 0;
  /// Registered type by name, for bindings.
  virtual const TypeInfo* type(std::string_view name) = 0;
  /// Registered type of a C++ class, for component references.
  virtual const TypeInfo* type(std::type_index cls) = 0;
  /// True when the object at `path` carries a component of `type`.
  virtual bool hasComponent(std::string_view path, const TypeInfo& type) = 0;
  /// A template by name.
  virtual bool templateRef(std::string_view name, std::string& err) = 0;
  /// A content asset (sprite, clip, ...) of a kind by name.
  virtual bool asset(std::string_view kind, std::string_view name, std::string& err) = 0;
  /// False while a scene is only being checked: values are read into scratch components, so
  /// nothing that outlives them (an asset defined inline, say) may be made.
  virtual bool building() const { return true; }
};

}  // namespace engine
