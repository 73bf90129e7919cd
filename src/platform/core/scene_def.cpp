/*
 * Formats load errors, finds nodes by path and reads JSON files. Every path lookup ends in
 * `child`, which searches the sorted index made by `indexNames`, so the index must be rebuilt
 * after names or children change. A failed lookup gives -1.
 */
#include "platform/core/scene_def.h"

#include <algorithm>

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
  // Climbs to the root, prepending each name: "/C", then "/B/C", then "/A/B/C".
  for (int n = node; n >= 0; n = nodes[n].parent) p = "/" + nodes[n].name + p;
  return p;
}

void ContentDef::indexNames() {
  childNames_.clear();
  childNames_.reserve(nodes.size());
  const std::hash<std::string_view> hash;
  auto add = [&](int parent, const std::vector<int>& among) {
    for (int c : among) childNames_.push_back({parent, hash(nodes[c].name), c});
  };
  // Roots are filed under parent -1, the key by which `findFromRoots` asks for them.
  add(-1, roots);
  for (int i = 0; i < static_cast<int>(nodes.size()); ++i) add(i, nodes[i].children);
  // Stable, so that of two siblings with one name the first stays first.
  std::stable_sort(childNames_.begin(), childNames_.end(), ChildName::before);
}

int ContentDef::child(int parent, std::string_view name) const {
  const std::size_t h = std::hash<std::string_view>{}(name);
  // `before` ignores the node, so the 0 is only a filler and the search lands on the first entry
  // with this parent and hash.
  auto it = std::lower_bound(childNames_.begin(), childNames_.end(), ChildName{parent, h, 0},
                             ChildName::before);
  // Different names can share a hash, so the name itself decides.
  for (; it != childNames_.end() && it->parent == parent && it->hash == h; ++it)
    if (nodes[it->node].name == name) return it->node;
  return -1;
}

int ContentDef::findAbsolute(std::string_view path) const {
  if (path.empty() || path[0] != '/') return -1;
  return findFromRoots(path.substr(1));
}

int ContentDef::findFromRoots(std::string_view path) const {
  const auto slash = path.find('/');
  const int root = child(-1, path.substr(0, slash));
  if (root < 0 || slash == std::string_view::npos) return root;
  return findRelative(root, path.substr(slash + 1));
}

int ContentDef::findRelative(int from, std::string_view path) const {
  int node = from;
  while (node >= 0 && !path.empty()) {
    const auto slash = path.find('/');
    const std::string_view seg = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty segments and "." stay on the current node: "B//C" and "./B/C" both reach what "B/C"
    // does.
    if (seg.empty() || seg == ".") continue;
    node = child(node, seg);
  }
  return node;
}

bool readJsonFile(const std::string& file, nlohmann::json& out, std::string& error) {
  JsonText text;
  if (!readJsonText(file, text, error)) return false;
  if (!text.duplicates.empty()) {
    // Only one repeated key is reported, and `out` is left untouched.
    const JsonDuplicate& d = text.duplicates.begin()->second.front();
    error = fmt::format("{}: {}{}: the key is written twice", file,
                        d.path.empty() ? "" : d.path + ": ", d.key);
    return false;
  }
  out = std::move(text.value);
  return true;
}

}  // namespace engine
