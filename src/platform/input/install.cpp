#include "platform/input/install.h"

#include "platform/input/input.h"
#include "platform/input/touch_button.h"
#include "platform/input/touch_controls.h"
#include "platform/input/touch_stick.h"

namespace engine {

void installInput(Engine& engine) {
  if (!engine.module<Input>()) engine.addModule(std::make_unique<Input>());
  if (!engine.module<TouchControls>()) engine.addModule(std::make_unique<TouchControls>());
  engine.types().add<TouchButton>();
  engine.types().add<TouchStick>();
}

}  // namespace engine
