#include "frontend/menus/lodingcntrl.h"

#include "frontend/levels/level_locks.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "shared/link_settings.h"

namespace frontend {

using engine::Engine;

void lodingcntrl::start() {
  gameescape = true;
  thishurdal = true;
  fixStoredLevel();
  hideUnlockedLocks(obj12->locksimg);
  camer1->setActive(true);
  btnsteering->color = engine::Color(0, 0, 1, 1);
  camera2->setActive(false);
}

void lodingcntrl::update() {
  if (engine::input().getKey("back") && gameescape) {
    exitdialog->setActive(true);
    engine::audio().setPaused(true);
    gameescape = false;
    Engine::current().time().setTimeScale(0);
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

void lodingcntrl::nextmovment() {
  loadinitems->setActive(false);
  camer1->setActive(false);
  camera2->setActive(true);
  loadingrot = false;
  startStep("menumovment", 0.005f);
}

void lodingcntrl::menumovmentStarts() {
  loadinitems->setActive(false);
}

void lodingcntrl::menumovment() {
  if (!thishurdal) return;
  menuitems->setActive(true);
  setResponds(playbnis1, true);
  setScale(playbnis1, 0.7f);
  menuitems->transform().setLocalPosition(engine::Vec3(0, kMenuY, 0));
  setScale(*menuitems, 1);
  thishurdal = false;
}

void lodingcntrl::btnplay() {
  loadinitems->setActive(false);
  camera2->setActive(false);
  setResponds(playbnis1, false);
  previoulvlare->setActive(false);
  secondlvl16->setActive(false);
  level1camera->setActive(true);
  place(menuitems, Placement::Hidden);
  setScale(playbnis1, 0);
  startStep("btnlvl8th", 0.0001f);
}

void lodingcntrl::btnlvl8th() {
  gameescape = false;
  nextlvlsare->setActive(true);
  firstlvl8->setActive(true);
  backbtnis->setActive(true);
}

void lodingcntrl::nextbtnis() {
  backbtnis->setActive(false);
  nextlvlsare->setActive(false);
  level16camera->setActive(true);
  level1camera->setActive(false);
  firstlvl8->setActive(false);
  startStep("btnlvl16th", 0.005f);
}

void lodingcntrl::btnlvl16th() {
  secondlvl16->setActive(true);
  previoulvlare->setActive(true);
}

void lodingcntrl::previousbtnis() {
  previoulvlare->setActive(false);
  gameescape = false;
  camera2->setActive(false);
  place(menuitems, Placement::Hidden);
  secondlvl16->setActive(false);
  level1camera->setActive(true);
  startStep("btnlvl8th1", 0.0001f);
}

void lodingcntrl::btnlvl8th1() {
  nextlvlsare->setActive(true);
  firstlvl8->setActive(true);
  backbtnis->setActive(true);
}

void lodingcntrl::backbtnmainmenu() {
  gameescape = true;
  previoulvlare->setActive(false);
  nextlvlsare->setActive(false);
  backbtnis->setActive(false);
  camera2->setActive(true);
  firstlvl8->setActive(false);
  secondlvl16->setActive(false);
  place(menuitems, Placement::Hidden);
  loadinitems->setActive(true);
  startStep("menu1movment1is", 1.5f);
}

void lodingcntrl::menu1movment1is() {
  menuitems->setActive(true);
  setScale(*menuitems, 1);
  loadinitems->setActive(false);
  setResponds(playbnis1, true);
  menuitems->transform().setLocalPosition(engine::Vec3(0, kMenuY, 0));
  setScale(playbnis1, 0.7f);
}

void lodingcntrl::settingactive() {
  gameescape = false;
  settingpanalactive->setActive(true);
}

void lodingcntrl::closeSettings(Placement placement, float delay) {
  settingpanalactive->setActive(false);
  previoulvlare->setActive(false);
  nextlvlsare->setActive(false);
  backbtnis->setActive(false);
  camera2->setActive(true);
  firstlvl8->setActive(false);
  secondlvl16->setActive(false);
  place(menuitems, placement);
  setResponds(playbnis1, true);
  setScale(playbnis1, 0.7f);
  startStep("menu1movment1is", delay);
}

void lodingcntrl::backsettingbtn() {
  closeSettings(Placement::Parked, 3.5f);
}

void lodingcntrl::back1settingbtn1() {
  closeSettings(Placement::Collapsed, 1.0f);
}

void lodingcntrl::soundscntrl() {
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

void lodingcntrl::yesbtn() {
  Engine::current().device().quit();
}

void lodingcntrl::nobtn() {
  exitdialog->setActive(false);
  Engine::current().time().setTimeScale(1);
  engine::audio().setPaused(false);
  gameescape = true;
}

void lodingcntrl::btnrate() {
  weblinks::open(weblinks::kRate);
}

void lodingcntrl::btnfacebookpg() {
  weblinks::open(weblinks::kSocial);
}

void lodingcntrl::mainone1212() {}

void lodingcntrl::describe(engine::TypeBuilder<lodingcntrl>& t) {
  t.name("lodingcntrl")
      .field("loadinitems", &lodingcntrl::loadinitems)
      .required()
      .field("rotate1", &lodingcntrl::rotate1)
      .required()
      .field("rotate2", &lodingcntrl::rotate2)
      .required()
      .field("camer1", &lodingcntrl::camer1)
      .required()
      .field("camera2", &lodingcntrl::camera2)
      .required()
      .field("menuitems", &lodingcntrl::menuitems)
      .required()
      .field("playbnis1", &lodingcntrl::playbnis1)
      .required()
      .field("firstlvl8", &lodingcntrl::firstlvl8)
      .required()
      .field("secondlvl16", &lodingcntrl::secondlvl16)
      .required()
      .field("nextlvlsare", &lodingcntrl::nextlvlsare)
      .required()
      .field("previoulvlare", &lodingcntrl::previoulvlare)
      .required()
      .field("backbtnis", &lodingcntrl::backbtnis)
      .required()
      .field("level1camera", &lodingcntrl::level1camera)
      .required()
      .field("level16camera", &lodingcntrl::level16camera)
      .required()
      .field("settingpanalactive", &lodingcntrl::settingpanalactive)
      .required()
      .field("exitdialog", &lodingcntrl::exitdialog)
      .required()
      .field("soundbtnis", &lodingcntrl::soundbtnis)
      .required()
      .field("soundopn", &lodingcntrl::soundopn)
      .required()
      .field("soundclose", &lodingcntrl::soundclose)
      .required()
      .field("btnsteering", &lodingcntrl::btnsteering)
      .required()
      .field("obj12", &lodingcntrl::obj12)
      .required()
      .field("loadingrot", &lodingcntrl::loadingrot)
      .field("gameescape", &lodingcntrl::gameescape)
      .field("thishurdal", &lodingcntrl::thishurdal)
      .field("soundis", &lodingcntrl::soundis)
      .method("btnplay", &lodingcntrl::btnplay)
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
      .timedStep("menu1movment1is", &lodingcntrl::menu1movment1is)
      .timedStep("btnlvl8th", &lodingcntrl::btnlvl8th)
      .timedStep("btnlvl8th1", &lodingcntrl::btnlvl8th1)
      .timedStep("btnlvl16th", &lodingcntrl::btnlvl16th);
}

}  // namespace frontend
