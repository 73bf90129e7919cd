#pragma once
// A reduced menu with the two level pages: a frame or two of loading, the menu 3.5 s later,
// and a Play button that loads "main_scene".

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"

namespace frontend {

class mainmenucntrl : public engine::Component {
 public:
  // Scene links.
  engine::ObjectRef loadinitems;
  engine::ObjectRef camer1;
  engine::ObjectRef camera2;
  engine::ObjectRef menuitems;
  engine::ObjectRef firstlvl8;
  engine::ObjectRef secondlvl16;
  engine::ObjectRef nextlvlsare;
  engine::ObjectRef previoulvlare;
  engine::ObjectRef backbtnis;
  engine::ObjectRef level1camera;
  engine::ObjectRef level16camera;

  // State.
  bool loadingrot = true;

  void start() override;
  void update() override;

  void btnplay();
  void nextbtnis();
  void previousbtnis();
  void backbtnmainmenu();

  void nextmovment();
  void menumovment();
  void btnlvl8th();
  void btnlvl16th();

  static void describe(engine::TypeBuilder<mainmenucntrl>& t);

 private:
  void menumovmentStarts();
};

}  // namespace frontend
