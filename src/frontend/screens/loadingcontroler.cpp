/*
 * Waits on one timed step, started with the component, and then loads the menu scene; the step is
 * also registered by name.
 */
#include "frontend/screens/loadingcontroler.h"

#include "shared/scene_ids.h"

namespace frontend {

void loadingcontroler::start() {
  startStep(&loadingcontroler::loadlevel, 3.5f);
}

void loadingcontroler::loadlevel() {
  engine::Engine::current().scenes().load(scenes::kMainMenu);
}

void loadingcontroler::describe(engine::TypeBuilder<loadingcontroler>& t) {
  t.name("loadingcontroler").timedStep("loadlevel", &loadingcontroler::loadlevel);
}

}  // namespace frontend
