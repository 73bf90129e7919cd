/*
 * Moves between the menu and its level pages within one scene. btnplay hides the menu and goes
 * through btnlvl8th to the first page; backbtnmainmenu returns through the spinner to
 * menu1movment1is. gameescape follows that path: it is false on the level pages, so the back key
 * opens the exit dialog only from the menu side.
 */
#include "frontend/menus/lodingcntrl.h"

#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "shared/link_settings.h"

namespace frontend {

using engine::Engine;

// The 0.7 play scale is the same figure menu1movment1is writes directly; change the two together.
lodingcntrl::lodingcntrl()
    : MenuController({.nextmovment = 3.5f,
                      .menumovment = 0.005f,
                      .btnlvl16th = 0.005f,
                      .btnlvl8th1 = 0.0001f,
                      .backsettingbtn = 3.5f,
                      .back1settingbtn1 = 1.0f,
                      .playScale = 0.7f}) {}

void lodingcntrl::start() {
  startMenu();
}

void lodingcntrl::update() {
  // Unlike levelsel, this leaves the menu itself active behind the dialog, so nobtn has no menu to
  // bring back.
  if (engine::input().getKey("back") && gameescape) {
    exitdialog->setActive(true);
    engine::audio().setPaused(true);
    gameescape = false;
    Engine::current().time().setTimeScale(0);
  }
  loadingPhase();
}

void lodingcntrl::btnplay() {
  loadinitems->setActive(false);
  camera2->setActive(false);
  setResponds(playbnis1, false);
  previoulvlare->setActive(false);
  secondlvl16->setActive(false);
  level1camera->setActive(true);
  place(menuitems, Placement::Hidden);
  // Scaled to nothing as well as made unresponsive; menu1movment1is reverses both on the way back.
  setScale(playbnis1, 0);
  startStep(&lodingcntrl::btnlvl8th, 0.0001f);
}

void lodingcntrl::btnlvl8th() {
  // Turns off the exit dialog's key while level pages show; backbtnmainmenu turns it on again.
  gameescape = false;
  btnlvl8th1();  // next-page button, level page 1 and back button on
}

void lodingcntrl::backbtnmainmenu() {
  gameescape = true;
  leaveLevelPages();
  place(menuitems, Placement::Hidden);
  loadinitems->setActive(true);
  // Named through the base class, but the method is virtual, so the override below is what runs.
  // The spinner covers the 1.5 s wait.
  startStep(&MenuController::menu1movment1is, 1.5f);
}

// Restores what btnplay took away: the menu's activity, scale and position, and the play button's
// response and size. It also ends the spinner that backbtnmainmenu started.
void lodingcntrl::menu1movment1is() {
  menuitems->setActive(true);
  setScale(*menuitems, 1);
  loadinitems->setActive(false);
  setResponds(playbnis1, true);
  menuitems->transform().setLocalPosition(engine::Vec3(0, kMenuY, 0));
  setScale(playbnis1, 0.7f);
}

void lodingcntrl::nobtn() {
  exitdialog->setActive(false);
  Engine::current().time().setTimeScale(1);
  engine::audio().setPaused(false);
  gameescape = true;
}

void lodingcntrl::btnfacebookpg() {
  weblinks::open(weblinks::kSocial);
}

void lodingcntrl::describe(engine::TypeBuilder<lodingcntrl>& t) {
  t.name("lodingcntrl");
  describeAllFields(t);
  t.method("btnplay", &lodingcntrl::btnplay)
      .method("nextbtnis", &lodingcntrl::nextbtnis)
      .method("previousbtnis", &lodingcntrl::previousbtnis)
      .method("backbtnmainmenu", &lodingcntrl::backbtnmainmenu)
      .method("settingactive", &lodingcntrl::settingactive)
      .method("backsettingbtn", &lodingcntrl::backsettingbtn)
      .method("back1settingbtn1", &lodingcntrl::back1settingbtn1)
      .method("soundscntrl", &lodingcntrl::soundscntrl)
      .method("yesbtn", &lodingcntrl::yesbtn)
      .method("nobtn", &lodingcntrl::nobtn)
      .method("btnrate", &lodingcntrl::btnrate)
      .method("btnfacebookpg", &lodingcntrl::btnfacebookpg)
      .method("mainone1212", &lodingcntrl::mainone1212)
      .timedStep("nextmovment", &lodingcntrl::nextmovment)
      .timedStep("menumovment", &lodingcntrl::menumovment, &lodingcntrl::menumovmentStarts)
      .timedStep("menu1movment1is", &MenuController::menu1movment1is)
      .timedStep("btnlvl8th", &lodingcntrl::btnlvl8th)
      .timedStep("btnlvl8th1", &lodingcntrl::btnlvl8th1)
      .timedStep("btnlvl16th", &lodingcntrl::btnlvl16th);
}

}  // namespace frontend
