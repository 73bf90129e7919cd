// Class-wide fields in scripts: the words "TYPE::FIELD" of `expect field` and `print`.
#include <fmt/format.h>

#include "game/session.h"
#include "platform/core/type_info.h"

namespace play {

// Only the separator is looked for, so "TYPE::" with an empty field part counts as a class-wide
// word too.
bool isClassFieldWord(const std::string& word) {
  return word.find("::") != std::string::npos;
}

// Splits at the first "::", so "Car::count" looks up count in Car. A word without the separator
// becomes a type with an empty field name. `error` is written only when null is returned.
const engine::ClassFieldInfo* Session::classField(const std::string& word, std::string& error) {
  const auto sep = word.find("::");
  const std::string type = word.substr(0, sep);
  const std::string name = sep == std::string::npos ? "" : word.substr(sep + 2);
  const engine::ClassFieldTable& table = engine_.types().classFieldTable();
  if (const engine::ClassFieldInfo* f = table.find(type, name)) return f;
  // A type that has class-wide fields but not this one gets a different message from a type that
  // has none in the table.
  error = table.hasType(type) ? type + " has no class-wide field " + name
                              : "no class-wide fields of " + type;
  return nullptr;
}

Outcome printClassField(Session& s, const std::string& word) {
  std::string err;
  const engine::ClassFieldInfo* f = s.classField(word, err);
  if (!f) return Outcome::error(err);
  const void* storage = f->address(s.engine());
  // Null storage is no failure: the line says the type does not exist yet and the outcome stays
  // ok.
  if (storage)
    fmt::print("{} = {}\n", word, f->codec->toText(storage));
  else
    fmt::print("{}: {} does not exist yet\n", word, f->type);
  return Outcome::ok();
}

void printClassFieldsOf(Session& s, const engine::TypeInfo& type) {
  for (const engine::ClassFieldInfo* f : s.engine().types().classFieldTable().fieldsOf(type.name()))
    fmt::print("    {}::{} = {}\n", f->type, f->name, f->codec->toText(f->address(s.engine())));
}

}  // namespace play
