/*
 * Shows the spinner from frame to frame until a timed step hides it and loads the main scene.
 * `loadingrot` links the two: update works only while it is set, and the step clears it.
 */
#include "frontend/screens/splashloded.h"

#include "frontend/menus/menu_screen.h"
#include "shared/scene_ids.h"

namespace frontend {

void splashloded::start() {
  camer1->setActive(true);
}

void splashloded::update() {
  if (!loadingrot) return;
  loadinitems->setActive(true);
  spin(rotate1, rotate2);
  // Started again on each frame of the splash; the one from the first frame comes due first and
  // sets the splash's length.
  startStep(&splashloded::nextmovment, 3.5f);
}

void splashloded::nextmovment() {
  loadinitems->setActive(false);
  camer1->setActive(false);
  loadingrot = false;
  engine::Engine::current().scenes().load(scenes::kMainScene);
}

void splashloded::describe(engine::TypeBuilder<splashloded>& t) {
  t.name("splashloded")
      .field("loadingrot", &splashloded::loadingrot)
      .field("rotate1", &splashloded::rotate1)
      .required()
      .field("rotate2", &splashloded::rotate2)
      .required()
      .field("camer1", &splashloded::camer1)
      .required()
      .field("loadinitems", &splashloded::loadinitems)
      .required()
      .timedStep("nextmovment", &splashloded::nextmovment);
}

}  // namespace frontend
