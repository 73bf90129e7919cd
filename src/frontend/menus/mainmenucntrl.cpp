#include "frontend/menus/mainmenucntrl.h"

#include "frontend/menus/menu_screen.h"
#include "shared/scene_ids.h"

namespace frontend {

using engine::Engine;

void mainmenucntrl::start() {
  loadinitems->setActive(false);
  camer1->setActive(false);
  camera2->setActive(true);
}

void mainmenucntrl::update() {
  if (loadingrot) startStep("nextmovment", 0);
}

void mainmenucntrl::nextmovment() {
  camera2->setActive(true);
  loadingrot = false;
  startStep("menumovment", 3.5f);
}

void mainmenucntrl::menumovmentStarts() {
  loadinitems->setActive(false);
}

void mainmenucntrl::menumovment() {
  menuitems->setActive(true);
}

void mainmenucntrl::btnplay() {
  Engine::current().scenes().load(scenes::kMainScene);
  previoulvlare->setActive(false);
  camera2->setActive(false);
  menuitems->setActive(false);
  secondlvl16->setActive(false);
  setScale(*menuitems, 0);
  level1camera->setActive(true);
  startStep("btnlvl8th", 1.0f);
}

void mainmenucntrl::btnlvl8th() {
  nextlvlsare->setActive(true);
  firstlvl8->setActive(true);
  backbtnis->setActive(true);
}

void mainmenucntrl::nextbtnis() {
  backbtnis->setActive(false);
  nextlvlsare->setActive(false);
  level16camera->setActive(true);
  level1camera->setActive(false);
  firstlvl8->setActive(false);
  startStep("btnlvl16th", 0.5f);
}

void mainmenucntrl::btnlvl16th() {
  secondlvl16->setActive(true);
  previoulvlare->setActive(true);
}

void mainmenucntrl::previousbtnis() {
  previoulvlare->setActive(false);
  camera2->setActive(false);
  menuitems->setActive(false);
  secondlvl16->setActive(false);
  setScale(*menuitems, 0);
  level1camera->setActive(true);
  startStep("btnlvl8th", 1.0f);
}

void mainmenucntrl::backbtnmainmenu() {
  previoulvlare->setActive(false);
  nextlvlsare->setActive(false);
  backbtnis->setActive(false);
  camera2->setActive(true);
  firstlvl8->setActive(false);
  secondlvl16->setActive(false);
  setScale(*menuitems, 1);
  level1camera->setActive(true);
  startStep("menumovment", 3.5f);
}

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
      .timedStep("nextmovment", &mainmenucntrl::nextmovment)
      .timedStep("menumovment", &mainmenucntrl::menumovment, &mainmenucntrl::menumovmentStarts)
      .timedStep("btnlvl8th", &mainmenucntrl::btnlvl8th)
      .timedStep("btnlvl16th", &mainmenucntrl::btnlvl16th);
}

}  // namespace frontend
