#include "platform/core/scene_def.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>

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

void ContentDef::indexNames() {
  childNames_.clear();
  childNames_.reserve(nodes.size());
  const std::hash<std::string_view> hash;
  auto add = [&](int parent, const std::vector<int>& among) {
    for (int c : among) childNames_.push_back({parent, hash(nodes[c].name), c});
  };
  add(-1, roots);
  for (int i = 0; i < static_cast<int>(nodes.size()); ++i) add(i, nodes[i].children);
  // Stable, so that of two siblings with one name the first stays first.
  std::stable_sort(childNames_.begin(), childNames_.end(), ChildName::before);
}

int ContentDef::child(int parent, std::string_view name) const {
  const std::size_t h = std::hash<std::string_view>{}(name);
  auto it = std::lower_bound(childNames_.begin(), childNames_.end(), ChildName{parent, h, 0},
                             ChildName::before);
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
    if (seg.empty() || seg == ".") continue;
    node = child(node, seg);
  }
  return node;
}

bool readJsonFile(const std::string& file, nlohmann::json& out, std::string& error) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) {
    error = fmt::format("{}: cannot open file", file);
    return false;
  }
  // Read in one piece, straight into the text that is parsed.
  std::string text(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
  in.seekg(0);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  try {
    out = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    const std::size_t upTo = std::min<std::size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
    const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<long>(upTo), '\n');
    std::string what = e.what();
    const auto pos = what.find("parse error");
    error = fmt::format("{}:{}: malformed JSON: {}", file, line,
                        pos == std::string::npos ? what : what.substr(pos));
    return false;
  }
  return true;
}

}  // namespace engine
