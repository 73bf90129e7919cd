#pragma once
// Engines for the render-model tests: bare, or as the game sets it up on tests/fixtures/render.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"

namespace rendertest {

/// The content folder of these tests.
std::string fixtureDir();

/// An engine with every game module and type on the fixture content, build list read, no scene.
std::unique_ptr<engine::Engine> fixtureEngine();

/// Loads a fixture scene now; false with the errors' text in `why`.
bool load(engine::Engine& e, const std::string& scene, std::string& why);

/// The loader's errors for a fixture scene that must be refused (empty when it loads).
std::vector<engine::LoadError> refusal(engine::Engine& e, const std::string& scene);

/// Runs `n` frames of 1/60 s.
void frames(engine::Engine& e, int n);

/// The component T on the object at `path`, or null.
template <class T>
T* on(engine::Engine& e, const std::string& path) {
  engine::GameObject* o = e.world().findPath(path);
  return o ? o->getComponent<T>() : nullptr;
}

/// Timeline events of one kind, in order.
std::vector<std::string> recorded(engine::Engine& e, const std::string& kind);

}  // namespace rendertest
