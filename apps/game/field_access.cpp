/*
 * Turns a script's field word into a codec and an address. The word is split into a name and list
 * indices, the name is looked up on a type or a component, and the indices are then followed one
 * list at a time. A class-wide lookup can succeed with a null address, so callers must test it
 * before reading.
 */
#include "game/field_access.h"

#include <charconv>
#include <vector>

namespace play {

namespace {

// "FIELD[1][2]" into "FIELD" and {1, 2}; false on a malformed index.
bool splitIndices(const std::string& word, std::string& name, std::vector<std::size_t>& indices,
                  std::string& error) {
  const auto open = word.find('[');
  name = word.substr(0, open);
  for (std::size_t at = open; at != std::string::npos && at < word.size();) {
    const auto close = word.find(']', at);
    std::size_t i = 0;
    const char* b = word.data() + at + 1;
    const char* e = word.data() + (close == std::string::npos ? word.size() : close);
    auto [p, ec] = std::from_chars(b, e, i);
    // The brackets must hold digits and nothing else: "F[]", "F[2x]", "F[-1]" and "F[1" are
    // refused. Each further index must open with its own bracket, which rules out "F[1]x2]".
    if (close == std::string::npos || word[at] != '[' || ec != std::errc() || p != e || b == e) {
      error = "bad list index in " + word;
      return false;
    }
    indices.push_back(i);
    at = close + 1;
  }
  return true;
}

bool descend(FieldSlot& slot, const std::vector<std::size_t>& indices, const std::string& word,
             std::string& error) {
  for (std::size_t i : indices) {
    if (!slot.codec->elementCodec) {
      error = word + ": not a list";
      return false;
    }
    const std::size_t n = slot.codec->size(slot.address);
    if (i >= n) {
      error = word + ": index " + std::to_string(i) + " is past the list's " + std::to_string(n) +
              " elements";
      return false;
    }
    // The address moves first, while the codec is still the list's. For [0][2] the first pass
    // lands on inner list 0, the second on its element 2.
    slot.address = slot.codec->element(slot.address, i);
    slot.codec = slot.codec->elementCodec;
  }
  return true;
}

}  // namespace

bool isClassFieldWord(const std::string& word) {
  return word.find("::") != std::string::npos;
}

bool hasElementIndex(const std::string& word) {
  return !word.empty() && word.back() == ']';
}

bool resolveClassField(Session& s, const std::string& word, FieldSlot& out, std::string& error) {
  // The word must contain "::", which callers check with isClassFieldWord.
  const auto sep = word.find("::");
  const std::string typeName = word.substr(0, sep);
  std::string name;
  std::vector<std::size_t> indices;
  if (!splitIndices(word.substr(sep + 2), name, indices, error)) return false;
  const engine::TypeInfo* t = s.engine().types().find(typeName);
  if (!t) {
    error = "no class-wide fields of " + typeName;
    return false;
  }
  const engine::ClassFieldInfo* f = t->classField(name);
  if (!f) {
    error = typeName + " has no class-wide field " + name;
    return false;
  }
  out = {f->codec, f->address()};
  // Without a record there is no list to index, so an index is an error here, while the bare field
  // succeeds with a null address.
  if (!out.address && !indices.empty()) {
    error = word + ": " + typeName + " does not exist yet";
    return false;
  }
  return !out.address || descend(out, indices, word, error);
}

bool resolveField(Session& s, const std::string& path, const std::string& word, FieldSlot& out,
                  std::string& error) {
  std::string base;
  std::vector<std::size_t> indices;
  if (!splitIndices(word, base, indices, error)) return false;
  engine::Component* c = nullptr;
  const engine::FieldInfo* f = nullptr;
  if (!s.field(path, base, c, f, error)) return false;
  out = {f->codec, f->address(*c)};
  return descend(out, indices, word, error);
}

}  // namespace play
