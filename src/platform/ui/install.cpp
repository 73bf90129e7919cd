/*
 * Adds the GUI module and registers the UI component types with an engine.
 */
#include "platform/ui/install.h"

#include "platform/ui/button.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/gui.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace engine {

void installUi(Engine& engine) {
  // A module already present is kept, along with the input queued in it.
  if (!engine.module<gui::GuiModule>()) engine.addModule(std::make_unique<gui::GuiModule>());
  engine.types().add<RectTransform>();
  engine.types().add<Text>();
  engine.types().add<Image>();
  engine.types().add<Slider>();
  engine.types().add<Button>();
  engine.types().add<EventTrigger>();
}

}  // namespace engine
