#pragma once
// The engine as the game sets it up, with the toys and the screen-controls fixture content.

#include <memory>
#include <string>

#include "platform/core/engine.h"

namespace uitest {

/// The content folder of these tests.
std::string fixtureDir();

/// An engine with every game module and type and the toys, content from tests/fixtures/ui,
/// with the scene "ui_panel" loaded and one frame run.
std::unique_ptr<engine::Engine> panelEngine();

/// Runs `n` frames of 1/60 s.
void frames(engine::Engine& e, int n);

/// The component T on the object at `path`, or null.
template <class T>
T* on(engine::Engine& e, const std::string& path) {
  engine::GameObject* o = e.world().findPath(path);
  return o ? o->getComponent<T>() : nullptr;
}

/// True when some warning or error line contains `needle`.
bool warned(engine::Engine& e, const std::string& needle);

}  // namespace uitest
