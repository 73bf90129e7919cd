/*
 * Steps an index through a list of templates and keeps a single copy on show. start() makes this
 * object the place where copies appear; update() moves the index on a key press and calls Load(),
 * which removes the old copy before making the new one.
 */
#include "sceneeffects/demo/PrefabChange.h"

#include <cstdlib>
#include <string>

#include "platform/input/input.h"

namespace sceneeffects {

using engine::Engine;

void PrefabChange::start() {
  mRefPos = &gameObject();
  Load();
}

void PrefabChange::update() {
  const engine::Input& in = engine::input();
  const int n = static_cast<int>(mPrefabs.size());
  // With no templates there is nothing to step through (and the remainder would divide by 0).
  if (n == 0) return;
  if (in.getKeyDown("up")) {
    // Wraps at the end: with 4 templates, index 3 goes to 0.
    mIndex = std::abs((mIndex + 1) % n);
    Load();
  }
  if (in.getKeyDown("down")) {
    mIndex = std::abs((mIndex - 1) % n);
    Load();
  }
}

void PrefabChange::Load() {
  if (engine::GameObject* shown = mActual.get()) shown->world().destroyImmediate(*shown);
  // Cleared first, so that the early returns below leave no reference to the destroyed copy.
  mActual = {};
  if (mPrefabs.empty()) return;
  // An index a script moved past the list shows nothing.
  if (mIndex < 0 || mIndex >= static_cast<int>(mPrefabs.size())) return;
  const engine::TemplateRef& prefab = mPrefabs[static_cast<std::size_t>(mIndex)];
  const engine::Transform& at = mRefPos->transform();
  mActual = Engine::current().scenes().instantiate(prefab, at.position(), at.rotation());
  // The caption is optional; index 2 and a template named Rain give "2 Rain".
  if (engine::Text* caption = mText.get())
    caption->text = std::to_string(mIndex) + " " + prefab.name;
}

void PrefabChange::describe(engine::TypeBuilder<PrefabChange>& t) {
  t.name("PrefabChange")
      .field("mPrefabs", &PrefabChange::mPrefabs)
      .field("mText", &PrefabChange::mText)
      .state("mIndex", &PrefabChange::mIndex)
      .state("mRefPos", &PrefabChange::mRefPos)
      .state("mActual", &PrefabChange::mActual)
      .method("Load", &PrefabChange::Load);
}

}  // namespace sceneeffects
