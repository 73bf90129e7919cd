/*
 * Drives a menu screen whose buttons reach it through the methods registered in `describe`.
 * Starting resets time scale and sound; after that, `GameEscape` tracks the exit dialog and
 * `soundCheck` tracks the sound switch. The back key and the exit button open the same dialog, and
 * No is what closes it.
 */
#include "frontend/screens/main_menucontrol.h"

#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "shared/link_settings.h"
#include "shared/pref_keys.h"

namespace frontend {

using engine::Engine;

void main_menucontrol::start() {
  // Puts time back to normal speed, in case the scene before this one had changed the scale.
  Engine::current().time().setTimeScale(1);
  loadingbar->setActive(false);
  // Sound is switched on at each start, whatever was stored, so an earlier mute does not carry
  // over to this screen.
  Engine::current().prefs().setInt(keys::kSound, 1);
  engine::audio().setPaused(false);
}

void main_menucontrol::update() {
  // Once the dialog is up the key is ignored, until No clears the flag.
  if (engine::input().getKey("back") && !GameEscape) {
    ExitDialogue->setActive(true);
    GameEscape = true;
  }
}

void main_menucontrol::Exit() {
  GameEscape = true;
  ExitDialogue->setActive(true);
}

void main_menucontrol::No() {
  ExitDialogue->setActive(false);
  GameEscape = false;
}

void main_menucontrol::Yes() {
  Engine::current().device().quit();
}

void main_menucontrol::Play(std::string SceneName) {
  Engine::current().scenes().load(SceneName);
  loadingbar->setActive(true);
}

void main_menucontrol::RateUs() {
  weblinks::open(weblinks::kRate);
}

void main_menucontrol::MoreGames() {
  weblinks::open(weblinks::kPrivacy);
}

void main_menucontrol::Sound_() {
  auto& prefs = Engine::current().prefs();
  // The stored value, the sprite, the audio pause and the flag move together; the flag, not the
  // stored value, decides which way the switch goes.
  if (soundCheck) {
    prefs.setInt(keys::kSound, 0);
    Sound_Button->overrideSprite = Sound_Off;
    engine::audio().setPaused(true);
    soundCheck = false;
  } else {
    prefs.setInt(keys::kSound, 1);
    engine::audio().setPaused(false);
    Sound_Button->overrideSprite = Sound_On;
    soundCheck = true;
  }
}

void main_menucontrol::describe(engine::TypeBuilder<main_menucontrol>& t) {
  t.name("main_menucontrol")
      .field("ExitDialogue", &main_menucontrol::ExitDialogue)
      .required()
      .field("loadingbar", &main_menucontrol::loadingbar)
      .required()
      .field("GameEscape", &main_menucontrol::GameEscape)
      .field("Sound_Button", &main_menucontrol::Sound_Button)
      .required()
      .field("Sound_On", &main_menucontrol::Sound_On)
      .required()
      .field("Sound_Off", &main_menucontrol::Sound_Off)
      .required()
      .field("soundCheck", &main_menucontrol::soundCheck)
      .method("Play", &main_menucontrol::Play)
      .method("Sound_", &main_menucontrol::Sound_)
      .method("Exit", &main_menucontrol::Exit)
      .method("No", &main_menucontrol::No)
      .method("Yes", &main_menucontrol::Yes)
      .method("RateUs", &main_menucontrol::RateUs)
      .method("MoreGames", &main_menucontrol::MoreGames);
}

}  // namespace frontend
