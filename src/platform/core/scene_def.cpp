#include "platform/core/scene_def.h"

#include <fmt/format.h>

#include "platform/services/json_text.h"

namespace engine {

std::string LoadError::text() const {
  std::string s = file;
  if (!objectPath.empty()) s += ": " + objectPath;
  if (!field.empty()) s += ": " + field;
  return s + ": " + message;
}

std::string ContentDef::pathOf(int node) const {
  std::string p;
  for (int n = node; n >= 0; n = nodes[n].parent) p = "/" + nodes[n].name + p;
  return p;
}

namespace {
int findChild(const ContentDef& def, const std::vector<int>& among, std::string_view name) {
  for (int c : among)
    if (def.nodes[c].name == name) return c;
  return -1;
}

int walk(const ContentDef& def, int node, std::string_view rest) {
  while (node >= 0 && !rest.empty()) {
    const auto slash = rest.find('/');
    const std::string_view seg = rest.substr(0, slash);
    rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
    if (seg.empty() || seg == ".") continue;
    node = findChild(def, def.nodes[node].children, seg);
  }
  return node;
}
}  // namespace

int ContentDef::findAbsolute(std::string_view path) const {
  if (path.empty() || path[0] != '/') return -1;
  path.remove_prefix(1);
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const int root = findChild(*this, roots, first);
  if (root < 0 || slash == std::string_view::npos) return root;
  return walk(*this, root, path.substr(slash + 1));
}

int ContentDef::findRelative(int from, std::string_view path) const {
  return walk(*this, from, path);
}

bool readJsonFile(const std::string& file, nlohmann::json& out, std::string& error) {
  JsonText text;
  if (!readJsonText(file, text, error)) return false;
  if (!text.duplicates.empty()) {
    const JsonDuplicate& d = text.duplicates.begin()->second.front();
    error = fmt::format("{}: {}{}: the key is written twice", file,
                        d.path.empty() ? "" : d.path + ": ", d.key);
    return false;
  }
  out = std::move(text.value);
  return true;
}

}  // namespace engine
