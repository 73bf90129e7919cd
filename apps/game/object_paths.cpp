/*
 * Walks the object tree from the scene roots, one slash-separated segment at a time, and returns
 * the object the last segment names. Each step tries the plain name first and the name with an
 * index second, and the walk stops with null at the first segment that matches nothing.
 */
#include "game/object_paths.h"

#include <charconv>

namespace play {

namespace {

// Splits "NAME[N]" into NAME and N; false for any other segment.
bool splitIndex(std::string_view seg, std::string_view& name, std::size_t& index) {
  if (seg.size() < 4 || seg.back() != ']') return false;
  const auto open = seg.rfind('[');
  // At least one character must stand between the brackets, and the name before them may not be
  // empty.
  if (open == std::string_view::npos || open == 0 || open + 2 > seg.size() - 1) return false;
  const std::string_view digits = seg.substr(open + 1, seg.size() - open - 2);
  auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
  if (ec != std::errc() || p != digits.data() + digits.size()) return false;
  name = seg.substr(0, open);
  return true;
}

// An indexed segment counts down over visible matches: for "cloud_01[2]" two are passed over and
// the third is returned. Hidden objects use up no index.
template <class Ids>
engine::GameObject* pick(const engine::World& world, const Ids& ids, std::string_view seg) {
  for (engine::ObjectId id : ids)
    if (engine::GameObject* o = world.get(id); o && !o->hidden() && o->name() == seg) return o;
  std::string_view name;
  std::size_t index = 0;
  if (!splitIndex(seg, name, index)) return nullptr;
  for (engine::ObjectId id : ids)
    if (engine::GameObject* o = world.get(id); o && !o->hidden() && o->name() == name) {
      if (index == 0) return o;
      --index;
    }
  return nullptr;
}

}  // namespace

engine::GameObject* findIndexedPath(const engine::World& world, std::string_view path) {
  if (path.empty() || path[0] != '/') return nullptr;
  path.remove_prefix(1);
  std::vector<engine::ObjectId> roots;
  for (engine::GameObject* r : world.roots()) roots.push_back(r->id());
  engine::GameObject* at = nullptr;
  bool first = true;
  while (first || !path.empty()) {
    const auto slash = path.find('/');
    const std::string_view seg = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // After the first segment, empty and "." segments are skipped, so "/A//B/" finds the same
    // object as "/A/B"; a lone "/" gives null.
    if (seg.empty() || seg == ".") {
      if (first) return nullptr;
      continue;
    }
    at = first ? pick(world, roots, seg) : pick(world, at->transform().children(), seg);
    first = false;
    if (!at) return nullptr;
  }
  return at;
}

}  // namespace play
