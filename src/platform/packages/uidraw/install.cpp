/*
 * Adds the drawing module once; a further call finds it and changes nothing.
 */
#include "platform/packages/uidraw/install.h"

#include "platform/packages/uidraw/ui_drawing.h"

namespace engine {

void installUiDrawing(Engine& engine) {
  if (!engine.module<uidraw::UiDrawing>())
    engine.addModule(std::make_unique<uidraw::UiDrawing>(engine));
}

}  // namespace engine
