#include "frontend/menus/mainmenuscrpt.h"

#include "frontend/levels/level_locks.h"
#include "platform/audio/audio.h"
#include "shared/link_settings.h"
#include "shared/scene_ids.h"

namespace frontend {

using engine::Engine;

void mainmenuscrpt::start() {
  fixStoredLevel();
  hideUnlockedLocks(obj12->locksimg);
  levelshow();
}

void mainmenuscrpt::levelshow() {
  startStep("btnlvl8th1", 0.001f);
}

void mainmenuscrpt::btnlvl8th1() {
  nextlvlsare->setActive(true);
  firstlvl8->setActive(true);
  backbtnis->setActive(true);
}

void mainmenuscrpt::nextbtnis() {
  backbtnis->setActive(false);
  nextlvlsare->setActive(false);
  firstlvl8->setActive(false);
  startStep("btnlvl16th", 0.001f);
}

void mainmenuscrpt::btnlvl16th() {
  secondlvl16->setActive(true);
  previoulvlare->setActive(true);
}

void mainmenuscrpt::previousbtnis() {
  previoulvlare->setActive(false);
  camera2->setActive(false);
  place(menuitems, Placement::Hidden);
  secondlvl16->setActive(false);
  startStep("btnlvl8th1", 0.001f);
}

void mainmenuscrpt::backbtnmainmenu() {
  Engine::current().scenes().load(scenes::kBuildSplash);
}

void mainmenuscrpt::menu1movment1is() {
  menuitems->setActive(true);
  setScale(*menuitems, 1);
  setResponds(playbnis1, true);
  menuitems->transform().setLocalPosition(engine::Vec3(0, kMenuY, 0));
  setScale(playbnis1, 0.7f);
}

void mainmenuscrpt::settingactive() {
  settingpanalactive->setActive(true);
}

void mainmenuscrpt::closeSettings(Placement placement, float delay) {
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

void mainmenuscrpt::backsettingbtn() {
  closeSettings(Placement::Parked, 0.15f);
}

void mainmenuscrpt::back1settingbtn1() {
  closeSettings(Placement::Collapsed, 0.1f);
}

void mainmenuscrpt::yesbtn() {
  Engine::current().device().quit();
}

void mainmenuscrpt::nobtn() {
  exitdialog->setActive(false);
  Engine::current().time().setTimeScale(1);
  engine::audio().setPaused(false);
}

void mainmenuscrpt::btnrate() {
  weblinks::open(weblinks::kRate);
}

void mainmenuscrpt::mainone1212() {}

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
