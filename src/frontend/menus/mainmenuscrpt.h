#pragma once
// A level-selection screen: level page 1 at once, the two pages, the settings panel and the
// menu behind it; its back button goes back to the splash.

#include "frontend/levels/levelSelectionis.h"
#include "frontend/menus/menu_screen.h"
#include "platform/core/engine.h"
#include "platform/core/field_traits.h"
#include "platform/ui/button.h"

namespace frontend {

class mainmenuscrpt : public engine::Component {
 public:
  // Scene links.
  engine::ObjectRef camera2;
  engine::ObjectRef menuitems;
  engine::Ref<engine::Button> playbnis1;
  engine::ObjectRef firstlvl8;
  engine::ObjectRef secondlvl16;
  engine::ObjectRef nextlvlsare;
  engine::ObjectRef previoulvlare;
  engine::ObjectRef backbtnis;
  engine::ObjectRef settingpanalactive;
  engine::ObjectRef exitdialog;
  engine::Ref<levelSelectionis> obj12;

  void start() override;

  void nextbtnis();
  void previousbtnis();
  void backbtnmainmenu();
  void settingactive();
  void backsettingbtn();
  void back1settingbtn1();
  void yesbtn();
  void nobtn();
  void btnrate();
  void mainone1212();
  void levelshow();

  void menu1movment1is();
  void btnlvl8th1();
  void btnlvl16th();

  static void describe(engine::TypeBuilder<mainmenuscrpt>& t);

 private:
  /// The settings back buttons: everything but the menu placement and the delay.
  void closeSettings(Placement placement, float delay);
};

}  // namespace frontend
