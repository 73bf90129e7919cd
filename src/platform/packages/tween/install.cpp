/*
 * Adds a TweenModule to the engine unless it already has one, so repeated calls are harmless.
 */
#include "platform/packages/tween/install.h"

#include <memory>

#include "platform/packages/tween/tween_module.h"

namespace engine {

void installTween(Engine& engine) {
  if (!engine.module<TweenModule>()) engine.addModule(std::make_unique<TweenModule>(engine));
}

}  // namespace engine
