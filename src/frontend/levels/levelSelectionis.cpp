/*
 * Starts a chosen level in two stages. OpenLevel checks and stores the choice, then clears
 * loadingrot223; with that flag false, update shows the spinner and asks for nextmovment1, which
 * loads the scene and hands over to lodingcntrl to set the flag again. So loadingrot223 is true
 * while the page is idle and false while a level is starting.
 */
#include "frontend/levels/levelSelectionis.h"

#include <fmt/format.h>

#include "frontend/levels/level_locks.h"
#include "frontend/menus/menu_screen.h"
#include "shared/pref_keys.h"
#include "shared/scene_ids.h"

namespace frontend {

using engine::Engine;

void levelSelectionis::start() {
  // Has to come before the locks: with nothing stored, "Level" becomes 1 here and level 1's icon
  // is then hidden.
  fixStoredLevel();
  hideUnlockedLocks(obj->locksimg);
  loadingrot223 = true;
}

void levelSelectionis::OpenLevel(int n) {
  lvlno = n;
  auto& prefs = Engine::current().prefs();
  // With "Level" at 3, level 3 goes on and level 4 returns here; lvlno already holds the refused
  // number by then.
  if (prefs.getInt(keys::kLevel) < n) return;
  // A button whose number the list does not hold would start a level nothing can show.
  if (n < 0 || n >= static_cast<int>(levels.size())) {
    engine::debugLog(fmt::format("{}: level {} has no entry in levels ({} entries); not started",
                                 describeSelf(), n, levels.size()));
    return;
  }
  // Written only after both checks, so a refused level leaves the earlier stored choice alone.
  prefs.setInt(keys::kLevelConditions, n);
  // An empty entry only skips the enabling; the level still starts.
  if (engine::Button* b = levels[n].get()) b->setEnabled(true);
  loadingrot223 = false;
}

void levelSelectionis::update() {
  if (loadingrot223) return;
  setScale(*firstlvl8, 0);
  backbtnis->setActive(false);
  loadinitems->setActive(true);
  spin(rotate1, rotate2);
  startStep(&levelSelectionis::nextmovment1, 3.0f);
}

void levelSelectionis::nextmovment1() {
  Engine::current().scenes().load(scenes::kBuildLevelNext);
  startStep(&levelSelectionis::lodingcntrl, 1.0f);
}

void levelSelectionis::lodingcntrl() {
  loadinitems->setActive(false);
  loadingrot223 = true;
}

void levelSelectionis::backlevel() {
  Engine::current().scenes().load(scenes::kBuildMenu);
}

void levelSelectionis::describe(engine::TypeBuilder<levelSelectionis>& t) {
  t.name("levelSelectionis")
      .field("rotate1", &levelSelectionis::rotate1)
      .required()
      .field("rotate2", &levelSelectionis::rotate2)
      .required()
      .field("loadinitems", &levelSelectionis::loadinitems)
      .required()
      .field("firstlvl8", &levelSelectionis::firstlvl8)
      .required()
      .field("obj", &levelSelectionis::obj)
      .required()
      .field("backbtnis", &levelSelectionis::backbtnis)
      .required()
      .field("lvlno", &levelSelectionis::lvlno)
      .field("loadingrot223", &levelSelectionis::loadingrot223)
      .field("levels", &levelSelectionis::levels)
      .required()
      .field("locksimg", &levelSelectionis::locksimg)
      .required()
      .method("OpenLevel", &levelSelectionis::OpenLevel)
      .method("backlevel", &levelSelectionis::backlevel)
      .timedStep("nextmovment1", &levelSelectionis::nextmovment1)
      .timedStep("lodingcntrl", &levelSelectionis::lodingcntrl);
}

}  // namespace frontend
