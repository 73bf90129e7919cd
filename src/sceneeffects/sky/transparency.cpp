/*
 * Draws two sliders over a single process-wide pair of values, so each instance edits the same
 * settings and other code reads them through shared().
 */
#include "sceneeffects/sky/transparency.h"

#include "platform/ui/gui.h"

namespace sceneeffects {

namespace gui = engine::gui;

void transparency::onGUI() {
  ClassFields& s = shared();
  gui::label({300, 25, 200, 20}, "Clouds Density:");
  // The slider's result is stored straight back, so each GUI pass starts from the value the last
  // one left.
  s.density = gui::horizontalSlider({300, 45, 130, 20}, s.density, 0.5f, 1.5f);
  gui::label({600, 25, 200, 20}, "Clouds Darkness:");
  s.darkness = gui::horizontalSlider({600, 45, 130, 20}, s.darkness, 0, 0.4f);
  gui::label({760, 25, 200, 80},
             "It takes time to reduce cloudes density (old particle have to die). Due to the "
             "particle based system, total number of unique clouds is unlimited");
}

void transparency::describe(engine::TypeBuilder<transparency>& t) {
  t.name("transparency")
      .classField("density", &ClassFields::density)
      .classField("darkness", &ClassFields::darkness);
}

}  // namespace sceneeffects
