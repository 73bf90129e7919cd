#include "sceneeffects/common/capped_copies.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

namespace sceneeffects {

namespace {

struct Copies {
  std::vector<engine::ObjectId> held;  // never more than the cap
  std::uint64_t sweptFrame = 0;        // frame of the last sweep of the dead
  bool warned = false;
};

struct TransparentHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Per engine, by template name.
struct CappedCopies {
  std::unordered_map<std::string, Copies, TransparentHash, std::equal_to<>> byTemplate;
};

CappedCopies& cappedCopies() {
  return engine::Engine::current().classFields<CappedCopies>();
}

}  // namespace

engine::GameObject* instantiateCapped(const engine::TemplateRef& t, const engine::Vec3& position,
                                      const engine::Quat& rotation, int cap,
                                      const engine::Component& who) {
  if (t.name.empty()) return nullptr;  // no template set: nothing to make, nothing to say
  engine::Engine& e = engine::Engine::current();
  auto& byTemplate = cappedCopies().byTemplate;
  auto it = byTemplate.find(t.name);
  if (it == byTemplate.end()) it = byTemplate.emplace(t.name, Copies{}).first;
  Copies& c = it->second;
  const auto limit = static_cast<std::size_t>(cap > 0 ? cap : 0);
  // Copies go at the end of a frame, so one sweep a frame sees every one that has gone.
  if (c.held.size() >= limit && c.sweptFrame != e.time().frameCount()) {
    std::erase_if(c.held, [&](engine::ObjectId id) { return e.world().get(id) == nullptr; });
    c.sweptFrame = e.time().frameCount();
  }
  if (c.held.size() >= limit) {
    if (!c.warned) {
      c.warned = true;
      e.log().warning(fmt::format(
          "{}: {} copies of template {} are alive; no more are made until some are gone",
          who.describeSelf(), limit, t.name));
    }
    return nullptr;
  }
  engine::GameObject* copy = e.scenes().instantiate(t, position, rotation);
  if (copy) c.held.push_back(copy->id());
  return copy;
}

int cappedCopiesHeld(const engine::TemplateRef& t) {
  const auto& byTemplate = cappedCopies().byTemplate;
  auto it = byTemplate.find(t.name);
  return it == byTemplate.end() ? 0 : static_cast<int>(it->second.held.size());
}

}  // namespace sceneeffects
