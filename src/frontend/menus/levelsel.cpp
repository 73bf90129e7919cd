#include "frontend/menus/levelsel.h"

#include "frontend/levels/level_locks.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "shared/link_settings.h"
#include "shared/scene_ids.h"

namespace frontend {

using engine::Engine;

void levelsel::start() {
  gameescape = true;
  thishurdal = true;
  fixStoredLevel();
  hideUnlockedLocks(obj12->locksimg);
  camer1->setActive(true);
  btnsteering->color = engine::Color(0, 0, 1, 1);
  camera2->setActive(false);
}

void levelsel::update() {
  if (engine::input().getKey("back") && gameescape) {
    exitdialog->setActive(true);
    menuitems->setActive(false);
    engine::audio().setPaused(true);
    Engine::current().time().setTimeScale(0);
    gameescape = false;
  }
  if (loadingrot) {
    loadinitems->setActive(true);
    menuitems->setActive(false);
    secondlvl16->setActive(false);
    firstlvl8->setActive(false);
    spin(rotate1, rotate2);
    startStep("nextmovment", 3.5f);
  }
}

void levelsel::nextmovment() {
  loadinitems->setActive(false);
  camer1->setActive(false);
  camera2->setActive(true);
  loadingrot = false;
  startStep("menumovment", 0.001f);
}

void levelsel::menumovmentStarts() {
  loadinitems->setActive(false);
}

void levelsel::menumovment() {
  if (!thishurdal) return;
  menuitems->setActive(true);
  setResponds(playbnis1, true);
  setScale(playbnis1, 1);
  menuitems->transform().setLocalPosition(engine::Vec3(0, kMenuY, 0));
  setScale(*menuitems, 1);
  thishurdal = false;
}

void levelsel::btnplay() {
  loadinitems->setActive(false);
  setResponds(playbnis1, false);
  previoulvlare->setActive(false);
  secondlvl16->setActive(false);
  Engine::current().scenes().load(scenes::kBuildMenu);
}

void levelsel::nextbtnis() {
  backbtnis->setActive(false);
  nextlvlsare->setActive(false);
  level16camera->setActive(true);
  level1camera->setActive(false);
  firstlvl8->setActive(false);
  startStep("btnlvl16th", 0.01f);
}

void levelsel::btnlvl16th() {
  secondlvl16->setActive(true);
  previoulvlare->setActive(true);
}

void levelsel::previousbtnis() {
  previoulvlare->setActive(false);
  gameescape = false;
  camera2->setActive(false);
  place(menuitems, Placement::Hidden);
  secondlvl16->setActive(false);
  level1camera->setActive(true);
  startStep("btnlvl8th1", 0.01f);
}

void levelsel::btnlvl8th1() {
  nextlvlsare->setActive(true);
  firstlvl8->setActive(true);
  backbtnis->setActive(true);
}

void levelsel::backbtnmainmenu() {
  gameescape = true;
  previoulvlare->setActive(false);
  nextlvlsare->setActive(false);
  backbtnis->setActive(false);
  camera2->setActive(true);
  firstlvl8->setActive(false);
  secondlvl16->setActive(false);
  place(menuitems, Placement::Hidden);
  startStep("menu1movment1is", 1.5f);
}

void levelsel::menu1movment1is() {
  menuitems->setActive(true);
  setScale(*menuitems, 1);
  setResponds(playbnis1, true);
  menuitems->transform().setLocalPosition(engine::Vec3(0, kMenuY, 0));
  setScale(playbnis1, 1);
}

void levelsel::settingactive() {
  gameescape = false;
  settingpanalactive->setActive(true);
}

void levelsel::closeSettings(Placement placement, float delay) {
  settingpanalactive->setActive(false);
  previoulvlare->setActive(false);
  nextlvlsare->setActive(false);
  backbtnis->setActive(false);
  camera2->setActive(true);
  firstlvl8->setActive(false);
  secondlvl16->setActive(false);
  place(menuitems, placement);
  setResponds(playbnis1, true);
  setScale(playbnis1, 1);
  startStep("menu1movment1is", delay);
}

void levelsel::backsettingbtn() {
  closeSettings(Placement::Parked, 0.15f);
}

void levelsel::back1settingbtn1() {
  closeSettings(Placement::Collapsed, 0.01f);
}

void levelsel::soundscntrl() {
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

void levelsel::yesbtn() {
  Engine::current().device().quit();
}

void levelsel::nobtn() {
  exitdialog->setActive(false);
  menuitems->setActive(true);
  gameescape = true;
  Engine::current().time().setTimeScale(1);
  engine::audio().setPaused(false);
}

void levelsel::btnrate() {
  weblinks::open(weblinks::kRate);
}

void levelsel::moregame() {
  weblinks::open(weblinks::kMoreGames);
}

void levelsel::mainone1212() {}

void levelsel::describe(engine::TypeBuilder<levelsel>& t) {
  t.name("levelsel")
      .field("loadinitems", &levelsel::loadinitems)
      .required()
      .field("rotate1", &levelsel::rotate1)
      .required()
      .field("rotate2", &levelsel::rotate2)
      .required()
      .field("camer1", &levelsel::camer1)
      .required()
      .field("camera2", &levelsel::camera2)
      .required()
      .field("menuitems", &levelsel::menuitems)
      .required()
      .field("playbnis1", &levelsel::playbnis1)
      .required()
      .field("firstlvl8", &levelsel::firstlvl8)
      .required()
      .field("secondlvl16", &levelsel::secondlvl16)
      .required()
      .field("nextlvlsare", &levelsel::nextlvlsare)
      .required()
      .field("previoulvlare", &levelsel::previoulvlare)
      .required()
      .field("backbtnis", &levelsel::backbtnis)
      .required()
      .field("level1camera", &levelsel::level1camera)
      .required()
      .field("level16camera", &levelsel::level16camera)
      .required()
      .field("settingpanalactive", &levelsel::settingpanalactive)
      .required()
      .field("exitdialog", &levelsel::exitdialog)
      .required()
      .field("soundbtnis", &levelsel::soundbtnis)
      .required()
      .field("soundopn", &levelsel::soundopn)
      .required()
      .field("soundclose", &levelsel::soundclose)
      .required()
      .field("btnsteering", &levelsel::btnsteering)
      .required()
      .field("obj12", &levelsel::obj12)
      .required()
      .field("loadingrot", &levelsel::loadingrot)
      .field("gameescape", &levelsel::gameescape)
      .field("thishurdal", &levelsel::thishurdal)
      .field("soundis", &levelsel::soundis)
      .method("btnplay", &levelsel::btnplay)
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
