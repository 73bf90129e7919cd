// The commands of the engine modules, added to the language the runner knows.
#include "game/session.h"

namespace play {

void addGameLanguage(Language&) {}

}  // namespace play
