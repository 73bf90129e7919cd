/*
 * Holds the build list, switches scenes and copies templates. `load` only records a request;
 * `applyPending` later carries it out through `loadNow`, which clears the world and has
 * `buildContent` fill it again. At most one request waits, and a newer one replaces it. Templates
 * use the same builder but appear at once, without clearing anything.
 */
#include "platform/core/scene_manager.h"

#include <fmt/format.h>

#include "platform/core/engine.h"
#include "platform/core/scene_builder.h"
#include "platform/core/scene_section.h"
#include "platform/services/json_text.h"

namespace engine {

SceneManager::SceneManager(Engine& engine, const std::string& contentDir)
    : engine_(engine), content_(engine.types(), contentDir) {}

bool SceneManager::loadBuildList(std::string& error) {
  const std::string file = content_.dir() + "/scenes/build.json";
  try {
    nlohmann::json j;
    if (!readJsonFile(file, j, error)) return false;
    const auto scenes = j.is_object() ? j.find("scenes") : j.end();
    if (!j.is_object() || scenes == j.end() || !scenes->is_array()) {
      error = file + ": expected {\"scenes\": [names by build index]}";
      return false;
    }
    // Filled aside and moved into `build_` only when every entry is good, so a failed read keeps
    // the previous list.
    std::vector<std::string> build;
    for (const auto& s : *scenes) {
      if (!s.is_string()) {
        // Each good entry adds one name, so the size is also the index of the bad entry: after two
        // names the message says scenes[2].
        error = fmt::format("{}: scenes[{}]: every entry must be a scene name", file, build.size());
        return false;
      }
      build.push_back(s.get<std::string>());
    }
    build_ = std::move(build);
    return true;
  } catch (const nlohmann::json::exception& e) {
    error = file + ": " + caughtAtGuard(e);
    return false;
  }
}

std::string SceneManager::describe(const Request& r) const {
  return r.index >= 0 ? fmt::format("\"{}\" (#{})", r.name, r.index)
                      : fmt::format("\"{}\"", r.name);
}

void SceneManager::load(const std::string& name) {
  int index = -1;
  // The first match wins, so a name listed twice loads under its lower index.
  for (std::size_t i = 0; i < build_.size(); ++i)
    if (build_[i] == name) {
      index = static_cast<int>(i);
      break;
    }
  if (index < 0) {
    engine_.log().error(fmt::format("scene \"{}\" is not in the build list", name));
    return;
  }
  Request r{name, index};
  if (pending_)
    engine_.log().warning(
        fmt::format("scene load {} superseded by {}", describe(*pending_), describe(r)));
  pending_ = r;
}

void SceneManager::load(int buildIndex) {
  // With three scenes, 0 to 2 are valid; any other index is logged and leaves an earlier pending
  // request in place.
  if (buildIndex < 0 || buildIndex >= static_cast<int>(build_.size())) {
    engine_.log().error(fmt::format("build index {} is not in the build list", buildIndex));
    return;
  }
  Request r{build_[buildIndex], buildIndex};
  if (pending_)
    engine_.log().warning(
        fmt::format("scene load {} superseded by {}", describe(*pending_), describe(r)));
  pending_ = r;
}

bool SceneManager::loadNow(const std::string& name, int buildIndex,
                           std::vector<LoadError>& errors) {
  // The content must be obtained before the world is cleared: a refused scene then leaves the
  // current one running.
  const ContentDef* def = content_.scene(name, errors);
  if (!def) return false;
  // Destroying the scene ends its routines; those of kept objects go on.
  engine_.world().clearScene();
  // Set before the sections are applied and the objects are woken, so code run by either already
  // sees the new scene's name and index.
  current_ = name;
  currentIndex_ = buildIndex;
  ++loads_;
  engine_.timeline().record("scene", describe({name, buildIndex}));
  // Every section is called, also for keys this scene lacks; the null tells it not to keep the
  // last scene's settings.
  for (const auto& [key, section] : content_.sections()) {
    auto it = def->sections.find(key);
    section->apply(it == def->sections.end() ? nullptr : &it->second);
  }
  buildContent(engine_, *def, nullptr, &content_);
  return true;
}

void SceneManager::applyPending() {
  if (!pending_) return;
  // The request is copied and cleared before loading, so a load requested while the new scene's
  // objects wake stays pending for the next call instead of being wiped.
  const Request r = *pending_;
  pending_.reset();
  std::vector<LoadError> errors;
  if (!loadNow(r.name, r.index, errors)) {
    for (const auto& e : errors) engine_.log().error(e.text());
    engine_.log().error(fmt::format("scene {} refused; the current scene stays", describe(r)));
  }
}

GameObject* SceneManager::instantiate(const TemplateRef& t, GameObject* parent) {
  std::vector<LoadError> errors;
  const ContentDef* def = content_.templ(t.name, errors);
  if (!def) {
    for (const auto& e : errors) engine_.log().error(e.text());
    return nullptr;
  }
  // The objects are already awake when the caller receives the root.
  auto roots = buildContent(engine_, *def, parent, &content_);
  return roots.empty() ? nullptr : roots.front();
}

GameObject* SceneManager::instantiate(const TemplateRef& t, const Vec3& position,
                                      const Quat& rotation, GameObject* parent) {
  std::vector<LoadError> errors;
  const ContentDef* def = content_.templ(t.name, errors);
  if (!def) {
    for (const auto& e : errors) engine_.log().error(e.text());
    return nullptr;
  }
  // The pose is in world space even under a parent; the root's scale still comes from the
  // template.
  const RootPose pose{position, rotation};
  auto roots = buildContent(engine_, *def, parent, &content_, &pose);
  return roots.empty() ? nullptr : roots.front();
}

}  // namespace engine
