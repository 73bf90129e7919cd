/*
 * Adds the input module unless the engine already has one.
 */
#include "platform/input/install.h"

#include "platform/input/input.h"

namespace engine {

void installInput(Engine& engine) {
  if (!engine.module<Input>()) engine.addModule(std::make_unique<Input>());
}

}  // namespace engine
