#pragma once
// The class-wide fields that scripts read as TYPE::FIELD: per class, values kept once for the
// engine's life, shared by every instance and kept across scene loads.

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Engine;
struct FieldCodec;

struct ClassFieldInfo {
  std::string type;  // the class's registered name
  std::string name;
  const FieldCodec* codec = nullptr;
  /// The value's storage in `engine`; null while there is none yet (a record not yet created).
  std::function<void*(Engine&)> address;
};

class ClassFieldTable {
 public:
  /// Adds a field; one of the same type and name is replaced.
  void add(ClassFieldInfo info);
  /// The field `name` of `type`, or null.
  const ClassFieldInfo* find(std::string_view type, std::string_view name) const;
  /// True when `type` has class-wide fields.
  bool hasType(std::string_view type) const;
  /// The fields of `type` in registration order.
  std::vector<const ClassFieldInfo*> fieldsOf(std::string_view type) const;

 private:
  std::deque<ClassFieldInfo> fields_;  // stable addresses for the pointers handed out
  std::unordered_map<std::string, std::size_t> byName_;  // "TYPE::FIELD" to its place
};

}  // namespace engine
