// The commands of the engine modules, added to the language the runner knows.
#include "game/session.h"

namespace play {

void addInputLanguage(Language& language);   // commands_input.cpp
void addUiLanguage(Language& language);      // commands_ui.cpp
void addAdsLanguage(Language& language);     // commands_ads.cpp
void addRenderLanguage(Language& language);  // commands_render.cpp
void addWebLanguage(Language& language);     // commands_web.cpp
void addShotLanguage(Language& language);    // commands_shot.cpp

void addGameLanguage(Language& language) {
  addInputLanguage(language);
  addUiLanguage(language);
  addAdsLanguage(language);
  addRenderLanguage(language);
  addWebLanguage(language);
  addShotLanguage(language);
}

}  // namespace play
