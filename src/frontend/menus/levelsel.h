#pragma once
// A main menu whose Play button leads on to the showroom: a loading spinner first, then the
// menu, settings, sound, links and the exit confirmation on the back key, which also hides
// the menu.

#include <string>

#include "frontend/levels/levelSelectionis.h"
#include "frontend/menus/menu_screen.h"
#include "platform/core/engine.h"
#include "platform/core/field_traits.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace frontend {

class levelsel : public engine::Component {
 public:
  // Scene links.
  engine::ObjectRef loadinitems;
  engine::ObjectRef rotate1;
  engine::ObjectRef rotate2;
  engine::ObjectRef camer1;
  engine::ObjectRef camera2;
  engine::ObjectRef menuitems;
  engine::Ref<engine::Button> playbnis1;
  engine::ObjectRef firstlvl8;
  engine::ObjectRef secondlvl16;
  engine::ObjectRef nextlvlsare;
  engine::ObjectRef previoulvlare;
  engine::ObjectRef backbtnis;
  engine::ObjectRef level1camera;
  engine::ObjectRef level16camera;
  engine::ObjectRef settingpanalactive;
  engine::ObjectRef exitdialog;
  engine::Ref<engine::Image> soundbtnis;
  std::string soundopn;
  std::string soundclose;
  engine::Ref<engine::Image> btnsteering;
  engine::Ref<levelSelectionis> obj12;

  // State.
  bool loadingrot = true;
  bool gameescape = false;
  bool thishurdal = false;
  bool soundis = true;

  void start() override;
  void update() override;

  void btnplay();
  void nextbtnis();
  void previousbtnis();
  void backbtnmainmenu();
  void settingactive();
  void backsettingbtn();
  void back1settingbtn1();
  void soundscntrl();
  void yesbtn();
  void nobtn();
  void btnrate();
  void moregame();
  void mainone1212();

  void nextmovment();
  void menumovment();
  void menu1movment1is();
  void btnlvl8th1();
  void btnlvl16th();

  static void describe(engine::TypeBuilder<levelsel>& t);

 private:
  void menumovmentStarts();
  /// The settings back buttons: everything but the menu placement and the delay.
  void closeSettings(Placement placement, float delay);
};

}  // namespace frontend
