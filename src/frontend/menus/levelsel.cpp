/*
 * Runs a menu whose level buttons are replaced by a scene load. Each frame update looks for the
 * back key and then lets loadingPhase do its work. The flag gameescape says whether the back key
 * may open the exit dialog: opening it clears the flag, and nobtn or backbtnmainmenu sets it
 * again.
 */
#include "frontend/menus/levelsel.h"

#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "shared/link_settings.h"
#include "shared/scene_ids.h"

namespace frontend {

using engine::Engine;

// Hands the base class this menu's own delays and play button scale; the shared steps are the same
// code as in the other menus.
levelsel::levelsel()
    : MenuController({.nextmovment = 3.5f,
                      .menumovment = 0.001f,
                      .btnlvl16th = 0.01f,
                      .btnlvl8th1 = 0.01f,
                      .backsettingbtn = 0.15f,
                      .back1settingbtn1 = 0.01f,
                      .playScale = 1}) {}

void levelsel::start() {
  startMenu();
}

void levelsel::update() {
  // Clearing gameescape inside the block keeps a held key from repeating the pause on later
  // frames.
  if (engine::input().getKey("back") && gameescape) {
    exitdialog->setActive(true);
    menuitems->setActive(false);
    engine::audio().setPaused(true);
    Engine::current().time().setTimeScale(0);
    gameescape = false;
  }
  loadingPhase();
}

// Switches off the spinner and paging items and stops the play button responding before asking for
// the load, so a second press does not start another.
void levelsel::btnplay() {
  loadinitems->setActive(false);
  setResponds(playbnis1, false);
  previoulvlare->setActive(false);
  secondlvl16->setActive(false);
  Engine::current().scenes().load(scenes::kBuildMenu);
}

void levelsel::backbtnmainmenu() {
  gameescape = true;
  leaveLevelPages();
  place(menuitems, Placement::Hidden);
  // The menu is hidden at once and menu1movment1is follows 1.5 s later.
  startStep(&levelsel::menu1movment1is, 1.5f);
}

// Undoes all five changes the back key made in update: dialog, menu, sound, time scale and
// gameescape. A change added there needs its reverse here.
void levelsel::nobtn() {
  exitdialog->setActive(false);
  menuitems->setActive(true);
  gameescape = true;
  Engine::current().time().setTimeScale(1);
  engine::audio().setPaused(false);
}

void levelsel::moregame() {
  weblinks::open(weblinks::kMoreGames);
}

void levelsel::describe(engine::TypeBuilder<levelsel>& t) {
  t.name("levelsel");
  describeAllFields(t);
  t.method("btnplay", &levelsel::btnplay)
      .method("nextbtnis", &levelsel::nextbtnis)
      .method("previousbtnis", &levelsel::previousbtnis)
      .method("backbtnmainmenu", &levelsel::backbtnmainmenu)
      .method("settingactive", &levelsel::settingactive)
      .method("backsettingbtn", &levelsel::backsettingbtn)
      .method("back1settingbtn1", &levelsel::back1settingbtn1)
      .method("soundscntrl", &levelsel::soundscntrl)
      .method("yesbtn", &levelsel::yesbtn)
      .method("nobtn", &levelsel::nobtn)
      .method("btnrate", &levelsel::btnrate)
      .method("moregame", &levelsel::moregame)
      .method("mainone1212", &levelsel::mainone1212)
      .timedStep("nextmovment", &levelsel::nextmovment)
      .timedStep("menumovment", &levelsel::menumovment, &levelsel::menumovmentStarts)
      .timedStep("menu1movment1is", &levelsel::menu1movment1is)
      .timedStep("btnlvl8th1", &levelsel::btnlvl8th1)
      .timedStep("btnlvl16th", &levelsel::btnlvl16th);
}

}  // namespace frontend
