/*
 * Opens directly on the level pages: start repairs the stored level, hides the unlocked icons and
 * has levelshow bring up the first page. nextbtnis and previousbtnis then switch pages in two
 * parts, first turning off the old page's items and then starting a timed step for the new one.
 * Leaving is a scene load, not a return to a menu in the same scene.
 */
#include "frontend/menus/mainmenuscrpt.h"

#include "frontend/levels/level_locks.h"
#include "platform/audio/audio.h"
#include "shared/scene_ids.h"

namespace frontend {

using engine::Engine;

// Both page delays are a thousandth of a second, so page changes look immediate.
mainmenuscrpt::mainmenuscrpt()
    : MenuController({.btnlvl16th = 0.001f,
                      .btnlvl8th1 = 0.001f,
                      .backsettingbtn = 0.15f,
                      .back1settingbtn1 = 0.1f,
                      .playScale = 0.7f}) {}

void mainmenuscrpt::start() {
  fixStoredLevel();
  // The icons belong to the object linked as obj12, so that link must be set before start runs.
  // "Level" is repaired first, because a stored 0 would hide no icon at all.
  hideUnlockedLocks(obj12->locksimg);
  levelshow();
}

void mainmenuscrpt::levelshow() {
  // Uses the same step as previousbtnis, with its own literal delay; changing btnlvl8th1 in the
  // constructor does not alter this first showing.
  startStep(&mainmenuscrpt::btnlvl8th1, 0.001f);
}

void mainmenuscrpt::nextbtnis() {
  // The back button goes off with the first page, so it cannot be pressed during the change.
  backbtnis->setActive(false);
  nextlvlsare->setActive(false);
  firstlvl8->setActive(false);
  startStep(&mainmenuscrpt::btnlvl16th, timing_.btnlvl16th);
}

void mainmenuscrpt::previousbtnis() {
  previoulvlare->setActive(false);
  camera2->setActive(false);
  // The menu is put away here too, so the first page never shares the screen with it.
  place(menuitems, Placement::Hidden);
  secondlvl16->setActive(false);
  startStep(&mainmenuscrpt::btnlvl8th1, timing_.btnlvl8th1);
}

// Replaces the whole scene, so nothing on the level pages needs resetting first.
void mainmenuscrpt::backbtnmainmenu() {
  Engine::current().scenes().load(scenes::kBuildSplash);
}

void mainmenuscrpt::settingactive() {
  settingpanalactive->setActive(true);
}

// Closes the dialog and sets time and sound running again. It touches neither gameescape nor the
// menu, unlike the same button in levelsel.
void mainmenuscrpt::nobtn() {
  exitdialog->setActive(false);
  Engine::current().time().setTimeScale(1);
  engine::audio().setPaused(false);
}

// Registers its links singly; loadinitems and the level cameras are not among them, so code added
// here should not count on those being linked.
void mainmenuscrpt::describe(engine::TypeBuilder<mainmenuscrpt>& t) {
  t.name("mainmenuscrpt")
      .field("camera2", &mainmenuscrpt::camera2)
      .required()
      .field("menuitems", &mainmenuscrpt::menuitems)
      .required()
      .field("playbnis1", &mainmenuscrpt::playbnis1)
      .required()
      .field("firstlvl8", &mainmenuscrpt::firstlvl8)
      .required()
      .field("secondlvl16", &mainmenuscrpt::secondlvl16)
      .required()
      .field("nextlvlsare", &mainmenuscrpt::nextlvlsare)
      .required()
      .field("previoulvlare", &mainmenuscrpt::previoulvlare)
      .required()
      .field("backbtnis", &mainmenuscrpt::backbtnis)
      .required()
      .field("settingpanalactive", &mainmenuscrpt::settingpanalactive)
      .required()
      .field("exitdialog", &mainmenuscrpt::exitdialog)
      .required()
      .field("obj12", &mainmenuscrpt::obj12)
      .required()
      .method("nextbtnis", &mainmenuscrpt::nextbtnis)
      .method("previousbtnis", &mainmenuscrpt::previousbtnis)
      .method("backbtnmainmenu", &mainmenuscrpt::backbtnmainmenu)
      .method("settingactive", &mainmenuscrpt::settingactive)
      .method("backsettingbtn", &mainmenuscrpt::backsettingbtn)
      .method("back1settingbtn1", &mainmenuscrpt::back1settingbtn1)
      .method("yesbtn", &mainmenuscrpt::yesbtn)
      .method("nobtn", &mainmenuscrpt::nobtn)
      .method("btnrate", &mainmenuscrpt::btnrate)
      .method("mainone1212", &mainmenuscrpt::mainone1212)
      .method("levelshow", &mainmenuscrpt::levelshow)
      .timedStep("menu1movment1is", &mainmenuscrpt::menu1movment1is)
      .timedStep("btnlvl8th1", &mainmenuscrpt::btnlvl8th1)
      .timedStep("btnlvl16th", &mainmenuscrpt::btnlvl16th);
}

}  // namespace frontend
