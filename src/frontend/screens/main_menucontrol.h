#pragma once
// A main menu: a Play button that loads a scene by name behind a loading bar, a sound switch
// kept in "sound", two links, and an exit confirmation on the back key or a button.

#include <string>

#include "platform/core/engine.h"
#include "platform/core/field_traits.h"
#include "platform/ui/image.h"

namespace frontend {

class main_menucontrol : public engine::Component {
 public:
  engine::ObjectRef ExitDialogue;
  engine::ObjectRef loadingbar;
  bool GameEscape = false;
  engine::Ref<engine::Image> Sound_Button;
  std::string Sound_On;
  std::string Sound_Off;
  bool soundCheck = true;

  void start() override;
  void update() override;

  void Play(std::string SceneName);
  void Sound_();
  void Exit();
  void No();
  void Yes();
  void RateUs();
  void MoreGames();

  static void describe(engine::TypeBuilder<main_menucontrol>& t);
};

}  // namespace frontend
