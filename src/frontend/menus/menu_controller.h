#pragma once
// What the main-menu controllers share: the scene objects and state of the menu with its level
// pages, and the steps they take alike. Each controller registers the fields and operations it
// has; the delays and the Play scale in which they differ are its Timing.

#include <string>

#include "frontend/levels/levelSelectionis.h"
#include "frontend/menus/menu_screen.h"
#include "platform/core/engine.h"
#include "platform/core/field_traits.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace frontend {

class MenuController : public engine::Component {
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

  void nextbtnis();
  void previousbtnis();
  void settingactive();
  void backsettingbtn();
  void back1settingbtn1();
  void soundscntrl();
  void yesbtn();
  void btnrate();
  void mainone1212();

  // A variant may do its own steps; the shared code starts whichever the controller has.
  virtual void nextmovment();
  virtual void menumovment();
  virtual void menu1movment1is();
  void btnlvl8th1();
  void btnlvl16th();

 protected:
  /// Seconds with which a controller starts each step, and Play's scale when the menu returns.
  struct Timing {
    float nextmovment = 0;       // every loading frame
    float menumovment = 0;       // by nextmovment
    float btnlvl16th = 0;        // by nextbtnis
    float btnlvl8th1 = 0;        // by previousbtnis
    float backsettingbtn = 0;    // "menu1movment1is", by backsettingbtn
    float back1settingbtn1 = 0;  // "menu1movment1is", by back1settingbtn1
    float playScale = 0.7f;
  };
  explicit MenuController(const Timing& timing) : timing_(timing) {}

  /// Once at start: the "Level" fix, the lock icons, the cameras and the steering colour.
  void startMenu();
  /// Every frame of the loading phase.
  void loadingPhase();
  /// "menumovment" switches the loading group off as it starts.
  void menumovmentStarts();
  /// Previous-page, next-page and back buttons off, menu camera on, both level pages off: how
  /// every way back to the menu begins.
  void leaveLevelPages();
  /// The settings back buttons, but for the menu's placement and the step's delay.
  void closeSettings(Placement placement, float delay);

  /// Registers every link and state field of the menu with its level pages, as the main menu
  /// and the menu a level returns to both have them.
  template <class T>
  static void describeAllFields(engine::TypeBuilder<T>& t);

  const Timing timing_;
};

template <class T>
void MenuController::describeAllFields(engine::TypeBuilder<T>& t) {
  t.field("loadinitems", &T::loadinitems)
      .required()
      .field("rotate1", &T::rotate1)
      .required()
      .field("rotate2", &T::rotate2)
      .required()
      .field("camer1", &T::camer1)
      .required()
      .field("camera2", &T::camera2)
      .required()
      .field("menuitems", &T::menuitems)
      .required()
      .field("playbnis1", &T::playbnis1)
      .required()
      .field("firstlvl8", &T::firstlvl8)
      .required()
      .field("secondlvl16", &T::secondlvl16)
      .required()
      .field("nextlvlsare", &T::nextlvlsare)
      .required()
      .field("previoulvlare", &T::previoulvlare)
      .required()
      .field("backbtnis", &T::backbtnis)
      .required()
      .field("level1camera", &T::level1camera)
      .required()
      .field("level16camera", &T::level16camera)
      .required()
      .field("settingpanalactive", &T::settingpanalactive)
      .required()
      .field("exitdialog", &T::exitdialog)
      .required()
      .field("soundbtnis", &T::soundbtnis)
      .required()
      .field("soundopn", &T::soundopn)
      .required()
      .field("soundclose", &T::soundclose)
      .required()
      .field("btnsteering", &T::btnsteering)
      .required()
      .field("obj12", &T::obj12)
      .required()
      .field("loadingrot", &T::loadingrot)
      .field("gameescape", &T::gameescape)
      .field("thishurdal", &T::thishurdal)
      .field("soundis", &T::soundis);
}

}  // namespace frontend
