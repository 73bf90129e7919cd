/*
 * Runs a menu through timed steps: a loading phase, the menu panel, two level pages and the
 * settings panel. While `loadingrot` holds, loadingPhase keeps the spinner up and starts
 * nextmovment, which ends the phase and starts menumovment to bring the panel in. Page and
 * settings buttons switch some objects at once and leave the rest to a step started with a delay
 * from `timing_`. startMenu has to come first, since menumovment does nothing until `thishurdal`
 * is set.
 */
#include "frontend/menus/menu_controller.h"

#include "frontend/levels/level_locks.h"
#include "platform/audio/audio.h"
#include "shared/link_settings.h"

namespace frontend {

using engine::Engine;

void MenuController::startMenu() {
  gameescape = true;
  thishurdal = true;
  fixStoredLevel();
  hideUnlockedLocks(obj12->locksimg);
  camer1->setActive(true);
  btnsteering->color = engine::Color(0, 0, 1, 1);
  camera2->setActive(false);
}

void MenuController::loadingPhase() {
  if (!loadingrot) return;
  loadinitems->setActive(true);
  menuitems->setActive(false);
  secondlvl16->setActive(false);
  firstlvl8->setActive(false);
  spin(rotate1, rotate2);
  // Started on each loading frame, so nextmovment can come up more than once.
  startStep(&MenuController::nextmovment, timing_.nextmovment);
}

void MenuController::nextmovment() {
  loadinitems->setActive(false);
  camer1->setActive(false);
  camera2->setActive(true);
  loadingrot = false;
  startStep(&MenuController::menumovment, timing_.menumovment);
}

void MenuController::menumovmentStarts() {
  loadinitems->setActive(false);
}

void MenuController::menumovment() {
  // Lets the panel be set up once per startMenu, however often nextmovment has started this step;
  // the flag is cleared at the end.
  if (!thishurdal) return;
  menuitems->setActive(true);
  setResponds(playbnis1, true);
  setScale(playbnis1, timing_.playScale);
  menuitems->transform().setLocalPosition(engine::Vec3(0, kMenuY, 0));
  setScale(*menuitems, 1);
  thishurdal = false;
}

void MenuController::nextbtnis() {
  backbtnis->setActive(false);
  nextlvlsare->setActive(false);
  level16camera->setActive(true);
  level1camera->setActive(false);
  firstlvl8->setActive(false);
  startStep(&MenuController::btnlvl16th, timing_.btnlvl16th);
}

void MenuController::btnlvl16th() {
  secondlvl16->setActive(true);
  previoulvlare->setActive(true);
}

void MenuController::previousbtnis() {
  previoulvlare->setActive(false);
  gameescape = false;
  camera2->setActive(false);
  // Takes the menu panel out of the way before the first page's camera comes on; its buttons
  // follow in btnlvl8th1.
  place(menuitems, Placement::Hidden);
  secondlvl16->setActive(false);
  level1camera->setActive(true);
  startStep(&MenuController::btnlvl8th1, timing_.btnlvl8th1);
}

void MenuController::btnlvl8th1() {
  nextlvlsare->setActive(true);
  firstlvl8->setActive(true);
  backbtnis->setActive(true);
}

void MenuController::menu1movment1is() {
  menuitems->setActive(true);
  setScale(*menuitems, 1);
  setResponds(playbnis1, true);
  menuitems->transform().setLocalPosition(engine::Vec3(0, kMenuY, 0));
  setScale(playbnis1, timing_.playScale);
}

void MenuController::settingactive() {
  gameescape = false;
  settingpanalactive->setActive(true);
}

void MenuController::leaveLevelPages() {
  previoulvlare->setActive(false);
  nextlvlsare->setActive(false);
  backbtnis->setActive(false);
  camera2->setActive(true);
  firstlvl8->setActive(false);
  secondlvl16->setActive(false);
}

// Both ways out of settings end alike: the panel waits parked at x 789 or collapsed to scale 0,
// then menu1movment1is puts it at x 0 with scale 1 once `delay` has passed.
void MenuController::closeSettings(Placement placement, float delay) {
  settingpanalactive->setActive(false);
  leaveLevelPages();
  place(menuitems, placement);
  setResponds(playbnis1, true);
  setScale(playbnis1, timing_.playScale);
  startStep(&MenuController::menu1movment1is, delay);
}

void MenuController::backsettingbtn() {
  closeSettings(Placement::Parked, timing_.backsettingbtn);
}

void MenuController::back1settingbtn1() {
  closeSettings(Placement::Collapsed, timing_.back1settingbtn1);
}

void MenuController::soundscntrl() {
  // `soundis` is true while audio plays, so the sprite, the pause state and the flag must change
  // together.
  if (soundis) {
    soundbtnis->sprite = soundclose;
    engine::audio().setPaused(true);
    soundis = false;
  } else {
    soundbtnis->sprite = soundopn;
    engine::audio().setPaused(false);
    soundis = true;
  }
}

void MenuController::yesbtn() {
  Engine::current().device().quit();
}

void MenuController::btnrate() {
  weblinks::open(weblinks::kRate);
}

void MenuController::mainone1212() {}

}  // namespace frontend
