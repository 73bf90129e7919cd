/*
 * Drives a short loading phase and then a menu with level pages. While loadingrot is set, update
 * asks for nextmovment, which clears the flag and schedules menumovment to show the menu. Paging
 * away shrinks and deactivates the menu, and backbtnmainmenu has to restore the scale before
 * menumovment activates it again.
 */
#include "frontend/menus/mainmenucntrl.h"

#include "shared/scene_ids.h"

namespace frontend {

using engine::Engine;

// Sets just the second page's delay; the first page, the menu and the loading phase get theirs as
// literals in the methods below.
mainmenucntrl::mainmenucntrl() : MenuController({.btnlvl16th = 0.5f}) {}

void mainmenucntrl::start() {
  loadinitems->setActive(false);
  camer1->setActive(false);
  camera2->setActive(true);
}

void mainmenucntrl::update() {
  // Zero delay, so loading ends almost at once; the visible wait is the 3.5 s in nextmovment.
  if (loadingrot) startStep(&MenuController::nextmovment, 0);
}

void mainmenucntrl::nextmovment() {
  camera2->setActive(true);
  // Stops update from asking for this step again.
  loadingrot = false;
  startStep(&MenuController::menumovment, 3.5f);
}

// Activates the menu and nothing more: scale is the caller's job, which is why backbtnmainmenu
// sets it to 1 first.
void mainmenucntrl::menumovment() {
  menuitems->setActive(true);
}

void mainmenucntrl::btnplay() {
  Engine::current().scenes().load(scenes::kMainScene);
  // Then what the previous-page button does; it lasts until the load replaces the scene.
  previousbtnis();
}

void mainmenucntrl::btnlvl8th() {
  btnlvl8th1();  // next-page button, level page 1 and back button on
}

// Clears the menu and second page at once, then brings up the first page a second later through
// btnlvl8th. btnplay uses it too, so changes here also show after Play.
void mainmenucntrl::previousbtnis() {
  previoulvlare->setActive(false);
  camera2->setActive(false);
  menuitems->setActive(false);
  secondlvl16->setActive(false);
  setScale(*menuitems, 0);
  level1camera->setActive(true);
  startStep(&mainmenucntrl::btnlvl8th, 1.0f);
}

void mainmenucntrl::backbtnmainmenu() {
  leaveLevelPages();
  // previousbtnis left the scale at 0; without this the menu would come back active but invisible.
  setScale(*menuitems, 1);
  level1camera->setActive(true);
  startStep(&MenuController::menumovment, 3.5f);
}

// Lists its links one by one instead of calling describeAllFields; playbnis1 and exitdialog, which
// other menus use, are not among them.
void mainmenucntrl::describe(engine::TypeBuilder<mainmenucntrl>& t) {
  t.name("mainmenucntrl")
      .field("loadinitems", &mainmenucntrl::loadinitems)
      .required()
      .field("camer1", &mainmenucntrl::camer1)
      .required()
      .field("camera2", &mainmenucntrl::camera2)
      .required()
      .field("menuitems", &mainmenucntrl::menuitems)
      .required()
      .field("firstlvl8", &mainmenucntrl::firstlvl8)
      .required()
      .field("secondlvl16", &mainmenucntrl::secondlvl16)
      .required()
      .field("nextlvlsare", &mainmenucntrl::nextlvlsare)
      .required()
      .field("previoulvlare", &mainmenucntrl::previoulvlare)
      .required()
      .field("backbtnis", &mainmenucntrl::backbtnis)
      .required()
      .field("level1camera", &mainmenucntrl::level1camera)
      .required()
      .field("level16camera", &mainmenucntrl::level16camera)
      .required()
      .field("loadingrot", &mainmenucntrl::loadingrot)
      .method("btnplay", &mainmenucntrl::btnplay)
      .method("nextbtnis", &mainmenucntrl::nextbtnis)
      .method("previousbtnis", &mainmenucntrl::previousbtnis)
      .method("backbtnmainmenu", &mainmenucntrl::backbtnmainmenu)
      .timedStep("nextmovment", &MenuController::nextmovment)
      .timedStep("menumovment", &MenuController::menumovment, &mainmenucntrl::menumovmentStarts)
      .timedStep("btnlvl8th", &mainmenucntrl::btnlvl8th)
      .timedStep("btnlvl16th", &mainmenucntrl::btnlvl16th);
}

}  // namespace frontend
